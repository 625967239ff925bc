#include "rules/reserved_words.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace hubgen {
namespace {

struct Entry {
  std::string_view name;
  unsigned bits;
};

using word::kDeclared;
using word::kKeyword;
using word::kMacro;
using word::kRenames;

// The names the standard headers declare at global scope, the macros they define and the words
// the compilers take as keywords, as rules/measure_std_names.sh measured them.
constexpr Entry kStandardNames[] = {
#include "rules/std_names.inc"
};

// The keywords of C++20 and the alternative operator tokens. "final", "override", "import"
// and "module" are identifiers with a special meaning in some places only, and stay allowed.
// Then the names of <stdio.h> and <stddef.h> in C17, POSIX and the GNU C library, the names
// compilers predefine in GNU modes, and "std", the namespace of every standard header; the
// macros among them rename an argument.
// clang-format off
constexpr Entry kOwnWords[] = {
    {"alignas", kKeyword}, {"alignof", kKeyword}, {"and", kKeyword}, {"and_eq", kKeyword},
    {"asm", kKeyword}, {"auto", kKeyword}, {"bitand", kKeyword}, {"bitor", kKeyword},
    {"bool", kKeyword}, {"break", kKeyword}, {"case", kKeyword}, {"catch", kKeyword},
    {"char", kKeyword}, {"char16_t", kKeyword}, {"char32_t", kKeyword}, {"char8_t", kKeyword},
    {"class", kKeyword}, {"co_await", kKeyword}, {"co_return", kKeyword},
    {"co_yield", kKeyword}, {"compl", kKeyword}, {"concept", kKeyword}, {"const", kKeyword},
    {"const_cast", kKeyword}, {"consteval", kKeyword}, {"constexpr", kKeyword},
    {"constinit", kKeyword}, {"continue", kKeyword}, {"decltype", kKeyword},
    {"default", kKeyword}, {"delete", kKeyword}, {"do", kKeyword}, {"double", kKeyword},
    {"dynamic_cast", kKeyword}, {"else", kKeyword}, {"enum", kKeyword}, {"explicit", kKeyword},
    {"export", kKeyword}, {"extern", kKeyword}, {"false", kKeyword}, {"float", kKeyword},
    {"for", kKeyword}, {"friend", kKeyword}, {"goto", kKeyword}, {"if", kKeyword},
    {"inline", kKeyword}, {"int", kKeyword}, {"long", kKeyword}, {"mutable", kKeyword},
    {"namespace", kKeyword}, {"new", kKeyword}, {"noexcept", kKeyword}, {"not", kKeyword},
    {"not_eq", kKeyword}, {"nullptr", kKeyword}, {"operator", kKeyword}, {"or", kKeyword},
    {"or_eq", kKeyword}, {"private", kKeyword}, {"protected", kKeyword}, {"public", kKeyword},
    {"register", kKeyword}, {"reinterpret_cast", kKeyword}, {"requires", kKeyword},
    {"return", kKeyword}, {"short", kKeyword}, {"signed", kKeyword}, {"sizeof", kKeyword},
    {"static", kKeyword}, {"static_assert", kKeyword}, {"static_cast", kKeyword},
    {"struct", kKeyword}, {"switch", kKeyword}, {"template", kKeyword}, {"this", kKeyword},
    {"thread_local", kKeyword}, {"throw", kKeyword}, {"true", kKeyword}, {"try", kKeyword},
    {"typedef", kKeyword}, {"typeid", kKeyword}, {"typename", kKeyword}, {"union", kKeyword},
    {"unsigned", kKeyword}, {"using", kKeyword}, {"virtual", kKeyword}, {"void", kKeyword},
    {"volatile", kKeyword}, {"wchar_t", kKeyword}, {"while", kKeyword}, {"xor", kKeyword},
    {"xor_eq", kKeyword},
    {"ptrdiff_t", kDeclared}, {"size_t", kDeclared}, {"max_align_t", kDeclared},
    {"nullptr_t", kDeclared}, {"FILE", kDeclared}, {"fpos_t", kDeclared},
    {"stderr", kDeclared}, {"stdin", kDeclared}, {"stdout", kDeclared}, {"remove", kDeclared},
    {"rename", kDeclared}, {"tmpfile", kDeclared}, {"tmpnam", kDeclared}, {"fclose", kDeclared},
    {"fflush", kDeclared}, {"fopen", kDeclared}, {"freopen", kDeclared}, {"setbuf", kDeclared},
    {"setvbuf", kDeclared}, {"fprintf", kDeclared}, {"fscanf", kDeclared},
    {"printf", kDeclared}, {"scanf", kDeclared}, {"snprintf", kDeclared},
    {"sprintf", kDeclared}, {"sscanf", kDeclared}, {"vfprintf", kDeclared},
    {"vfscanf", kDeclared}, {"vprintf", kDeclared}, {"vscanf", kDeclared},
    {"vsnprintf", kDeclared}, {"vsprintf", kDeclared}, {"vsscanf", kDeclared},
    {"fgetc", kDeclared}, {"fgets", kDeclared}, {"fputc", kDeclared}, {"fputs", kDeclared},
    {"getc", kDeclared}, {"getchar", kDeclared}, {"putc", kDeclared}, {"putchar", kDeclared},
    {"puts", kDeclared}, {"ungetc", kDeclared}, {"fread", kDeclared}, {"fwrite", kDeclared},
    {"fgetpos", kDeclared}, {"fseek", kDeclared}, {"fsetpos", kDeclared}, {"ftell", kDeclared},
    {"rewind", kDeclared}, {"clearerr", kDeclared}, {"feof", kDeclared}, {"ferror", kDeclared},
    {"perror", kDeclared}, {"ctermid", kDeclared}, {"dprintf", kDeclared},
    {"fdopen", kDeclared}, {"fileno", kDeclared}, {"flockfile", kDeclared},
    {"fmemopen", kDeclared}, {"fseeko", kDeclared}, {"ftello", kDeclared},
    {"ftrylockfile", kDeclared}, {"funlockfile", kDeclared}, {"getc_unlocked", kDeclared},
    {"getchar_unlocked", kDeclared}, {"getdelim", kDeclared}, {"getline", kDeclared},
    {"open_memstream", kDeclared}, {"pclose", kDeclared}, {"popen", kDeclared},
    {"putc_unlocked", kDeclared}, {"putchar_unlocked", kDeclared}, {"renameat", kDeclared},
    {"tempnam", kDeclared}, {"vdprintf", kDeclared}, {"off_t", kDeclared},
    {"ssize_t", kDeclared}, {"va_list", kDeclared}, {"asprintf", kDeclared},
    {"vasprintf", kDeclared}, {"fcloseall", kDeclared}, {"fopencookie", kDeclared},
    {"cuserid", kDeclared}, {"getw", kDeclared}, {"putw", kDeclared}, {"std", kDeclared},
    {"NULL", kMacro | kRenames}, {"BUFSIZ", kMacro | kRenames}, {"EOF", kMacro | kRenames},
    {"FOPEN_MAX", kMacro | kRenames}, {"FILENAME_MAX", kMacro | kRenames},
    {"L_tmpnam", kMacro | kRenames}, {"SEEK_CUR", kMacro | kRenames},
    {"SEEK_END", kMacro | kRenames}, {"SEEK_SET", kMacro | kRenames},
    {"TMP_MAX", kMacro | kRenames}, {"L_ctermid", kMacro | kRenames},
    {"P_tmpdir", kMacro | kRenames},
};
// clang-format on

constexpr std::size_t kStandardCount = sizeof kStandardNames / sizeof kStandardNames[0];
constexpr std::size_t kOwnCount = sizeof kOwnWords / sizeof kOwnWords[0];

// Entry k of both lists, the standard names first.
constexpr const Entry& EntryAt(std::size_t k) {
  return k < kStandardCount ? kStandardNames[k] : kOwnWords[k - kStandardCount];
}

constexpr std::size_t TotalLength() {
  std::size_t total = 0;
  for (std::size_t k = 0; k < kStandardCount + kOwnCount; ++k) total += EntryAt(k).name.size();
  return total;
}

// Both lists in one open-addressed table, built by the compiler: a word is looked up with one
// hash and a probe or two, and a name in both lists has the bits of both. A slot holds the
// number of its entry, and a tag from the hash, never 0, so that a probe compares a byte
// before it compares a name. The names are kept back to back in the table itself: it holds no
// pointer, so the loader relocates nothing in it, and a run touches few of its pages.
struct WordTable {
  static constexpr std::size_t kSlots = 1 << 15;
  static constexpr std::size_t kEntries = kStandardCount + kOwnCount;
  static constexpr unsigned char Tag(std::uint32_t hash) {
    return static_cast<unsigned char>(hash >> 24 | 1);
  }

