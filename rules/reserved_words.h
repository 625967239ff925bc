#ifndef HUBGEN_RULES_RESERVED_WORDS_H_
#define HUBGEN_RULES_RESERVED_WORDS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hubgen {

// What a word means to the C++ that the hubs are compiled as, in bits.
namespace word {
enum : unsigned {
  kKeyword = 1,   // a keyword of C++, an alternative operator token ("and", "xor_eq"), or a
                  // word a compiler takes as a keyword in one of its modes ("typeof")
  kDeclared = 2,  // declared at global scope by a header the hubs' users include
  kMacro = 4,     // a macro of those headers, or one the compilers predefine
  kRenames = 8,   // an object-like macro that expands to something other than its own name
};
}  // namespace word

// The bits of `w`; 0 for a word that means nothing of the kind. A channel is a class of its
// name, so it may take no word with kKeyword, kDeclared or kMacro; an argument is replaced
// where its name has kRenames.
unsigned WordBits(std::string_view w);
// The same for a word whose WordKey the caller has already.
inline unsigned WordBits(std::string_view w, std::uint32_t key);

// A quick key of a word, from its length and three of its characters, with no pass over it:
// words that differ in those differ in it, most others share it. WordBits rules out most words
// by their key before it hashes them whole; callers may key tables of their own by it.
constexpr std::uint32_t WordKey(std::string_view w) {
  if (w.empty()) return 0;
  auto at = [w](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(w[i]));
  };
  std::uint32_t key = static_cast<std::uint32_t>(w.size()) * 0x9E3779B1u;
  key ^= at(0) * 0x85EBCA77u;
  key ^= at(w.size() / 2) * 0xC2B2AE3Du;
  key ^= at(w.size() - 1) * 0x27D4EB2Fu;
  return key ^ (key >> 15);
}

// One bit for each value of a WordKey's top bits that a word of the lists has: most words that
// are in none of them are ruled out by that one bit, with no hash of the whole word.
namespace word_filter {
constexpr int kKeyBits = 17;  // the top bits of a key that pick its bit
constexpr std::size_t kBits = std::size_t{1} << kKeyBits;
constexpr std::size_t BitOf(std::uint32_t key) { return key >> (32 - kKeyBits); }
extern const std::array<std::uint64_t, kBits / 64> kListed;
}  // namespace word_filter

// WordBits of a word the filter lets through.
unsigned ListedWordBits(std::string_view w);

inline unsigned WordBits(std::string_view w, std::uint32_t key) {
  std::size_t bit = word_filter::BitOf(key);
  return (word_filter::kListed[bit / 64] >> (bit % 64) & 1) ? ListedWordBits(w) : 0;
}

// A hash of the whole word (32-bit FNV-1a), for tables keyed by it.
constexpr std::uint32_t WordHash(std::string_view w) {
  std::uint32_t hash = 2166136261u;
  for (char c : w) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace hubgen

#endif  // HUBGEN_RULES_RESERVED_WORDS_H_
