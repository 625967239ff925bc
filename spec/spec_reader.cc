#include "spec/spec_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace hubgen {
namespace {

constexpr char kCtrlZ = 0x1A;

// Runs of spaces, indentation and padding, are the longest stretches of a specification: they
// are stepped over eight at a time.
constexpr std::uint64_t kEightSpaces = 0x2020202020202020;

const char* SkipSpaces(const char* p, const char* end) {
  for (std::uint64_t eight; end - p >= 8; p += 8) {
    std::memcpy(&eight, p, 8);
    if (eight != kEightSpaces) break;
  }
  return p;
}

const char* SkipSpacesBack(const char* begin, const char* p) {
  for (std::uint64_t eight; p - begin >= 8; p -= 8) {
    std::memcpy(&eight, p - 8, 8);
    if (eight != kEightSpaces) break;
  }
  return p;
}

// Where the scans stop, as function objects, so that each scan is compiled with its test inline.
struct NotBlank {
  static constexpr bool kSpaceRuns = true;
  bool operator()(char c) const { return !IsBlank(c); }
};
struct NotIdentifierChar {
  static constexpr bool kSpaceRuns = false;
  bool operator()(char c) const { return !IsIdentifierChar(c); }
};
struct NotDigit {
  static constexpr bool kSpaceRuns = false;
  bool operator()(char c) const { return !IsDigit(c); }
};
struct Parenthesis {
  static constexpr bool kSpaceRuns = true;
  bool operator()(char c) const { return c == '(' || c == ')'; }
};

}  // namespace

SpecReader::~SpecReader() {
  if (file != nullptr) std::fclose(file);
}

void SpecReader::Open(const char* name) {
  std::FILE* stream = std::fopen(name, "r");
  if (stream == nullptr && errno == ENOMEM) ExecutionError(message::kOutOfMemory);
  if (stream == nullptr) FileError(message::kCantOpenFile, name);
  OpenStream(stream, name);
}

void SpecReader::OpenStream(std::FILE* stream, const char* name) {
  if (file != nullptr) std::fclose(file);
  file = stream;
  fileName = name;
  fillCount = 0;
  position = 0;
  line = 1;
  column = 0;
  tokenLength = 0;
  bracketDepth = 0;
  copied_ = 0;
  counted_ = 0;
  next_ = end_ = block_;
  atEnd_ = readFailed_ = pendingCr_ = false;
}

void SpecReader::Reset() {
  CountLines();
  counted_ = 0;
  // Characters copied ahead were not read: they begin the next declaration.
  int ahead = copied_ - fillCount;
  std::memmove(buffer, buffer + fillCount, ahead);
  std::memset(buffer + ahead, 0, sizeof buffer - ahead);
  copied_ = ahead;
  fillCount = 0;
  position = 0;
  tokenLength = 0;
  bracketDepth = 0;
}

void SpecReader::ReadBlock() {
  std::size_t kept = 0;
  if (pendingCr_) {
    block_[kept++] = '\r';
    pendingCr_ = false;
  }
  std::size_t room = kBlockSize - kept;
  std::size_t got = std::fread(block_ + kept, 1, room, file);
  if (got < room) {
    // What was read comes first; a read error is reported only where the characters end.
    readFailed_ = std::ferror(file) != 0;
    atEnd_ = true;
  }
  char* end = block_ + kept + got;
  // The first Ctrl-Z ends the input: nothing after it is delivered, nor any read error.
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
  next_ = block_;
  end_ = end;
}

bool SpecReader::CopyAhead() {
  if (copied_ == kBufferSize) return false;
  while (next_ == end_) {
    if (atEnd_ && !pendingCr_) {
      if (readFailed_) FileError(message::kCantReadFile, fileName);
      return false;
    }
    ReadBlock();
  }
  // A few hundred characters at a time: a declaration is usually shorter than the buffer.
  int n = static_cast<int>(std::min<std::ptrdiff_t>({end_ - next_, kBufferSize - copied_, 256}));
  std::memcpy(buffer + copied_, next_, n);
  next_ += n;
  copied_ += n;
  return true;
}