  constexpr WordTable() {
    std::size_t at = 0;
    for (std::size_t k = 0; k < kEntries; ++k) {
      std::string_view name = EntryAt(k).name;
      offsets[k] = static_cast<std::uint32_t>(at);
      lengths[k] = static_cast<unsigned char>(name.size());
      for (char c : name) text[at++] = c;
    }
    for (std::size_t k = 0; k < kEntries; ++k) Add(k);
  }
  constexpr std::string_view NameOf(std::size_t k) const {
    return std::string_view(text + offsets[k], lengths[k]);
  }
  constexpr void Add(std::size_t k) {
    std::string_view name = NameOf(k);
    std::uint32_t hash = WordHash(name);
    std::size_t slot = hash & (kSlots - 1);
    while (tags[slot] != 0 && NameOf(entries[slot]) != name) slot = (slot + 1) & (kSlots - 1);
    if (tags[slot] == 0) {
      ++used;
      tags[slot] = Tag(hash);
      entries[slot] = static_cast<std::uint16_t>(k);
    }
    bits[slot] = static_cast<unsigned char>(bits[slot] | EntryAt(k).bits);
  }
  constexpr unsigned Find(std::string_view w, std::uint32_t hash) const {
    unsigned char tag = Tag(hash);
    for (std::size_t slot = hash & (kSlots - 1); tags[slot] != 0;
         slot = (slot + 1) & (kSlots - 1)) {
      if (tags[slot] == tag && NameOf(entries[slot]) == w) return bits[slot];
    }
    return 0;
  }

