#include "output/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdarg>
#include <cstring>

#include "messages/fatal.h"

namespace hubgen {
namespace {

// One output file is open at a time, so one buffer serves them all. A hub source of a large
// specification is over a megabyte: it goes out in a few large writes.
char output_buffer[1 << 16];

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

void OutputText::Row(const char* format, ...) {
  const char* row = format;
  std::va_list args;
  va_start(args, format);
  for (;;) {
    const char* percent = std::strchr(format, '%');
    if (percent == nullptr) {
      Append(format, std::strlen(format));
      break;
    }
    if (percent != format) Append(format, percent - format);
    if (percent[1] == 's') {
      const char* text = va_arg(args, const char*);
      Append(text, std::strlen(text));
    } else if (percent[1] == 'd') {
      char digits[16];
      char* end = std::to_chars(digits, digits + sizeof digits, va_arg(args, int)).ptr;
      Append(digits, end - digits);
    } else if (percent[1] == '%') {
      Append("%", 1);
    } else {
      FormatError(message::kBadRowFormat, row);
    }
    format = percent + 2;
  }
  va_end(args);
}

bool OutputText::Flush() {
  const char* data = buffer_;
  std::size_t left = used_;
  used_ = 0;
  while (left > 0 && !failed_) {
    ssize_t written = ::write(fd_, data, left);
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
  // Opened without blocking, so that a FIFO nobody reads fails at once (ENXIO) instead of
  // waiting for a reader forever; the writes that follow block as usual. Opened without
  // truncating, too: the earlier file is cut only once every check has passed, so that a check
  // that fails leaves it as it was.
  int fd = ::open(fileName, O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0 && errno == ENOMEM) ExecutionError(message::kOutOfMemory);
  if (fd < 0) OutputFileError(message::kUnableToOpen, fileName);
  // Closed on every way out, a fatal line that a test handler throws included.
  struct Descriptor {
    ~Descriptor() {
      if (fd >= 0) ::close(fd);
    }
    int fd;
  } open{fd};
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    OutputFileError(message::kUnableToOpen, fileName);
  }
  // Only a regular file has a length to cut; a device or a pipe is written as it is.
  struct stat status;
  if (::fstat(fd, &status) != 0 || (S_ISREG(status.st_mode) && ::ftruncate(fd, 0) != 0)) {
    OutputFileError(message::kUnableToOpen, fileName);
  }
  OutputText out(fd, output_buffer, sizeof output_buffer);
  write(out);
  bool failed = !out.Flush();
  open.fd = -1;
  failed = ::close(fd) != 0 || failed;
  if (failed) OutputFileError(message::kUnableToWrite, fileName);
}

}  // namespace hubgen
