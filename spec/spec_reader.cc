#include "spec/spec_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  staged_ = 0;
  bracketDepth_ = 0;
}

bool SpecReader::ReadOnlyBlanks() const {
  return std::all_of(buffer_, buffer_ + fillCount_, IsBlank);
}

// The limit comes before any read: an index past the buffer fails even at the end of input.
bool SpecReader::ReadThrough(int index) {
  do {
    // Every staged character is read now; the next ones come from the source's block.
    source_.Take(static_cast<std::size_t>(staged_ - fillCount_));
    fillCount_ = staged_;
    if (fillCount_ >= kBufferSize) ExecutionErrorAt(Here(), message::kSpecTooLong);
    if (!source_.More()) return false;
    std::size_t n = std::min<std::size_t>(source_.AheadCount(), kBufferSize - staged_);
    std::memcpy(buffer_ + staged_, source_.Ahead(), n);
    staged_ = static_cast<std::int16_t>(staged_ + n);
    buffer_[staged_] = '\0';
  } while (index >= staged_);
  return FillTo(index);
}

// The staged characters from `from` on are looked at in place, and only the one that ends the
// run is read; padding, the longest run of a specification, is stepped over eight spaces at a
// time.
template <bool (*InRun)(char)>
inline int SpecReader::RunEnd(int from) {
  for (int i = from;;) {
    if (!FillTo(i)) return -1;
    const char* p = buffer_ + i;
    const char* end = buffer_ + staged_;
    if constexpr (InRun == &IsBlank) p = SkipSpaces(p, end);
    while (p < end && InRun(*p)) ++p;
    i = static_cast<int>(p - buffer_);
    if (i < staged_) return FillTo(i) ? i : -1;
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

namespace {

// The tokens a parameter list's reading stops at.
constexpr bool IsListStop(char c) {
  return c == ',' || c == ')' || c == '=' || c == '<' || c == '>' || c == '&';
}

// The first of the characters ",)=<>&(" and NUL at or after `p`. A NUL must follow `p`, and the
// 16 bytes from each 16th one after `p` up to it must be readable: the reader's buffer keeps 16
// bytes more than it fills.
inline const char* FindListStop(const char* p) {
#if defined(__SSE2__)
  // Sixteen characters a step: a parameter of a list is about ten, and padding runs to hundreds.
  // '(' and ')' differ in their last bit only, and "<=>" are three characters in a row.
  const __m128i lastBit = _mm_set1_epi8(1);
  const __m128i parenthesis = _mm_set1_epi8(')');
  const __m128i less = _mm_set1_epi8('<');
  const __m128i two = _mm_set1_epi8(2);
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i ampersand = _mm_set1_epi8('&');
  const __m128i zero = _mm_setzero_si128();
  for (;; p += 16) {
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i found = _mm_cmpeq_epi8(_mm_or_si128(c, lastBit), parenthesis);
    __m128i beyondLess = _mm_subs_epu8(_mm_sub_epi8(c, less), two);  // 0 for '<', '=' and '>'
    found = _mm_or_si128(found, _mm_cmpeq_epi8(beyondLess, zero));
    found = _mm_or_si128(found, _mm_cmpeq_epi8(c, comma));
    found = _mm_or_si128(found, _mm_cmpeq_epi8(c, ampersand));
    found = _mm_or_si128(found, _mm_cmpeq_epi8(c, zero));
    if (int mask = _mm_movemask_epi8(found)) return p + __builtin_ctz(static_cast<unsigned>(mask));
  }
#else
  return p + std::strcspn(p, ",)=<>&(");
#endif
}

}  // namespace

// The tokens NextToken would step over before a list token hold none of its characters, and no
// '(': outside groups, the next list token is the next of those characters. The staged
// characters are searched for it in place; where a '(' comes first, or the staged characters
// end, NextToken reads on token by token. The NUL kept after the staged characters ends the
// search there; a NUL among them is a token of its own, stepped over.
const char* SpecReader::NextListToken(std::int16_t* length) {
  const char* p = buffer_ + position_ + tokenLength_;
  const char* const end = buffer_ + staged_;
  for (;;) {
    p = FindListStop(p);
    if (*p != '\0' || p == end) break;
    ++p;
  }
  if (*p == '(' || p == end) return NextTokenToListStop(length);
  position_ = static_cast<std::int16_t>(p - buffer_);
  source_.Take(static_cast<std::size_t>(position_ + 1 - fillCount_));
  fillCount_ = static_cast<std::int16_t>(position_ + 1);
  return Token(1, length);
}

const char* SpecReader::NextTokenToListStop(std::int16_t* length) {
  for (;;) {
    const char* token = NextToken(length);
    if (token == nullptr || IsListStop(*token)) return token;
  }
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
  const char* end = buffer_ + position_;
  if (end > buffer_ && !IsIdentifierChar(end[-1])) {
    end = SkipSpacesBack(buffer_, end);
    while (end > buffer_ && IsBlank(end[-1])) --end;  // now one past the name, if there is one
  }
  const char* start = end;
  while (start > buffer_ && IsIdentifierChar(start[-1])) --start;
  *length = static_cast<std::int16_t>(end - start);
  if (end == buffer_) return buffer_;
  return *length == 0 ? end - 1 : start;
}

}  // namespace hubgen
