#include "reader/byte_source.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace hubgen {
namespace {

constexpr char kCtrlZ = 0x1A;

// The last line feed of the `n` characters from `begin`, or null.
const char* LastLineFeed(const char* begin, std::size_t n) {
  return platform::FindLast(begin, n, '\n');
}
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

ByteSource::~ByteSource() {
  if (file_ != nullptr) std::fclose(file_);
}

void ByteSource::Open(std::FILE* file, const char* fileName) {
  if (file_ != nullptr) std::fclose(file_);
  file_ = file;
  fileName_ = fileName;
  next_ = end_ = counted_ = block_;
  lineFeeds_ = column_ = 0;
  atEnd_ = readFailed_ = pendingCr_ = false;
  atStart_ = true;
}

bool ByteSource::Fill() {
  while (next_ == end_) {
    if (atEnd_ && !pendingCr_) {
      if (readFailed_) FileError(message::kCantReadFile, fileName_);
      return false;
    }
    Count();
    ReadBlock();
  }
  return true;
}

void ByteSource::ReadBlock() {
  std::size_t kept = 0;
  if (pendingCr_) {
    block_[kept++] = '\r';
    pendingCr_ = false;
  }
  std::size_t room = kBlockSize - kept;
  std::size_t got = std::fread(block_ + kept, 1, room, file_);
  if (got < room) {
    readFailed_ = std::ferror(file_) != 0;
    atEnd_ = true;
  }
  char* end = block_ + kept + got;
  // The first Ctrl-Z ends the characters: nothing after it is handed out, nor any read error.
  if (char* ctrlZ = static_cast<char*>(std::memchr(block_ + kept, kCtrlZ, got))) {
    end = ctrlZ;
    atEnd_ = true;
    readFailed_ = false;
  }
  // A CR that a LF follows is dropped; one at the end of the block waits for the next byte.
  if (char* cr = static_cast<char*>(std::memchr(block_, '\r', end - block_))) {
    char* out = cr;
    for (const char* in = cr; in < end; ++in) {
      if (*in == '\r' && in + 1 == end && !atEnd_) {
        pendingCr_ = true;
        break;
      }
      if (*in == '\r' && in + 1 < end && in[1] == '\n') continue;
      *out++ = *in;
    }
    end = out;
  }
  next_ = counted_ = block_;
  end_ = end;
  // Some editors begin a UTF-8 file with a byte-order mark. At the very start of the file it is
  // no text, and counts in no column; anywhere else it is read like any other bytes.
  if (atStart_ && end - block_ >= 3 && std::memcmp(block_, kByteOrderMark, 3) == 0) {
    next_ = counted_ = block_ + 3;
  }
  atStart_ = false;
}

void ByteSource::Count() const {
  std::size_t n = static_cast<std::size_t>(next_ - counted_);
  const char* last = LastLineFeed(counted_, n);
  if (last == nullptr) {
    column_ += static_cast<std::int32_t>(n);
  } else {
    lineFeeds_ += static_cast<std::int32_t>(std::count(counted_, last + 1, '\n'));
    column_ = static_cast<std::int32_t>(next_ - last - 1);
  }
  counted_ = next_;
}

Position ByteSource::Here() const {
  Count();
  return {lineFeeds_ + 1, column_};
}

}  // namespace hubgen
