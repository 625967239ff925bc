#include "driver/declaration_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "spec/channel_table.h"
#include "spec/char_class.h"
#include "spec/limits.h"

namespace hubgen {
namespace {

// The keywords of C++20 and the alternative operator tokens, in alphabetical order, which the
// index by first letter below relies on.
// "final", "override", "import" and "module" are identifiers with a special meaning in some
// places only, and stay allowed.
constexpr std::string_view kCppKeywords[] = {
    "alignas",       "alignof",     "and",
    "and_eq",        "asm",         "auto",
    "bitand",        "bitor",       "bool",
    "break",         "case",        "catch",
    "char",          "char16_t",    "char32_t",
    "char8_t",       "class",       "co_await",
    "co_return",     "co_yield",    "compl",
    "concept",       "const",       "const_cast",
    "consteval",     "constexpr",   "constinit",
    "continue",      "decltype",    "default",
    "delete",        "do",          "double",
    "dynamic_cast",  "else",        "enum",
    "explicit",      "export",      "extern",
    "false",         "float",       "for",
    "friend",        "goto",        "if",
    "inline",        "int",         "long",
    "mutable",       "namespace",   "new",
    "noexcept",      "not",         "not_eq",
    "nullptr",       "operator",    "or",
    "or_eq",         "private",     "protected",
    "public",        "register",    "reinterpret_cast",
    "requires",      "return",      "short",
    "signed",        "sizeof",      "static",
    "static_assert", "static_cast", "struct",
    "switch",        "template",    "this",
    "thread_local",  "throw",       "true",
    "try",           "typedef",     "typeid",
    "typename",      "union",       "unsigned",
    "using",         "virtual",     "void",
    "volatile",      "wchar_t",     "while",
    "xor",           "xor_eq",
};

// For each lowercase letter, the index of the first keyword that begins with it or a later
// letter: every argument name is looked up, so a lookup compares only the few keywords of its
// first letter.
struct LetterIndex {
  constexpr LetterIndex() : first() {
    int k = 0;
    for (int letter = 0; letter <= 26; ++letter) {
      while (k < static_cast<int>(std::size(kCppKeywords)) && kCppKeywords[k][0] - 'a' < letter) {
        ++k;
      }
      first[letter] = static_cast<unsigned char>(k);
    }
  }
  unsigned char first[27];
};
constexpr LetterIndex kByLetter;

// The names that <stdio.h> and <stddef.h> declare in C17, in POSIX and in the GNU C library,
// the names compilers predefine in GNU modes, and "std": a channel of such a name is not a type
// in the hub sources.
constexpr std::string_view kHeaderNames[] = {
    "ptrdiff_t",
    "size_t",
    "max_align_t",
    "nullptr_t",
    "FILE",
    "fpos_t",
    "BUFSIZ",
    "EOF",
    "FOPEN_MAX",
    "FILENAME_MAX",
    "L_tmpnam",
    "SEEK_CUR",
    "SEEK_END",
    "SEEK_SET",
    "TMP_MAX",
    "stderr",
    "stdin",
    "stdout",
    "remove",
    "rename",
    "tmpfile",
    "tmpnam",
    "fclose",
    "fflush",
    "fopen",
    "freopen",
    "setbuf",
    "setvbuf",
    "fprintf",
    "fscanf",
    "printf",
    "scanf",
    "snprintf",
    "sprintf",
    "sscanf",
    "vfprintf",
    "vfscanf",
    "vprintf",
    "vscanf",
    "vsnprintf",
    "vsprintf",
    "vsscanf",
    "fgetc",
    "fgets",
    "fputc",
    "fputs",
    "getc",
    "getchar",
    "putc",
    "putchar",
    "puts",
    "ungetc",
    "fread",
    "fwrite",
    "fgetpos",
    "fseek",
    "fsetpos",
    "ftell",
    "rewind",
    "clearerr",
    "feof",
    "ferror",
    "perror",
    "ctermid",
    "dprintf",
    "fdopen",
    "fileno",
    "flockfile",
    "fmemopen",
    "fseeko",
    "ftello",
    "ftrylockfile",
    "funlockfile",
    "getc_unlocked",
    "getchar_unlocked",
    "getdelim",
    "getline",
    "open_memstream",
    "pclose",
    "popen",
    "putc_unlocked",
    "putchar_unlocked",
    "renameat",
    "tempnam",
    "vdprintf",
    "L_ctermid",
    "P_tmpdir",
    "off_t",
    "ssize_t",
    "va_list",
    "asprintf",
    "vasprintf",
    "fcloseall",
    "fopencookie",
    "cuserid",
    "getw",
    "putw",
    "unix",
    "linux",
    "std",
};

// The macros among them, and NULL: an argument of such a name is replaced by the preprocessor.
constexpr std::string_view kHeaderMacros[] = {
    "NULL",     "BUFSIZ",   "EOF",     "FOPEN_MAX", "FILENAME_MAX", "L_tmpnam", "SEEK_CUR",
    "SEEK_END", "SEEK_SET", "TMP_MAX", "L_ctermid", "P_tmpdir",     "unix",     "linux",
};

// The include guard of CHNNLDEF.H, which every program writes.
constexpr std::string_view kChannelDefsGuard = "_chnnldef_h_";

// The words that make a name before them a type rather than an argument name: "const Point".
constexpr std::string_view kQualifiers[] = {"const", "volatile", "struct",  "class",
                                            "enum",  "union",    "typename"};

template <typename Words>
bool IsOneOf(std::string_view word, const Words& words) {
  for (std::string_view w : words) {
    if (w == word) return true;
  }
  return false;
}

// Blanks of C++ source: the reader's four, and vertical tab and form feed.
bool IsSourceBlank(char c) { return IsBlank(c) || c == '\v' || c == '\f'; }

// The text between the parentheses of a parameter list, without the blanks at either end.
std::string_view InnerText(const char* parameterText) {
  std::string_view inner(parameterText);
  inner = inner.substr(1, inner.size() - 2);
  while (!inner.empty() && IsSourceBlank(inner.front())) inner.remove_prefix(1);
  while (!inner.empty() && IsSourceBlank(inner.back())) inner.remove_suffix(1);
  return inner;
}

// True when `text` holds nothing but blanks and qualifier words.
bool OnlyQualifiers(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (IsSourceBlank(text[i])) {
      ++i;
      continue;
    }
    // Every qualifier begins with one of these letters: most type words end the test here.
    if (std::strchr("cvseut", text[i]) == nullptr) return false;
    std::size_t end = i;
    while (end < text.size() && !IsSourceBlank(text[end])) ++end;
    if (!IsOneOf(text.substr(i, end - i), kQualifiers)) return false;
    i = end;
  }
  return true;
}

// True when `name` is `prefix`, then `channel`, then `suffix`.
bool IsMemberOf(std::string_view name, std::string_view channel, const MemberName& member) {
  std::size_t prefix = member.prefix.size();
  return name.size() == prefix + channel.size() + member.suffix.size() &&
         name.compare(0, prefix, member.prefix) == 0 &&
         name.compare(prefix, channel.size(), channel) == 0 &&
         name.compare(prefix + channel.size(), std::string_view::npos, member.suffix) == 0;
}

Parameter ParameterOf(std::string_view text) {
  std::size_t end = SkipSpacesBack(text.data(), text.data() + text.size()) - text.data();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  std::size_t start = end;
  while (start > 0 && IsIdentifierChar(text[start - 1])) --start;
  return {text, text.substr(0, start), text.substr(start, end - start)};
}

// The index of the last character of the nested group whose '(' is at `open`, as the reader
// steps over it: inner pairs counted, then the blanks after it, and a '(' right after those,
// which opens no group of its own.
std::size_t GroupEnd(std::string_view list, std::size_t open) {
  std::size_t i = open;
  for (int depth = 0; i + 1 < list.size(); ++i) {
    if (list[i] == '(') ++depth;
    if (list[i] == ')' && --depth == 0) break;
  }
  while (i + 2 < list.size() && IsBlank(list[i + 1])) ++i;
  if (i + 2 < list.size() && list[i + 1] == '(') ++i;
  return i;
}

// A name's place in a table of 128: the names of one list are at most 51.
std::size_t Slot(std::string_view name) {
  std::size_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash & 127;
}

}  // namespace

