#ifndef HUBGEN_SPEC_TEST_SUPPORT_H_
#define HUBGEN_SPEC_TEST_SUPPORT_H_

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#endif

#include <cstdio>
#include <stdexcept>
#include <string>

#include "messages/throw_on_fatal.h"
#include "spec/spec_reader.h"

namespace hubgen {

// The reader's buffer and counters, which tests compare and the parser never reads.
struct SpecReaderProbe {
  explicit SpecReaderProbe(const SpecReader& r) : reader(r) {}
  const char* buffer() const { return reader.buffer_; }
  int fillCount() const { return reader.fillCount_; }
  int position() const { return reader.position_; }
  int tokenLength() const { return reader.tokenLength_; }
  int bracketDepth() const { return reader.bracketDepth_; }
  const SpecReader& reader;
};

// A stream positioned at the start of `text`, which may hold any bytes; its file goes when it is
// closed.
inline std::FILE* StreamOf(const std::string& text) {
#if defined(_WIN32)
  // Windows' tmpfile makes its file in the root of the drive, where a user may not write: a
  // file of the temporary folder, deleted on close, instead.
  static std::atomic<unsigned> made{0};
  std::string name = (std::filesystem::temp_directory_path() /
                      ("hubgen-" + std::to_string(_getpid()) + "-" + std::to_string(made++)))
                         .string();
  int fd = _open(name.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY,
                 _S_IREAD | _S_IWRITE);
  std::FILE* stream = fd >= 0 ? _fdopen(fd, "w+b") : nullptr;
#else
  std::FILE* stream = std::tmpfile();
#endif
  if (stream == nullptr) throw std::runtime_error("no temporary file");
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  return stream;
}

}  // namespace hubgen

#endif  // HUBGEN_SPEC_TEST_SUPPORT_H_
