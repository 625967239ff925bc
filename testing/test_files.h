#ifndef HUBGEN_TESTING_TEST_FILES_H_
#define HUBGEN_TESTING_TEST_FILES_H_

// Temporary folders and files for the tests, and the text a program wrote read back as Linux
// writes it, in one form on every platform: what differs between Linux and Windows for the
// tests stands here alone. Names are UTF-8 everywhere, as the programs take them.

#include <cstdio>
#include <string>

namespace hubgen {

// A fresh empty folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// `text` with the platform's line ends made "\n": on Windows, where the programs end their
// lines in CR LF, as the tests compare them (tests/windows compares the line ends themselves).
std::string WithLineFeeds(std::string text);

// The whole content of a file, with the platform's line ends made "\n"; throws when it cannot
// be read.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
bool Exists(const std::string& path);

// A stream positioned at the start of `text`, which may hold any bytes; its file goes when it
// is closed.
std::FILE* StreamOf(const std::string& text);

}  // namespace hubgen

#endif  // HUBGEN_TESTING_TEST_FILES_H_