bool Parameter::OnlyWord() const {
  return std::all_of(before.begin(), before.end(), IsSourceBlank);
}

ParameterList::ParameterList(const ChannelRecord& record)
    : text(record.parameterText), named(std::strcmp(record.callArguments, "()") != 0) {
  std::string_view list = text;
  std::size_t start = 1;
  // Each ',' or '(' from the one after '(' on; the text ends in the list's ')'.
  for (const char* at = std::strpbrk(list.data() + 1, ",("); at != nullptr && count < kMaxArguments;
       at = std::strpbrk(at + 1, ",(")) {
    std::size_t i = static_cast<std::size_t>(at - list.data());
    if (*at == '(') {  // a nested group: nothing in it divides the list
      at = list.data() + GroupEnd(list, i);
      continue;
    }
    items[count++] = ParameterOf(list.substr(start, i - start));
    start = i + 1;
  }
  items[count++] = ParameterOf(list.substr(start, list.size() - 1 - start));
}

namespace {

// True when `first` stands in `text` right before one of the characters of `seconds`: '/'
// before "/*" finds "//" and "/*".
bool Holds(const char* text, char first, const char* seconds) {
  for (const char* c = std::strchr(text, first); c != nullptr; c = std::strchr(c + 1, first)) {
    if (c[1] != '\0' && std::strchr(seconds, c[1]) != nullptr) return true;
  }
  return false;
}

// Ends the run with "NAME TEXT" for a name that stands inside a longer text.
[[noreturn]] void RefuseName(Position at, std::string_view name, const char* text) {
  char terminated[kBufferSize + 3];
  std::size_t n = std::min(name.size(), sizeof terminated - 1);
  std::memcpy(terminated, name.data(), n);
  terminated[n] = '\0';
  NameErrorAt(at, terminated, text);
}

// Whether a default's digits would stand for another value, or none, in the hub's code.
bool IsUnreturnable(std::string_view digits, std::string_view returnType) {
  if (digits.size() > 1 && digits[0] == '0') {
    // An octal literal: the same value only below 8.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.size() > 1 || (digits.size() == 1 && digits[0] >= '8');
  }
  std::string_view largest = returnType == "int" ? "2147483647" : "9223372036854775807";
  return digits.size() > largest.size() || (digits.size() == largest.size() && digits > largest);
}

}  // namespace

