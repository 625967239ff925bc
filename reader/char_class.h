#ifndef HUBGEN_READER_CHAR_CLASS_H_
#define HUBGEN_READER_CHAR_CLASS_H_

// The classes of the characters of a specification, decided on the byte's value: bytes 0x80 to
// 0xFF belong to none of them. The reader's blanks are four; C++ source has two more, which the
// checks of a parameter list's text count as blanks.

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/scans.h"

namespace hubgen {
namespace char_class {
// kTypeEnd: a character a type may end in before a name (a blank of C++ source, '*', '&' or
// '>'); kQualifierStart: a letter that a qualifier word of the checks ("const", "volatile",
// "struct", "class", "enum", "union", "typename") begins with, which they assert.
enum : unsigned char {
  kBlank = 1,
  kIdentifierStart = 2,
  kDigit = 4,
  kSourceBlank = 8,
  kTypeEnd = 16,
  kQualifierStart = 32,
};

constexpr unsigned char ClassOf(int c) {
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return kBlank | kSourceBlank | kTypeEnd;
  if (c == '\v' || c == '\f') return kSourceBlank | kTypeEnd;
  if (c == '*' || c == '&' || c == '>') return kTypeEnd;
  if (c == 'c' || c == 'v' || c == 's' || c == 'e' || c == 'u' || c == 't') {
    return kIdentifierStart | kQualifierStart;
  }
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return kIdentifierStart;
  if (c >= '0' && c <= '9') return kDigit;
  return 0;
}

constexpr std::array<unsigned char, 256> MakeTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = ClassOf(c);
  return table;
}

// The class bits of each byte, so that a scan tests one table entry a character.
inline constexpr std::array<unsigned char, 256> kTable = MakeTable();

constexpr bool Has(char c, unsigned char bits) {
  return kTable[static_cast<unsigned char>(c)] & bits;
}
}  // namespace char_class

// The scans sixteen bytes at a time where the processor has them, which the platform's room
// says: SkipSpacesBack, FindListStop, FindUnprintable.
using platform::FindListStop;
using platform::FindUnprintable;
using platform::kListScanStops;
using platform::SkipSpacesBack;

// Space, tab, line feed and carriage return; vertical tab and form feed are no blanks.
inline bool IsBlank(char c) { return char_class::Has(c, char_class::kBlank); }
// The six blanks of C++ source: the reader's four, vertical tab and form feed.
inline bool IsSourceBlank(char c) { return char_class::Has(c, char_class::kSourceBlank); }
// An ASCII letter or '_'.
inline bool IsIdentifierStart(char c) { return char_class::Has(c, char_class::kIdentifierStart); }
inline bool IsDigit(char c) { return char_class::Has(c, char_class::kDigit); }
// An ASCII letter, a digit or '_'.
inline bool IsIdentifierChar(char c) {
  return char_class::Has(c, char_class::kIdentifierStart | char_class::kDigit);
}

// Steps from `p` over the spaces after it, eight at a time, up to `end`; stops at a group of
// eight that is not all spaces.
inline const char* SkipSpaces(const char* p, const char* end) {
  constexpr std::uint64_t kEightSpaces = 0x2020202020202020;
  for (std::uint64_t eight; end - p >= 8; p += 8) {
    std::memcpy(&eight, p, 8);
    if (eight != kEightSpaces) break;
  }
  return p;
}

// The tokens a parameter list's reading stops at: the ends of a parameter, the '=' of a
// default, angle brackets and '&'.
inline constexpr char kListStops[] = ",)=<>&";
constexpr bool IsListStop(char c) {
  for (char stop : kListStops) {
    if (stop != '\0' && c == stop) return true;
  }
  return false;
}
// The platform's scan finds each of them, and the '(' of a group besides.
constexpr bool ScanFindsEveryStop() {
  for (char stop : kListStops) {
    bool found = stop == '\0';
    for (char scanned : kListScanStops) found = found || (scanned != '\0' && scanned == stop);
    if (!found) return false;
  }
  return true;
}
static_assert(ScanFindsEveryStop(), "the list scan finds every list stop");

// The length of the UTF-8 sequence that begins at `p`, before `end`, or 0 where none does: no
// overlong form, no surrogate, nothing above U+10FFFF.
inline std::size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
  unsigned char lead = p[0];
  std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (n == 0 || static_cast<std::size_t>(end - p) < n) return 0;
  // The second byte's range is narrower after these leads.
  unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (p[1] < low || p[1] > high) return 0;
  for (std::size_t i = 2; i < n; ++i) {
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  }
  return n;
}

// The code point of the character at `c` of a text that a NUL ends: an ASCII byte's own value,
// or that of the UTF-8 sequence that begins there; -1 where the bytes there are no UTF-8.
inline long CodePointAt(const char* c) {
  const auto* p = reinterpret_cast<const unsigned char*>(c);
  if (p[0] < 0x80) return p[0];
  std::size_t available = 1;
  while (available < 4 && p[available] != '\0') ++available;
  std::size_t n = Utf8Length(p, p + available);
  if (n == 0) return -1;
  long value = p[0] & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) value = (value << 6) | (p[i] & 0x3F);
  return value;
}

// kLexical: the characters that the plain reading of a parameter list does not read as a compiler
// does: quotes, which begin literals; '/', which may begin a comment; '?', which may begin a
// trigraph;
// '\\', which may join lines; and '@' and '`', which begin no token. A list without them, and
// with printable ASCII and blanks alone, holds names, numbers and punctuators only.
inline constexpr char kLexical[] = "\"'/?\\@`";

// What a parameter list's bytes hold, as one scan of them finds it.
struct ListBytes {
  // A control character other than the six blanks of C++ source (space, tab, line feed,
  // vertical tab, form feed, carriage return), DEL, or a byte that is no part of a UTF-8
  // sequence: what no compiler reads in source. The scan ends there.
  bool unreadable = false;
  // A character outside ASCII, as far as the scan went.
  bool nonAscii = false;
  // One of kLexical's characters.
  bool lexical = false;
};

// Scans the characters from `p` to `end`, and `text`, the same characters ended by a NUL (or cut
// short by one they hold), for kLexical's.
inline ListBytes ScanListBytes(const char* p, const char* end, const char* text) {
  ListBytes bytes;
  // The C library's search of a set, which takes sixteen characters a step where the machine
  // can: a list mostly holds none of them.
  bytes.lexical = text[std::strcspn(text, kLexical)] != '\0';
  while ((p = FindUnprintable(p, end)) != end) {
    if (IsSourceBlank(*p)) {
      ++p;
      continue;
    }
    std::size_t n = Utf8Length(reinterpret_cast<const unsigned char*>(p),
                               reinterpret_cast<const unsigned char*>(end));
    if (n == 0) {
      bytes.unreadable = true;
      return bytes;
    }
    bytes.nonAscii = bytes.nonAscii || n > 1;
    p += n;
  }
  return bytes;
}

// True for a Unicode space other than the six blanks of C++ source, and for a character that
// shows as nothing: what looks like a blank or like no character and is neither to a compiler.
constexpr bool IsInvisibleSpace(long codePoint) {
  return codePoint == 0x00A0 || codePoint == 0x1680 ||
         (codePoint >= 0x2000 && codePoint <= 0x200B) || codePoint == 0x2028 ||
         codePoint == 0x2029 || codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x2060 ||
         codePoint == 0x3000 || codePoint == 0xFEFF;
}

}  // namespace hubgen

#endif  // HUBGEN_READER_CHAR_CLASS_H_