  char text[TotalLength()] = {};
  std::uint32_t offsets[kEntries] = {};
  unsigned char lengths[kEntries] = {};
  unsigned char tags[kSlots] = {};
  unsigned char bits[kSlots] = {};
  std::uint16_t entries[kSlots] = {};
  std::size_t used = 0;
};

constexpr WordTable kWords;

// The table stays at most half full, so that a word not in it meets an empty slot soon.
static_assert(kWords.used * 2 <= WordTable::kSlots, "the word table needs more slots");
static_assert(WordTable::kEntries < 65536, "an entry's number fits a slot");
static_assert(kWords.Find("xor_eq", WordHash("xor_eq")) == kKeyword &&
                  kWords.Find("final", WordHash("final")) == 0,
              "a keyword carries kKeyword, and a word with a meaning in some places only does not");
static_assert((kWords.Find("NULL", WordHash("NULL")) & kRenames) &&
                  !(kWords.Find("assert", WordHash("assert")) & kRenames),
              "an object-like macro renames an argument, and a function-like one does not");

// The filter in front of the table: a bit for each value of the top bits of a listed word's key.
constexpr std::array<std::uint64_t, word_filter::kBits / 64> MakeFilter() {
  std::array<std::uint64_t, word_filter::kBits / 64> filter = {};
  for (std::size_t k = 0; k < WordTable::kEntries; ++k) {
    std::size_t bit = word_filter::BitOf(WordKey(EntryAt(k).name));
    filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  return filter;
}

}  // namespace

constexpr std::array<std::uint64_t, word_filter::kBits / 64> word_filter::kListed = MakeFilter();

unsigned WordBits(std::string_view w) { return WordBits(w, WordKey(w)); }
unsigned ListedWordBits(std::string_view w) { return kWords.Find(w, WordHash(w)); }

}  // namespace hubgen