bool IsCppKeyword(std::string_view word) {
  // Every keyword is two or more characters long and begins and ends with a lowercase letter.
  if (word.size() < 2 || word[0] < 'a' || word[0] > 'z') return false;
  if (word.back() < 'a' || word.back() > 'z') return false;
  int letter = word[0] - 'a';
  for (int k = kByLetter.first[letter]; k < kByLetter.first[letter + 1]; ++k) {
    const std::string_view keyword = kCppKeywords[k];
    // The length and the second letter tell most words apart without a comparison call.
    if (keyword.size() == word.size() && keyword[1] == word[1] && keyword == word) return true;
  }
  return false;
}

void RefuseNulCharacter(const ChannelRecord& record, Position at) {
  // The parameter text is copied up to its first NUL, so only a cut text lacks the ')'.
  std::string_view text(record.parameterText);
  if (text.empty() || text.back() != ')') SyntaxErrorAt(at, message::kNulInParameters);
}

void RefuseReservedName(const ChannelRecord& record,
                        std::initializer_list<std::string_view> reserved, Position at) {
  std::string_view name(record.name);
  bool taken = IsCppKeyword(name) || IsOneOf(name, kHeaderNames) || name == kChannelDefsGuard;
  for (std::string_view word : {"NULL", "Connect", "Disconnect", "ChannelStatus"}) {
    taken = taken || name == word;
  }
  taken = taken || IsOneOf(name, reserved);
  if (taken) NameErrorAt(at, record.name, message::kReservedName);
}

void RefuseRepeatedName(const ChannelRecord& record, const ChannelTable& table, Position at) {
  for (const ChannelRecord* earlier = table.records; earlier != &record; ++earlier) {
    if (std::strcmp(earlier->name, record.name) == 0) {
      NameErrorAt(at, record.name, message::kDeclaredTwice);
    }
  }
}

void RefuseMemberNameClash(const ChannelRecord& record, const ChannelTable& table,
                           std::initializer_list<MemberName> members, Position at) {
  std::string_view name(record.name);
  for (const ChannelRecord* earlier = table.records; earlier != &record; ++earlier) {
    for (const MemberName& member : members) {
      // Every member's prefix is a word of its own: its first letter rules most names out.
      if (name[0] == member.prefix[0] && IsMemberOf(name, earlier->name, member)) {
        NameErrorAt(at, record.name, message::kDeclaredTwice);
      }
      if (earlier->name[0] == member.prefix[0] && IsMemberOf(earlier->name, name, member)) {
        NameErrorAt(at, earlier->name, message::kDeclaredTwice);
      }
    }
  }
}

