#ifndef HUBGEN_PLATFORM_SCANS_H_
#define HUBGEN_PLATFORM_SCANS_H_

// The scans of a specification's bytes that the processor can make sixteen at a time: with
// SSE2 (every x86-64) they do, kScansBySixteen says so, and elsewhere (aarch64, s390x) the
// portable form of each runs. The reader's tests hold both forms to one result.

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hubgen::platform {

#if defined(__SSE2__)
inline constexpr bool kScansBySixteen = true;
#else
inline constexpr bool kScansBySixteen = false;
#endif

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

// What FindListStop finds: the tokens a parameter list's reading stops at (the ends of a
// parameter, the '=' of a default, angle brackets and '&'), a '(' (a group, which only the
// plain reading steps over), and NUL, the end of the staged characters.
inline constexpr char kListScanStops[] = ",)=<>&(";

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

}  // namespace hubgen::platform

#endif  // HUBGEN_PLATFORM_SCANS_H_
