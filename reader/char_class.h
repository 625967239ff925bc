#ifndef HUBGEN_READER_CHAR_CLASS_H_
#define HUBGEN_READER_CHAR_CLASS_H_

// The classes of the characters of a specification, decided on the byte's value: bytes 0x80 to
// 0xFF belong to none of them. The reader's blanks are four; C++ source has two more, which the
// checks of a parameter list's text count as blanks.

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Steps back from `p` over the spaces before it, sixteen or eight at a time, as far as `begin`:
// padding is the longest stretch of a specification. Stops at a group of eight that is not all
// spaces.
inline const char* SkipSpacesBack(const char* begin, const char* p) {
#if defined(__SSE2__)
  const __m128i spaces = _mm_set1_epi8(' ');
  for (; p - begin >= 16; p -= 16) {
    __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 16));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, spaces)) != 0xFFFF) break;
  }
#endif
  constexpr std::uint64_t kEightSpaces = 0x2020202020202020;
  for (std::uint64_t eight; p - begin >= 8; p -= 8) {
    std::memcpy(&eight, p - 8, 8);
    if (eight != kEightSpaces) break;
  }
  return p;
}

// The tokens a parameter list's reading stops at: the ends of a parameter, the '=' of a
// default, angle brackets and '&'.
inline constexpr char kListStops[] = ",)=<>&";
// What FindListStop finds: those, a '(' (a group, which only the plain reading steps over), and
// NUL, the end of the staged characters.
inline constexpr char kListScanStops[] = ",)=<>&(";

constexpr bool IsListStop(char c) {
  for (char stop : kListStops) {
    if (stop != '\0' && c == stop) return true;
  }
  return false;
}

// The first of the characters of kListScanStops and NUL at or after `p`. A NUL must follow `p`, and
// 15 bytes more after that NUL must be readable, since the search reads 16 at a time: the reader's
// buffer keeps 16 bytes more than it fills.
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
  return p + std::strcspn(p, kListScanStops);
#endif
}

// The first byte from `p` on, before `end`, that is no printable ASCII character nor a space: a
// control character, DEL, or a byte of 0x80 or more; `end` where there is none.
inline const char* FindUnprintable(const char* p, const char* end) {
#if defined(__SSE2__)
  const char* begin = p;
  // Less 0x20, the printable bytes are exactly those of 0x5E or less, unsigned: the largest of
  // a group tells whether it holds any other. A parameter list is mostly printable and often
  // padded to hundreds of blanks, so groups of 64 go first, as the largest specification's
  // check measured.
  const __m128i space = _mm_set1_epi8(0x20);
  const __m128i tilde = _mm_set1_epi8(0x7E - 0x20);
  auto shifted = [&](const char* at) {
    return _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), space);
  };
  auto allPrintable = [&](__m128i largest) {
    return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(largest, tilde), tilde)) == 0xFFFF;
  };
  for (; end - p >= 64; p += 64) {
    __m128i largest = _mm_max_epu8(_mm_max_epu8(shifted(p), shifted(p + 16)),
                                   _mm_max_epu8(shifted(p + 32), shifted(p + 48)));
    if (!allPrintable(largest)) break;
  }
  for (; end - p >= 16; p += 16) {
    if (!allPrintable(shifted(p))) break;
  }
  // Fewer than 16 bytes are left: they are looked at as the end of the group of 16 that ends
  // the range, where it holds that many.
  if (end - p < 16 && end - begin >= 16 && allPrintable(shifted(end - 16))) return end;
#endif
  for (; p != end; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c >= 0x7F) return p;
  }
  return end;
}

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
// short by one they hold), for IsLexical's.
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
