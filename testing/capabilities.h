#ifndef HUBGEN_TESTING_CAPABILITIES_H_
#define HUBGEN_TESTING_CAPABILITIES_H_

// What the platform the tests run on offers that some tests need, by name, and the means to
// use it: a test that cannot run on a platform asks here, and skips with its reason, rather
// than telling the platforms apart itself.

#include <cstddef>
#include <string>

namespace hubgen {

enum class Capability {
  kModeBits,       // a file's mode bits lock its readers out (not on Windows)
  kFileSizeLimit,  // a process may be given a limit on the size of a file it writes
  kFifos,          // a named pipe that a path opens
  kSymlinks,       // symbolic links, made by any user
  kFullDevice,     // a device whose writes fail: /dev/full
  kPosixShell,     // /bin/sh, which joins two streams into one file
};

bool Has(Capability capability);

// Each of these is true where it did what it says, and false where the platform lacks it.
// Sets the mode bits of `path`.
bool SetMode(const std::string& path, int mode);
// Makes a FIFO at `path`.
bool MakeFifo(const std::string& path);
// Makes a symbolic link at `path` to `target`.
bool MakeSymlink(const std::string& target, const std::string& path);
// Whether `path` is itself a symbolic link.
bool IsSymlink(const std::string& path);
// Whether the tests run as root, whom no mode bits lock out.
bool RunsAsRoot();
// Whether `path` is a file the tests may run.
bool IsExecutable(const std::string& path);

// The read end of a FIFO, open before a program runs, so that the program's open finds a
// reader; the program does not inherit it. Its reads wait for bytes.
class FifoReader {
 public:
  explicit FifoReader(const std::string& path);
  ~FifoReader();
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Reads up to `size` bytes into `bytes`: how many came, 0 at the end, -1 on an error.
  long Read(char* bytes, std::size_t size);
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace hubgen

#endif  // HUBGEN_TESTING_CAPABILITIES_H_
