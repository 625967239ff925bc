#ifndef HUBGEN_RULES_DEFAULT_VALUE_H_
#define HUBGEN_RULES_DEFAULT_VALUE_H_

// A parameter's default worked out as each platform's compiler works it out, for the types the
// platforms do not share: long, unsigned long and wchar_t. Where the platforms' values differ,
// a server would receive another value on one of them.

#include <optional>
#include <string_view>

namespace hubgen {

// What a platform's compilers make of the types whose width or sign is theirs to choose, as
// their predefined macros give it. size_t has 64 bits on each: unsigned long where long has
// 64, unsigned long long where it has 32.
struct DataModel {
  const char* platform;
  int longBits;
  bool charSigned;
  int wcharBits;
  bool wcharSigned;
};

// The platforms: the Linux ones first, Windows last.
extern const DataModel kDataModels[];
extern const int kDataModelCount;

// The types a default is worked out for.
enum class WideType { kLong, kUnsignedLong, kWideChar };

// The type of the parameter that `declarator`, a parameter's text before its default's '=',
// declares, where it is one of the wide types as C++ may spell it: the words long, int, signed,
// unsigned, const and volatile, with exactly one long, or wchar_t with const and volatile; then
// at most one & or &&, the name where there is one, and parentheses around those ("const long
// (&a)"). Nullopt for any other type.
std::optional<WideType> ReadWideType(std::string_view declarator);

// How a default of a wide type fares on the platforms.
enum class DefaultFate {
  // The same value on each, or a default that names something (a macro, a constant, a
  // function), which is the user's own.
  kSame,
  // Another value on Windows, or one that overflows, shifts past its type's width, divides by
  // zero or lies outside its type's range on some platform.
  kDiffersOnWindows,
  // Another value on one Linux platform than on another: the sign of char or wchar_t.
  kDiffersOnLinux,
};

// Works out `value`, the text of a default after its '=', for a parameter of type `type` on
// each platform: an integer constant expression of literals of every form, true and false,
// parentheses, casts to the built-in arithmetic types (C-style and functional), the unary and
// binary arithmetic, shift, bitwise, comparison and logical operators, and ?:. A negative value
// for an unsigned long whose magnitude is at most 2^31 means the largest values, as users mean
// it, and is the same on each.
DefaultFate JudgeDefault(WideType type, std::string_view value);

}  // namespace hubgen

#endif  // HUBGEN_RULES_DEFAULT_VALUE_H_
