/*
 * Wraps POSIX calls for permissions, FIFOs, symbolic links and the effective user, turning most
 * results into a bool. The Windows branch keeps the same functions but reports false or -1, and
 * Has tells callers which branch they got.
 */
#include "testing/capabilities.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hubgen {

#if defined(_WIN32)

bool Has(Capability) { return false; }
bool SetMode(const std::string&, int) { return false; }
bool MakeFifo(const std::string&) { return false; }
bool MakeSymlink(const std::string&, const std::string&) { return false; }
bool IsSymlink(const std::string&) { return false; }
bool RunsAsRoot() { return false; }
bool IsExecutable(const std::string&) { return false; }
FifoReader::FifoReader(const std::string&) {}
FifoReader::~FifoReader() = default;
long FifoReader::Read(char*, std::size_t) { return -1; }
void FifoReader::Close() {}

#else

bool Has(Capability) { return true; }
bool SetMode(const std::string& path, int mode) {
  return chmod(path.c_str(), static_cast<mode_t>(mode)) == 0;
}
bool MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }
bool MakeSymlink(const std::string& target, const std::string& path) {
  return symlink(target.c_str(), path.c_str()) == 0;
}
bool IsSymlink(const std::string& path) {
  struct stat status;
  // lstat examines the link itself, so a link whose target is gone still counts; stat would follow
  // it.
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}
bool RunsAsRoot() { return geteuid() == 0; }
bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// Clearing the status flags drops O_NONBLOCK but keeps O_CLOEXEC, which is a descriptor flag.
// After a failed open fd_ is negative and Read returns -1.
FifoReader::FifoReader(const std::string& path)
    : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
  // Opened without waiting for a writer; then reads that wait for bytes.
  if (fd_ >= 0 && fcntl(fd_, F_SETFL, 0) != 0) Close();
}
FifoReader::~FifoReader() { Close(); }
long FifoReader::Read(char* bytes, std::size_t size) { return read(fd_, bytes, size); }
// Resetting fd_ makes a second call harmless, so the destructor may follow an explicit Close.
void FifoReader::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

#endif

}  // namespace hubgen
