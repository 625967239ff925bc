#ifndef HUBGEN_SPEC_SPEC_READER_H_
#define HUBGEN_SPEC_SPEC_READER_H_

#include <cstdint>
#include <cstdio>

#include "spec/fatal.h"

namespace hubgen {

// One declaration may take at most this many characters of the file, counted from the
// character after the previous declaration's ';'.
constexpr std::int16_t kBufferSize = 1000;

// Character classes, on the byte's value: bytes 0x80 to 0xFF belong to none of them.
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool IsIdentifierStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsIdentifierChar(char c) { return IsIdentifierStart(c) || IsDigit(c); }

// The tokenizer over a channel specification file. It keeps the text of the declaration being
// read in `buffer`; every token it hands out is a pointer into that buffer plus a length, valid
// until the next Reset. `line` and `column` describe the newest character read from the file.
struct SpecReader {
  SpecReader() = default;
  SpecReader(const SpecReader&) = delete;
  SpecReader& operator=(const SpecReader&) = delete;
  ~SpecReader();

  // Opens the named file for reading; fatal when it cannot be opened.
  void Open(const char* fileName);
  // Reads from a stream the caller opened (a test or fuzz harness), closing any earlier one;
  // the reader closes it in turn.
  void OpenStream(std::FILE* stream, const char* fileName);

  // Empties the buffer for the next declaration; keeps `line` and `column`.
  void Reset();

  // Returns the next token, stepping over blanks and nested groups; null at end of input.
  const char* NextToken(std::int16_t* length);

  // Returns the run of digits after the blanks; length 0 and the character found there when it
  // is no digit. Null at end of input.
  const char* NextNumber(std::int16_t* length);

  // Returns the identifier characters that end at the last non-blank character before the
  // current token; never null, length 0 when there are none. Reads nothing.
  const char* NameBefore(std::int16_t* length) const;

  // The line and column of the newest character read, for messages.
  Position Here() const { return {line, column}; }

  std::FILE* file = nullptr;
  char buffer[kBufferSize] = {};
  std::int16_t fillCount = 0;
  std::int16_t position = 0;
  // A file may hold far more lines than 16 bits count; messages show the true position.
  std::int32_t line = 1;
  std::int32_t column = 0;
  std::int16_t tokenLength = 0;
  std::int16_t bracketDepth = 0;
  // Named in the read-error message.
  const char* fileName = "";

 private:
  // Steps over the group whose '(' is at `position`; 0 at end of input.
  std::int16_t SkipGroup();
  // Returns 1 when `buffer` holds `index`, reading as far as needed; 0 at end of input.
  // Fatal when the declaration would need more than kBufferSize characters, or on a read error.
  std::int16_t FillTo(std::int16_t index);
  // The next character of the file, CR LF folded to LF; EOF from the first Ctrl-Z on.
  int ReadChar();
  // Extends the token at `position` over the characters `keep` accepts; null at end of input.
  template <typename Keep>
  const char* Extend(Keep keep, std::int16_t* length);
  // Steps over blanks from `position`; 0 at end of input.
  std::int16_t SkipBlanks();
};

}  // namespace hubgen

#endif  // HUBGEN_SPEC_SPEC_READER_H_
