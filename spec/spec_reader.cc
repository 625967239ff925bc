#include "spec/spec_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace hubgen {

void SpecReader::Open(const char* name) {
  std::FILE* stream = std::fopen(name, "r");
  if (stream == nullptr && errno == ENOMEM) ExecutionError(message::kOutOfMemory);
  if (stream == nullptr) FileError(message::kCantOpenFile, name);
  OpenStream(stream, name);
}

void SpecReader::OpenStream(std::FILE* stream, const char* name) {
  source_.Open(stream, name);
  Reset();
}

void SpecReader::Reset() {
  std::memset(buffer_, 0, sizeof buffer_);
  position_ = 0;
  tokenLength_ = 0;
  fillCount_ = 0;
  bracketDepth_ = 0;
}

bool SpecReader::ReadOnlyBlanks() const {
  return std::all_of(buffer_, buffer_ + fillCount_, IsBlank);
}

// The limit comes before any read: an index past the buffer fails even at the end of input.
bool SpecReader::ReadThrough(int index) {
  while (fillCount_ <= index) {
    if (fillCount_ >= kBufferSize) ExecutionErrorAt(Here(), message::kSpecTooLong);
    int c = source_.Next();
    if (c == ByteSource::kEnd) return false;
    buffer_[fillCount_++] = static_cast<char>(c);
  }
  return true;
}

// What ReadTo would read one character after another, taken from the source's block at once:
// the characters in the run, and the one that ends it; returns that one's index. Stops short
// where the block or the buffer's limit ends first.
template <bool (*InRun)(char)>
inline int SpecReader::TakeRun() {
  // Locals, so that the loop keeps them in registers: a char store could alias the members.
  const char* from = source_.Ahead();
  char* to = buffer_ + fillCount_;
  const char* end = from + std::min<std::size_t>(source_.AheadCount(), kBufferSize - fillCount_);
  const char* p = from;
  while (p < end && InRun(*p)) *to++ = *p++;
  int stop = fillCount_ + static_cast<int>(p - from);
  if (p < end) *to++ = *p++;
  source_.Take(static_cast<std::size_t>(p - from));
  fillCount_ = static_cast<std::int16_t>(fillCount_ + (p - from));
  return stop;
}

// The run is read as FillTo reads, one character after another, to the first character that
// is not in it.
template <bool (*InRun)(char)>
inline int SpecReader::RunEnd(int from) {
  for (int i = from;; ++i) {
    if (i == fillCount_) i = TakeRun<InRun>();
    if (!FillTo(i)) return -1;
    if (!InRun(buffer_[i])) return i;
  }
}

bool SpecReader::SkipBlanks() {
  int end = RunEnd<IsBlank>(position_);
  position_ = static_cast<std::int16_t>(end < 0 ? fillCount_ : end);
  return end >= 0;
}

const char* SpecReader::Token(int n, std::int16_t* length) {
  tokenLength_ = static_cast<std::int16_t>(n);
  *length = tokenLength_;
  return buffer_ + position_;
}

// token: blanks, then an optional skipped group, then an identifier or any one character
const char* SpecReader::NextToken(std::int16_t* length) {
  position_ = static_cast<std::int16_t>(position_ + tokenLength_);
  if (!SkipBlanks()) return nullptr;
  if (buffer_[position_] == '(' && !SkipGroup()) return nullptr;
  if (!IsIdentifierStart(buffer_[position_])) return Token(1, length);
  int end = RunEnd<IsIdentifierChar>(position_ + 1);
  if (end < 0) return nullptr;
  return Token(end - position_, length);
}

// group: '(' ... ')' with inner pairs counted, then the blanks after it; the first '(' of a
// declaration is no group but the start of its parameter list
bool SpecReader::SkipGroup() {
  for (;;) {
    char c = buffer_[position_];
    if (c == '(' && ++bracketDepth_ < 2) return true;
    if (c == ')' && --bracketDepth_ < 2) {
      ++position_;
      return SkipBlanks();
    }
    ++position_;
    if (!FillTo(position_)) return false;
  }
}

// number: blanks, then a run of decimal digits; no digit there gives length 0
const char* SpecReader::NextNumber(std::int16_t* length) {
  position_ = static_cast<std::int16_t>(position_ + tokenLength_);
  if (!SkipBlanks()) return nullptr;
  if (!IsDigit(buffer_[position_])) return Token(0, length);
  int end = RunEnd<IsDigit>(position_ + 1);
  if (end < 0) return nullptr;
  return Token(end - position_, length);
}

const char* SpecReader::NameBefore(std::int16_t* length) const {
  const char* end = SkipSpacesBack(buffer_, buffer_ + position_);  // one past the name
  while (end > buffer_ && IsBlank(end[-1])) --end;
  *length = 0;
  if (end == buffer_) return buffer_;
  const char* start = end;
  while (start > buffer_ && IsIdentifierChar(start[-1])) --start;
  *length = static_cast<std::int16_t>(end - start);
  return *length == 0 ? end - 1 : start;
}

}  // namespace hubgen
