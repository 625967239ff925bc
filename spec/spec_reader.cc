#include "spec/spec_reader.h"

#include <cstdio>
#include <cstring>

namespace hubgen {
namespace {

constexpr int kCtrlZ = 0x1A;

}  // namespace

SpecReader::~SpecReader() {
  if (file != nullptr) std::fclose(file);
}

void SpecReader::Open(const char* name) {
  std::FILE* stream = std::fopen(name, "r");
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
}

void SpecReader::Reset() {
  std::memset(buffer, 0, sizeof buffer);
  fillCount = 0;
  position = 0;
  tokenLength = 0;
  bracketDepth = 0;
}

// Every character of the file passes through here, so it is kept inline in its callers.
inline int SpecReader::ReadChar() {
  int c = getc_unlocked(file);
  if (c == '\r') {
    // Look one byte ahead; a byte that does not complete CR LF goes back for the next read.
    int next = getc_unlocked(file);
    if (next == '\n') return next;
    if (next != EOF) std::ungetc(next, file);
  } else if (c == kCtrlZ) {
    // Left in the stream, so every later read meets it again and ends there too.
    std::ungetc(c, file);
    return EOF;
  } else if (c == EOF && std::ferror(file)) {
    FileError(message::kCantReadFile, fileName);
  }
  return c;
}

inline std::int16_t SpecReader::FillTo(std::int16_t index) {
  while (fillCount <= index) {
    // The limit comes before any read: an index past the buffer fails even at the end of input.
    if (fillCount >= kBufferSize) ExecutionErrorAt(Here(), message::kSpecTooLong);
    int c = ReadChar();
    if (c == EOF) return 0;
    buffer[fillCount++] = static_cast<char>(c);
    if (c == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  return 1;
}

std::int16_t SpecReader::SkipBlanks() {
  if (!FillTo(position)) return 0;
  while (IsBlank(buffer[position])) {
    ++position;
    if (!FillTo(position)) return 0;
  }
  return 1;
}

template <typename Keep>
const char* SpecReader::Extend(Keep keep, std::int16_t* length) {
  std::int16_t end = position + 1;
  for (;; ++end) {
    if (!FillTo(end)) return nullptr;
    if (!keep(buffer[end])) break;
  }
  tokenLength = end - position;
  *length = tokenLength;
  return buffer + position;
}

// token: blanks, then an optional skipped group, then an identifier or any one character
const char* SpecReader::NextToken(std::int16_t* length) {
  position += tokenLength;
  if (!SkipBlanks()) return nullptr;
  if (buffer[position] == '(' && !SkipGroup()) return nullptr;
  if (!IsIdentifierStart(buffer[position])) {
    tokenLength = 1;
    *length = 1;
    return buffer + position;
  }
  return Extend(IsIdentifierChar, length);
}

// group: '(' ... ')' with inner pairs counted, then the blanks after it; the first '(' of a
// declaration is no group but the start of its parameter list
std::int16_t SpecReader::SkipGroup() {
  for (;;) {
    char c = buffer[position];
    if (c == '(') {
      if (++bracketDepth < 2) return 1;
    } else if (c == ')') {
      if (--bracketDepth < 2) {
        do {
          ++position;
          if (!FillTo(position)) return 0;
        } while (IsBlank(buffer[position]));
        return 1;
      }
    }
    ++position;
    if (!FillTo(position)) return 0;
  }
}

// number: blanks, then a run of decimal digits; no digit there gives length 0
const char* SpecReader::NextNumber(std::int16_t* length) {
  position += tokenLength;
  if (!SkipBlanks()) return nullptr;
  if (!IsDigit(buffer[position])) {
    tokenLength = 0;
    *length = 0;
    return buffer + position;
  }
  return Extend(IsDigit, length);
}

const char* SpecReader::NameBefore(std::int16_t* length) const {
  int end = position - 1;
  while (end >= 0 && IsBlank(buffer[end])) --end;
  *length = 0;
  if (end < 0) return buffer;
  int start = end + 1;
  while (start > 0 && IsIdentifierChar(buffer[start - 1])) --start;
  *length = static_cast<std::int16_t>(end + 1 - start);
  return *length == 0 ? buffer + end : buffer + start;
}

}  // namespace hubgen
