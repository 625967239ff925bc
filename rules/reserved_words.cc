#include "rules/reserved_words.h"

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

// The names the C++ standard headers declare at global scope and the macros they define, as
// rules/measure_std_names.sh measured them with g++.
constexpr Entry kStandardNames[] = {
#include "rules/std_names.inc"
};

// The keywords of C++20 and the alternative operator tokens. "final", "override", "import"
// and "module" are identifiers with a special meaning in some places only, and stay allowed.
// Then the names of <stdio.h> and <stddef.h> in C17, POSIX and the GNU C library, the names
// compilers predefine in GNU modes, and "std", the namespace of every standard header; the
// macros among them rename an argument.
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
    {"P_tmpdir", kMacro | kRenames}, {"unix", kMacro | kRenames},
    {"linux", kMacro | kRenames},
};

constexpr std::uint32_t Hash(std::string_view w) {
  std::uint32_t hash = 2166136261u;
  for (char c : w) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Both lists in one open-addressed table, built by the compiler: a word is looked up with one
// hash and a probe or two, and a name in both lists has the bits of both.
struct WordTable {
  static constexpr std::size_t kSlots = 1 << 14;

  constexpr WordTable() {
    for (const Entry& e : kStandardNames) Add(e);
    for (const Entry& e : kOwnWords) Add(e);
  }
  constexpr void Add(const Entry& e) {
    std::size_t slot = Hash(e.name) & (kSlots - 1);
    while (!names[slot].empty() && names[slot] != e.name) slot = (slot + 1) & (kSlots - 1);
    if (names[slot].empty()) ++used;
    names[slot] = e.name;
    bits[slot] |= e.bits;
  }
  constexpr unsigned Find(std::string_view w) const {
    for (std::size_t slot = Hash(w) & (kSlots - 1); !names[slot].empty();
         slot = (slot + 1) & (kSlots - 1)) {
      if (names[slot] == w) return bits[slot];
    }
    return 0;
  }

  std::string_view names[kSlots] = {};
  unsigned char bits[kSlots] = {};
  std::size_t used = 0;
};

constexpr WordTable kWords;

// The table stays at most half full, so that a word not in it meets an empty slot soon.
static_assert(kWords.used * 2 <= WordTable::kSlots, "the word table needs more slots");
static_assert(kWords.Find("xor_eq") == kKeyword && kWords.Find("final") == 0,
              "every keyword, and only keywords, carries kKeyword");
static_assert((kWords.Find("NULL") & kRenames) && !(kWords.Find("stdin") & kRenames),
              "a macro that expands to its own name renames nothing");

}  // namespace

unsigned WordBits(std::string_view w) { return kWords.Find(w); }

}  // namespace hubgen
