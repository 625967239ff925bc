#include "output/output_file.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "messages/fatal.h"
#include "platform/platform.h"

namespace hubgen {
namespace {

// One output file is open at a time, so one buffer serves them all. A hub source of a large
// specification is over a megabyte: it goes out in a few large writes.
char output_buffer[1 << 16];

// Room for a block with every character a line end made CR LF.
char crlf_buffer[platform::kCrLf ? 2 * sizeof output_buffer : 1];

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

bool OutputText::Flush() {
  const char* data = buffer_;
  std::size_t left = used_;
  used_ = 0;
  if (platform::kCrLf) {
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
    long written = platform::WriteSome(fd_, data, left);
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
  bool created = false;
  int fd = platform::OpenOutput(fileName, &created);
  if (fd < 0 && errno == ENOMEM) ExecutionError(message::kOutOfMemory);
  if (fd < 0) OutputFileError(message::kUnableToOpen, fileName);
  // Closed on every way out, a fatal line that a test handler throws included.
  struct Descriptor {
    ~Descriptor() {
      if (fd >= 0) platform::Close(fd);
    }
    int fd;
  } open{fd};
  // A check that fails closes the file, and removes it where this run made it, so that the
  // folder is left as the run found it.
  auto refuse = [&] {
    open.fd = -1;
    platform::Close(fd);
    if (created) platform::Remove(fileName);
    OutputFileError(message::kUnableToOpen, fileName);
  };
  if (!platform::MakeBlocking(fd)) refuse();
  // Only a regular file has a length to cut; a device or a pipe is written as it is. From its
  // cut until every byte is out, a signal that ends the run removes the file: none is left cut.
  bool regular = false;
  if (!platform::IsRegularFile(fd, &regular)) refuse();
  struct Guard {
    explicit Guard(const char* name) { platform::RemoveOnSignal(name); }
    ~Guard() { platform::RemoveOnSignal(nullptr); }
  } guard(regular ? fileName : nullptr);
  if (regular && !platform::Empty(fd)) refuse();
  OutputText out(fd, output_buffer, sizeof output_buffer);
  write(out);
  bool failed = !out.Flush();
  // Every byte is out: the file is whole from here on, however the run ends.
  platform::RemoveOnSignal(nullptr);
  open.fd = -1;
  failed = platform::Close(fd) != 0 || failed;
  if (failed) OutputFileError(message::kUnableToWrite, fileName);
}

}  // namespace hubgen