void RefuseComments(const ChannelRecord& record, Position at) {
  if (Holds(record.parameterText, '/', "/*")) SyntaxErrorAt(at, message::kCommentInParameters);
}

void RefuseDefaultArguments(const ChannelRecord& record, Position at) {
  if (std::strchr(record.parameterText, '=') != nullptr) {
    SyntaxErrorAt(at, message::kDefaultArgument);
  }
}

void RefuseRvalueReferences(const ChannelRecord& record, Position at) {
  if (Holds(record.parameterText, '&', "&")) SyntaxErrorAt(at, message::kRvalueReference);
}

void RefuseUnnamedParameter(const ChannelRecord& record, Position at) {
  if (std::strcmp(record.callArguments, "()") != 0) return;  // the list names its arguments
  std::string_view inner = InnerText(record.parameterText);
  if (!inner.empty() && inner != "void") SyntaxErrorAt(at, message::kInvalidArgument);
}

void RefuseInvalidArgumentNames(const ParameterList& parameters, Position at) {
  if (!parameters.named) return;
  for (int i = 0; i < parameters.count; ++i) {
    const Parameter& p = parameters.items[i];
    bool invalid = p.name.empty() || !IsIdentifierStart(p.name.front()) || IsCppKeyword(p.name) ||
                   OnlyQualifiers(p.before);
    if (!invalid) {
      char c = p.before.back();  // not all blank, so there is one
      invalid = !(IsSourceBlank(c) || c == '*' || c == '&' || c == '>');
    }
    if (invalid) SyntaxErrorAt(at, message::kInvalidArgument);
  }
}

void RefuseReservedArgumentNames(const ChannelRecord& record, const ParameterList& parameters,
                                 std::initializer_list<std::string_view> reserved,
                                 std::initializer_list<MemberName> members, Position at) {
  if (!parameters.named) return;
  std::string_view channel(record.name);
  for (int i = 0; i < parameters.count; ++i) {
    std::string_view name = parameters.items[i].name;
    bool taken =
        IsOneOf(name, kHeaderMacros) || name == kChannelDefsGuard || IsOneOf(name, reserved);
    for (const MemberName& member : members) taken = taken || IsMemberOf(name, channel, member);
    if (taken) RefuseName(at, name, message::kReservedName);
  }
}

void RefuseRepeatedArgumentNames(const ParameterList& parameters, bool skipOnlyWords, Position at) {
  if (!parameters.named) return;
  // The names seen so far, each in the first free slot from the one its hash gives.
  std::string_view seen[128];
  bool used[128] = {};
  for (int i = 0; i < parameters.count; ++i) {
    const Parameter& p = parameters.items[i];
    if (skipOnlyWords && p.OnlyWord()) continue;
    std::size_t slot = Slot(p.name);
    for (; used[slot]; slot = (slot + 1) & 127) {
      if (seen[slot] == p.name) RefuseName(at, p.name, message::kDeclaredTwice);
    }
    used[slot] = true;
    seen[slot] = p.name;
  }
}

void RefuseUnreturnableDefault(const ChannelRecord& record, Position at) {
  if (std::strcmp(record.returnType, "void") == 0) return;
  if (!IsUnreturnable(record.defaultReturn, record.returnType)) return;
  char bracketed[kBufferSize + 3];
  std::snprintf(bracketed, sizeof bracketed, "[%s]", record.defaultReturn);
  NameErrorAt(at, bracketed, message::kUnreturnableDefault);
}

void RefuseDefaultsBeforeOthers(const ParameterList& parameters, Position at) {
  if (parameters.text.find('=') == std::string_view::npos) return;
  bool defaulted = false;
  for (int i = 0; i < parameters.count; ++i) {
    bool hasDefault = parameters.items[i].text.find('=') != std::string_view::npos;
    if (defaulted && !hasDefault) SyntaxErrorAt(at, message::kDefaultsMustComeLast);
    defaulted = defaulted || hasDefault;
  }
}

}  // namespace hubgen