void SpecReader::CountLines() const {
  const char* from = buffer + counted_;
  int n = fillCount - counted_;
  counted_ = fillCount;
  const char* last = static_cast<const char*>(memrchr(from, '\n', n));
  if (last == nullptr) {
    column += n;
    return;
  }
  line += static_cast<std::int32_t>(std::count(from, last + 1, '\n'));
  column = static_cast<std::int32_t>(from + n - last - 1);
}

Position SpecReader::Here() const {
  CountLines();
  return {line, column};
}

bool SpecReader::ReadOnlyBlanks() const { return std::all_of(buffer, buffer + fillCount, IsBlank); }

template <typename Stop>
inline int SpecReader::ScanUntil(int from, Stop stop) {
  int i = from;
  for (;;) {
    // Locals, so that the loop keeps them in registers: a char store could alias the members.
    const char* p = buffer + i;
    const char* end = buffer + copied_;
    if constexpr (Stop::kSpaceRuns) p = SkipSpaces(p, end);
    while (p < end && !stop(*p)) ++p;
    i = static_cast<int>(p - buffer);
    if (p < end) {
      ReadTo(i + 1);
      return i;
    }
    if (!CopyAhead()) {
      ReadTo(copied_);
      // The limit comes before any read: an index past the buffer fails even at the end of
      // input.
      if (i >= kBufferSize) ExecutionErrorAt(Here(), message::kSpecTooLong);
      return -1;
    }
  }
}

// token: blanks, then an optional skipped group, then an identifier or any one character
const char* SpecReader::NextToken(std::int16_t* length) {
  position += tokenLength;
  int start = ScanUntil(position, NotBlank());
  position = static_cast<std::int16_t>(start < 0 ? fillCount : start);
  if (start < 0) return nullptr;
  if (buffer[position] == '(' && !SkipGroup()) return nullptr;
  if (!IsIdentifierStart(buffer[position])) {
    tokenLength = 1;
    *length = 1;
    return buffer + position;
  }
  int end = ScanUntil(position + 1, NotIdentifierChar());
  if (end < 0) return nullptr;
  tokenLength = static_cast<std::int16_t>(end - position);
  *length = tokenLength;
  return buffer + position;
}

// group: '(' ... ')' with inner pairs counted, then the blanks after it; the first '(' of a
// declaration is no group but the start of its parameter list
std::int16_t SpecReader::SkipGroup() {
  for (int at = position;;) {
    if (buffer[at] == '(') {
      if (++bracketDepth < 2) {
        position = static_cast<std::int16_t>(at);
        return 1;
      }
    } else if (--bracketDepth < 2) {
      int after = ScanUntil(at + 1, NotBlank());
      position = static_cast<std::int16_t>(after < 0 ? fillCount : after);
      return after < 0 ? 0 : 1;
    }
    at = ScanUntil(at + 1, Parenthesis());
    if (at < 0) {
      position = fillCount;
      return 0;
    }
  }
}

// number: blanks, then a run of decimal digits; no digit there gives length 0
const char* SpecReader::NextNumber(std::int16_t* length) {
  position += tokenLength;
  int start = ScanUntil(position, NotBlank());
  position = static_cast<std::int16_t>(start < 0 ? fillCount : start);
  if (start < 0) return nullptr;
  if (!IsDigit(buffer[position])) {
    tokenLength = 0;
    *length = 0;
    return buffer + position;
  }
  int end = ScanUntil(position + 1, NotDigit());
  if (end < 0) return nullptr;
  tokenLength = static_cast<std::int16_t>(end - position);
  *length = tokenLength;
  return buffer + position;
}

const char* SpecReader::NameBefore(std::int16_t* length) const {
  const char* end = SkipSpacesBack(buffer, buffer + position);  // one past the name
  while (end > buffer && IsBlank(end[-1])) --end;
  *length = 0;
  if (end == buffer) return buffer;
  const char* start = end;
  while (start > buffer && IsIdentifierChar(start[-1])) --start;
  *length = static_cast<std::int16_t>(end - start);
  return *length == 0 ? end - 1 : start;
}

}  // namespace hubgen
