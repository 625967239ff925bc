#include "rules/default_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hubgen {
namespace {

TEST(DefaultValueTest, ReadsTheWideTypesAsCxxSpellsThem) {
  const std::pair<const char*, std::optional<WideType>> kCases[] = {
      {"long a", WideType::kLong},
      {"long", WideType::kLong},
      {"const long (&a)", WideType::kLong},
      {"long &(a)", WideType::kLong},
      {"volatile long ((a)) ", WideType::kLong},
      {"long &&a", WideType::kLong},
      {"signed long int a", WideType::kLong},
      {"unsigned long int const &", WideType::kUnsignedLong},
      {"long unsigned n", WideType::kUnsignedLong},
      {"long gr\xc3\xb6\xc3\x9f"
       "e",
       WideType::kLong},
      {"wchar_t c", WideType::kWideChar},
      {"const wchar_t &c", WideType::kWideChar},
      {"long long a", std::nullopt},
      {"long *p", std::nullopt},
      {"long a[2]", std::nullopt},
      {"long (a", std::nullopt},
      {"long a)", std::nullopt},
      {"long a b", std::nullopt},
      {"long a (b)", std::nullopt},
      {"std::vector<long> v", std::nullopt},
      {"unsigned wchar_t c", std::nullopt},
      {"wchar_t *s", std::nullopt},
      {"int n", std::nullopt},
      {"double d", std::nullopt},
  };
  for (const auto& [declarator, type] : kCases) {
    SCOPED_TRACE(declarator);
    EXPECT_EQ(ReadWideType(declarator), type);
  }
}

// Each value worked out by hand on the four platforms: x86-64 Linux (char and wchar_t signed),
// aarch64 Linux (both unsigned), s390x Linux (char unsigned, wchar_t signed), all with a 64-bit
// long, and Windows (a 32-bit long, a 16-bit unsigned wchar_t).
TEST(DefaultValueTest, WorksDefaultsOutOnEachPlatform) {
  constexpr DefaultFate S = DefaultFate::kSame, W = DefaultFate::kDiffersOnWindows,
                        X = DefaultFate::kDiffersOnLinux;
  constexpr WideType L = WideType::kLong, U = WideType::kUnsignedLong, C = WideType::kWideChar;
  struct Case {
    WideType type;
    const char* value;
    DefaultFate fate;
  };
  const Case kCases[] = {
      // Literals: the first type of the suffix's list that holds the value.
      {L, "2147483647", S},
      {L, "2147483648", W},
      {L, "0'17777777777", S},
      {L, "0xFFFFFFFF", W},
      {L, "3000000000LL", W},
      {L, "9223372036854775807", W},
      {L, "9223372036854775808", W},  // no type of a decimal literal holds it
      {L, "99999999999999999999", W},
      {L, "18446744073709551615u", S},  // -1 on each
      {L, "3000000000z", W},
      {L, "0x100000000uz", W},
      {L, "3000000000_km", S},  // the user's literal operator
      // Expressions of them.
      {L, "1L << 20", S},
      {L, "1L << 31", W},
      {L, "-(2147483647) - 1", S},
      {L, "-2147483647 - 2", W},  // int overflows on each
      {L, "2147483647L + 1", W},
      {L, "0x7FFFFFFFL + 1", W},
      {L, "2147483648 - 1", S},  // long on Linux, long long on Windows: 2147483647 on each
      {L, "1'000'000 * 1'000", S},
      {L, "1'000'000 * 3'000", W},
      {L, "1 / 0", W},
      {L, "1 % 0", W},
      {L, "1 << 32", W},
      {L, "1 << -1", W},
      {L, "-1 << 1", W},
      {L, "3 << 31", W},
      {L, "-8 >> 1", S},
      {L, "-1L < 0u", W},  // long on Linux; unsigned long on Windows, where -1 is the largest
      {L, "1 < 2u", S},
      {L, "not 0 and compl 0", S},
      {L, "true ? 3000000000 : 0", W},
      {L, "3000000000 ? 1 : 2", S},
      {L, "((1))", S},
      // Casts.
      {L, "long(3000000000)", W},
      {L, "(long)3000000000", W},
      {L, "(unsigned)-1", W},
      {L, "(short)70000", S},
      {L, "(char)200", X},
      {L, "(signed char)200", S},
      {L, "long{3000000000}", W},
      {L, "long{2.0}", W},  // braces take no narrowing
      {L, "long{}", S},
      {L, "(long(3000000000))", W},
      // Floating values lose their fraction, and must lie within long's range.
      {L, "2.5", S},
      {L, "2147483647.5", S},
      {L, "-2147483648.0", S},
      {L, "2147483648.0", W},
      {L, "3e9", W},
      {L, "0x1p31", W},
      {L, "0x1p30", S},
      {L, "1e10 / 1e5", S},
      {L, "1.5f * 2", S},
      {L, "(float)16777217", S},
      {L, "1e400", W},
      {L, "1.0L", S},  // long double: each platform's own
      // Characters.
      {L, "'a'", S},
      {L, "'\\xff'", X},
      {L, "L'\\xffff'", S},
      {L, "u'\\xffff'", S},
      {L, "U'\\U0010FFFF'", S},
      {L, "L'\\U0001F600'", W},  // two UTF-16 code units on Windows
      {L, "'ab'", S},            // many characters: the compiler's own value
      {L, "'\\u00e9'", S},
      // What names something, or is no expression of literals, is the user's own.
      {L, "k + 1", S},
      {L, "sizeof(long) * 1000000000", S},
      {L, "--3000000000", S},
      {L, "1, 3000000000", S},
      {L, "\"x\"", S},
      // Nested deeper than any person writes: left alone.
      {L,
       "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - "
       "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - "
       "- - - - - - - - - - - - - - - - - - - 3000000000",
       S},
      {L, "- - - - - - - - - - 3000000000", W},
      // unsigned long: a negative value up to 2^31 means all bits.
      {U, "-1", S},
      {U, "~0", S},
      {U, "-(1 << 20)", S},
      {U, "-2147483648", S},
      {U, "-2147483649", W},
      {U, "-4294967295", W},
      {U, "4294967295", S},
      {U, "4294967296", W},
      {U, "~0u", S},
      {U, "~0ul", W},
      {U, "-1.0", W},
      {U, "0.5 - 1", S},
      // wchar_t.
      {C, "0x20AC", S},
      {C, "0xFFFF", S},
      {C, "65536", W},
      {C, "L'\\xFFFF'", S},
      {C, "L'\\x10000'", W},
      {C, "L'\\U0001F600'", W},
      {C, "0x7FFFFFFF", W},
      {C, "0x80000000", X},
      {C, "-1", X},
      {C, "'a'", S},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(JudgeDefault(c.type, c.value), c.fate);
  }
}

}  // namespace
}  // namespace hubgen
