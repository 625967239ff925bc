#include "driver/declaration_rules.h"

#include <cstring>
#include <iterator>

#include "spec/channel_table.h"
#include "spec/spec_reader.h"

namespace hubgen {
namespace {

// The keywords of C++20 and the alternative operator tokens, sorted for the binary search.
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

// Blanks of C++ source: the reader's four, and vertical tab and form feed.
bool IsSourceBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The text between the parentheses of a parameter list, without the blanks at either end.
std::string_view InnerText(const char* parameterText) {
  std::string_view inner(parameterText);
  inner = inner.substr(1, inner.size() - 2);
  while (!inner.empty() && IsSourceBlank(inner.front())) inner.remove_prefix(1);
  while (!inner.empty() && IsSourceBlank(inner.back())) inner.remove_suffix(1);
  return inner;
}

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

// Calls `visit` with each name of a call's argument list, "(a, b)".
template <typename Visit>
void ForEachArgument(const char* callArguments, Visit visit) {
  std::string_view list(callArguments);
  list = list.substr(1, list.size() - 2);
  while (!list.empty()) {
    std::size_t comma = list.find(", ");
    visit(list.substr(0, comma));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 2);
  }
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

const ChannelRecord& NewestRecord(const ChannelTable& table) {
  return table.records[table.count - 1];
}

void RefuseReservedName(const ChannelRecord& record, std::initializer_list<const char*> reserved,
                        Position at) {
  std::string_view name(record.name);
  bool taken = IsCppKeyword(name);
  for (const char* word : {"NULL", "Connect", "Disconnect", "ChannelStatus"}) {
    taken = taken || name == word;
  }
  for (const char* word : reserved) taken = taken || name == word;
  if (taken) NameErrorAt(at, record.name, message::kReservedName);
}

void RefuseRepeatedName(const ChannelTable& table, Position at) {
  const char* name = NewestRecord(table).name;
  for (int i = 0; i + 1 < table.count; ++i) {
    if (std::strcmp(table.records[i].name, name) == 0) {
      NameErrorAt(at, name, message::kDeclaredTwice);
    }
  }
}

void RefuseDefaultArguments(const ChannelRecord& record, Position at) {
  if (std::strchr(record.parameterText, '=') != nullptr) {
    SyntaxErrorAt(at, message::kDefaultArgument);
  }
}

void RefuseUnnamedParameter(const ChannelRecord& record, Position at) {
  if (std::strcmp(record.callArguments, "()") != 0) return;  // the list names its arguments
  std::string_view inner = InnerText(record.parameterText);
  if (!inner.empty() && inner != "void") SyntaxErrorAt(at, message::kInvalidArgument);
}

void RefuseInvalidArgumentNames(const ChannelRecord& record, Position at) {
  ForEachArgument(record.callArguments, [&](std::string_view name) {
    if (!IsIdentifierStart(name.front()) || IsCppKeyword(name)) {
      SyntaxErrorAt(at, message::kInvalidArgument);
    }
  });
}

void RefuseArgumentNamed(const ChannelRecord& record, const char* name, Position at) {
  ForEachArgument(record.callArguments, [&](std::string_view argument) {
    if (argument == name) NameErrorAt(at, name, message::kReservedName);
  });
}

}  // namespace hubgen
