#ifndef HUBGEN_READER_LIST_LEXER_H_
#define HUBGEN_READER_LIST_LEXER_H_

// A parameter list read as a compiler reads it, once, into preprocessing tokens: first the
// lines that a backslash joins (the splices), then comments, names, numbers, character and
// string literals, and punctuators, each as long as it can be. The checks of a declaration
// judge its list by these tokens.

#include <cstdint>
#include <string_view>

#include "reader/limits.h"

namespace hubgen {

enum class TokenKind : std::uint8_t {
  kName,        // an identifier or a keyword: letters, digits, '_', '$', and XID characters
  kNumber,      // a preprocessing number: 0x1'000u, 1e-5f, 3_km
  kCharacter,   // a character literal with its prefix and suffix: u8'a', L'\n'
  kString,      // a string literal, raw ones included: "a", u8R"d(...)d"_s
  kPunctuator,  // an operator or punctuator: ( :: && >>= <=>
  kStray,       // a character that begins no token: @, a lone '\', a character no name takes
};

// One token, by its bytes in the text that was read: a splice inside it is among them.
struct ListToken {
  const char* begin;
  std::int16_t length;
  TokenKind kind;
  // A literal whose closing quote does not come on its line, or at all.
  bool open;
  bool Is(char c) const { return length == 1 && *begin == c; }
};

// What a list holds that no token shows, each at its first place (null where there is none).
struct ListMarks {
  // A backslash that joins two lines outside a literal, or one with blanks before the line's
  // end anywhere: the compilers join both, and warn of the second.
  const char* splice;
  bool spliceBlanks;  // blanks stand between that backslash and its line end
  // The '/' of a comment.
  const char* comment;
  // A trigraph's first '?': "??=", "??/", "??'", "??(", "??)", "??!", "??<", "??>", "??-".
  const char* trigraph;
  // A control character of Unicode's bidirectional algorithm that reorders the text around it:
  // U+202A to U+202E and U+2066 to U+2069.
  const char* bidiControl;
};

// The tokens of one list, in order: at most one a byte.
struct ListTokens {
  ListToken items[kBufferSize + 1];
  int count;
  ListMarks marks;
};

// Reads `text`, a parameter list from its '(' to its ')', into `*tokens`. The views point into
// `text`; a NUL in it is a stray character.
void LexList(std::string_view text, ListTokens* tokens);

// Where a character of a name may stand: any at all, or only after the first.
bool IsNameStart(long codePoint);
bool IsNameContinue(long codePoint);

}  // namespace hubgen

#endif  // HUBGEN_READER_LIST_LEXER_H_
