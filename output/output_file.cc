#include "output/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>

#include "messages/fatal.h"

namespace hubgen {
namespace {

// One output file is open at a time, so one buffer serves them all. A hub source of a large
// specification is over a megabyte: it goes out in a few large writes.
char output_buffer[1 << 16];

// The platform's calls on an output file's descriptor, each in one form a platform.
#if defined(_WIN32)
// Windows opens nothing without blocking, and a file is written as bytes: the text's line
// ends are made CR LF here, in the code, not by the C library's text mode.
constexpr bool kCrLf = true;
int OpenOutput(const char* name) {
  return ::_open(name, _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}
bool MakeBlocking(int) { return true; }
bool IsRegularFile(int fd, bool* regular) {
  struct _stat64 status;
  if (::_fstat64(fd, &status) != 0) return false;
  *regular = (status.st_mode & _S_IFMT) == _S_IFREG;
  return true;
}
bool Empty(int fd) { return ::_chsize_s(fd, 0) == 0; }
long WriteSome(int fd, const char* data, std::size_t n) {
  return ::_write(fd, data, static_cast<unsigned>(n > INT_MAX ? INT_MAX : n));
}
int CloseOutput(int fd) { return ::_close(fd); }
#else
constexpr bool kCrLf = false;
// Opened without blocking, so that a FIFO nobody reads fails at once (ENXIO) instead of
// waiting for a reader forever; the writes that follow block as usual.
int OpenOutput(const char* name) {
  return ::open(name, O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
}
bool MakeBlocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}
bool IsRegularFile(int fd, bool* regular) {
  struct stat status;
  if (::fstat(fd, &status) != 0) return false;
  *regular = S_ISREG(status.st_mode);
  return true;
}
bool Empty(int fd) { return ::ftruncate(fd, 0) == 0; }
long WriteSome(int fd, const char* data, std::size_t n) { return ::write(fd, data, n); }
int CloseOutput(int fd) { return ::close(fd); }
#endif

// Room for a block with every character a line end made CR LF.
char crlf_buffer[kCrLf ? 2 * sizeof output_buffer : 1];

}  // namespace

void OutputText::Append(const char* text, std::size_t n) {
  if (n > size_ - used_) return AppendInBlocks(text, n);
  std::memcpy(buffer_ + used_, text, n);
  used_ += n;
}

void OutputText::AppendInBlocks(const char* text, std::size_t n) {
  while (n > size_ - used_) {
    std::size_t room = size_ - used_;
    std::memcpy(buffer_ + used_, text, room);
    used_ += room;
    text += room;
    n -= room;
    Flush();
  }
  std::memcpy(buffer_ + used_, text, n);
  used_ += n;
}

void OutputText::AppendNumber(int number) {
  char digits[16];
  char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  Append(digits, end - digits);
}

void OutputText::RefuseFormat(const char* format) { FormatError(message::kBadRowFormat, format); }

bool OutputText::Flush() {
  const char* data = buffer_;
  std::size_t left = used_;
  used_ = 0;
  if (kCrLf) {
    // Each "\n" of the text is written as the platform's line end.
    char* out = crlf_buffer;
    for (std::size_t i = 0; i < left; ++i) {
      if (data[i] == '\n') *out++ = '\r';
      *out++ = data[i];
    }
    data = crlf_buffer;
    left = static_cast<std::size_t>(out - crlf_buffer);
  }
  while (left > 0 && !failed_) {
    long written = WriteSome(fd_, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      break;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return !failed_;
}

void WriteOutputFile(const char* fileName, const std::function<void(OutputText& out)>& write) {
  // Opened without truncating: the earlier file is cut only once every check has passed, so
  // that a check that fails leaves it as it was.
  int fd = OpenOutput(fileName);
  if (fd < 0 && errno == ENOMEM) ExecutionError(message::kOutOfMemory);
  if (fd < 0) OutputFileError(message::kUnableToOpen, fileName);
  // Closed on every way out, a fatal line that a test handler throws included.
  struct Descriptor {
    ~Descriptor() {
      if (fd >= 0) CloseOutput(fd);
    }
    int fd;
  } open{fd};
  if (!MakeBlocking(fd)) OutputFileError(message::kUnableToOpen, fileName);
  // Only a regular file has a length to cut; a device or a pipe is written as it is.
  bool regular = false;
  if (!IsRegularFile(fd, &regular) || (regular && !Empty(fd))) {
    OutputFileError(message::kUnableToOpen, fileName);
  }
  OutputText out(fd, output_buffer, sizeof output_buffer);
  write(out);
  bool failed = !out.Flush();
  open.fd = -1;
  failed = CloseOutput(fd) != 0 || failed;
  if (failed) OutputFileError(message::kUnableToWrite, fileName);
}

}  // namespace hubgen
