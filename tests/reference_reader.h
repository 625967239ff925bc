/*
 * Cuts a specification into tokens, keeping the text of the current declaration in a 1000-byte
 * buffer. NextToken and NextNumber first step over the token returned last, then have FillTo read
 * just as far as they look; NameBefore looks back without moving. Reset belongs between
 * declarations: it clears the buffer, while the place in the input, the line and the column go on.
 * Returned pointers lead into that buffer, so their text lasts until the next Reset.
 */
#ifndef HUBGEN_TESTS_REFERENCE_READER_H_
#define HUBGEN_TESTS_REFERENCE_READER_H_

// The reading rules of a channel specification, transcribed as plainly as they can be: one
// character at a time from a string, one counter update per character. The differential test
// holds the real reader to it. Errors are thrown as the message line.

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace hubgen {

struct ReferenceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ReferenceReader {
 public:
  // A UTF-8 byte-order mark at the very start of the file is skipped.
  explicit ReferenceReader(std::string file) : file_(std::move(file)) {
    if (file_.compare(0, 3, "\xEF\xBB\xBF") == 0) next_ = 3;
  }

  // Loses nothing right after a ';' token, where reading has stopped. After a name or a number,
  // the one character already read past it would be dropped.
  void Reset() {
    std::memset(buffer, 0, sizeof buffer);
    fillCount = 0;
    position = 0;
    tokenLength = 0;
    bracketDepth = 0;
  }

  // null at end of input
  const char* NextToken(int* length) {
    position += tokenLength;
    if (!FillTo(position)) return nullptr;
    while (Blank(buffer[position])) {
      ++position;
      if (!FillTo(position)) return nullptr;
    }
    if (buffer[position] == '(' && !SkipGroup()) return nullptr;
    if (!IdentStart(buffer[position])) {
      tokenLength = 1;
      *length = 1;
      return buffer + position;
    }
    int index = position + 1;
    for (;;) {
      if (!FillTo(index)) return nullptr;
      if (!IdentChar(buffer[index])) break;
      ++index;
    }
    tokenLength = index - position;
    *length = tokenLength;
    return buffer + position;
  }

  const char* NextNumber(int* length) {
    position += tokenLength;
    if (!FillTo(position)) return nullptr;
    while (Blank(buffer[position])) {
      ++position;
      if (!FillTo(position)) return nullptr;
    }
    if (!Digit(buffer[position])) {
      // Zero makes the next call start at this same character.
      tokenLength = 0;
      *length = 0;
      return buffer + position;
    }
    int index = position + 1;
    for (;;) {
      if (!FillTo(index)) return nullptr;
      if (!Digit(buffer[index])) break;
      ++index;
    }
    tokenLength = index - position;
    *length = tokenLength;
    return buffer + position;
  }

  const char* NameBefore(int* length) const {
    int index = position - 1;
    while (index >= 0 && Blank(buffer[index])) --index;
    if (index < 0) {
      *length = 0;
      return buffer;
    }
    if (!IdentChar(buffer[index])) {
      *length = 0;
      return buffer + index;
    }
    int start = index;
    while (start > 0 && IdentChar(buffer[start - 1])) --start;
    *length = index - start + 1;
    return buffer + start;
  }

  char buffer[1000] = {};
  int fillCount = 0;
  int position = 0;
  long line = 1;
  long column = 0;
  int tokenLength = 0;
  int bracketDepth = 0;

 private:
  static bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  static bool Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  static bool Digit(char c) { return c >= '0' && c <= '9'; }
  static bool IdentStart(char c) { return Letter(c) || c == '_'; }
  static bool IdentChar(char c) { return IdentStart(c) || Digit(c); }

  // -1 at end of input
  int ReadChar() {
    if (ended_ || next_ >= file_.size()) return -1;
    char c = file_[next_++];
    if (c == 0x1A) {
      ended_ = true;
      return -1;
    }
    // The pair becomes one line feed; a lone carriage return stays a blank and counts as a column.
    if (c == '\r' && next_ < file_.size() && file_[next_] == '\n') c = file_[next_++];
    // Unsigned, so that byte 0xFF is not taken for the end of input.
    return static_cast<unsigned char>(c);
  }

  bool FillTo(int index) {
    for (;;) {
      if (fillCount > index) return true;
      // Tested before reading, so needing character 1001 fails even at the end of input. With
      // "f(", 997 blanks and ");" the ')' is character 1000, and the message says 1:1000.
      if (fillCount >= 1000) {
        char line_text[96];
        std::snprintf(line_text, sizeof line_text,
                      "*** Execution error: (%ld:%ld) Channel spec too long. ***\n", line, column);
        throw ReferenceError(line_text);
      }
      int c = ReadChar();
      if (c < 0) return false;
      buffer[fillCount] = static_cast<char>(c);
      if (c == '\n') {
        ++line;
        column = 0;
      } else {
        ++column;
      }
      ++fillCount;
    }
  }

  // The first '(' of a declaration is a token; a later one is skipped with its group and the
  // blanks behind it. "f(int (*g)(int))" gives f ( int ( int ) ), because the '(' right after a
  // skipped group is returned uncounted. A ')' returned as a token leaves the depth at 1.
  bool SkipGroup() {
    for (;;) {
      char c = buffer[position];
      if (c == '(') {
        ++bracketDepth;
        if (bracketDepth < 2) return true;
      } else if (c == ')') {
        --bracketDepth;
        if (bracketDepth < 2) {
          do {
            ++position;
            if (!FillTo(position)) return false;
          } while (Blank(buffer[position]));
          return true;
        }
      }
      ++position;
      if (!FillTo(position)) return false;
    }
  }

  std::string file_;
  std::size_t next_ = 0;
  bool ended_ = false;
};

}  // namespace hubgen

#endif  // HUBGEN_TESTS_REFERENCE_READER_H_
