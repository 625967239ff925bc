#ifndef HUBGEN_SPEC_TEST_SUPPORT_H_
#define HUBGEN_SPEC_TEST_SUPPORT_H_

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

// A stream positioned at the start of `text`, which may hold any bytes.
inline std::FILE* StreamOf(const std::string& text) {
  std::FILE* stream = std::tmpfile();
  if (stream == nullptr) throw std::runtime_error("tmpfile failed");
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  return stream;
}

}  // namespace hubgen

#endif  // HUBGEN_SPEC_TEST_SUPPORT_H_
