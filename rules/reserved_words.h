#ifndef HUBGEN_RULES_RESERVED_WORDS_H_
#define HUBGEN_RULES_RESERVED_WORDS_H_

#include <cstdint>
#include <string_view>

namespace hubgen {

// What a word means to the C++ that the hubs are compiled as, in bits.
namespace word {
enum : unsigned {
  kKeyword = 1,   // a keyword of C++20, or an alternative operator token ("and", "xor_eq")
  kDeclared = 2,  // declared at global scope by a header the hubs' users include
  kMacro = 4,     // a macro of those headers, or one the compilers predefine
  kRenames = 8,   // an object-like macro that expands to something other than its own name
};
}  // namespace word

// The bits of `w`; 0 for a word that means nothing of the kind. A channel is a class of its
// name, so it may take no word with kKeyword, kDeclared or kMacro; an argument is replaced
// where its name has kRenames.
unsigned WordBits(std::string_view w);
// The same for a word whose WordHash the caller has already.
unsigned WordBits(std::string_view w, std::uint32_t hash);

// The hash WordBits looks words up by (32-bit FNV-1a), for callers that key tables of their
// own by it too.
constexpr std::uint32_t WordHash(std::string_view w) {
  std::uint32_t hash = 2166136261u;
  for (char c : w) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace hubgen

#endif  // HUBGEN_RULES_RESERVED_WORDS_H_
