#include "testing/test_files.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace hubgen {

#if defined(_WIN32)
TempDir::TempDir() {
  static std::atomic<unsigned> made{0};
  for (unsigned attempt = 0;; ++attempt) {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("hubgen-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(made++));
    if (std::filesystem::create_directory(path)) {
      path_ = path.string();
      return;
    }
    if (attempt > 1000) throw std::runtime_error("no temporary folder");
  }
}

std::string WithLineFeeds(std::string text) {
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
    text.erase(at, 1);
  }
  return text;
}

// A file to write and read, which goes when it is closed; null where none can be made.
// Windows' tmpfile makes its file in the root of the drive, where a user may not write: a file
// of the temporary folder, deleted on close, instead.
static std::FILE* TemporaryStream() {
  static std::atomic<unsigned> made{0};
  std::string name = (std::filesystem::temp_directory_path() /
                      ("hubgen-" + std::to_string(_getpid()) + "-" + std::to_string(made++)))
                         .string();
  int fd = _open(name.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY,
                 _S_IREAD | _S_IWRITE);
  return fd >= 0 ? _fdopen(fd, "w+b") : nullptr;
}
#else
TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/hubgen-test-XXXXXX";
  if (mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

std::string WithLineFeeds(std::string text) { return text; }

static std::FILE* TemporaryStream() { return std::tmpfile(); }
#endif

std::FILE* StreamOf(const std::string& text) {
  std::FILE* stream = TemporaryStream();
  if (stream == nullptr) throw std::runtime_error("no temporary file");
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  return stream;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();  // an empty file inserts nothing and sets failbit: that is no error
  return WithLineFeeds(text.str());
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(std::filesystem::u8path(path), std::ios::binary);
  out << content;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(
      std::filesystem::symlink_status(std::filesystem::u8path(path), ignored));
}

}  // namespace hubgen
