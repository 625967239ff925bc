#include "rules/declaration_rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "reader/channel_table.h"
#include "reader/char_class.h"
#include "reader/limits.h"
#include "reader/list_lexer.h"
#include "rules/default_value.h"
#include "rules/reserved_words.h"

namespace hubgen {
namespace {

// The words that make a name before them a type rather than an argument name: "const Point".
constexpr std::string_view kQualifiers[] = {"const", "volatile", "struct",  "class",
                                            "enum",  "union",    "typename"};

// The words that end a type, so that the word before a default value is no name: "unsigned
// int", "int const".
constexpr std::string_view kTypeEndings[] = {
    "int",  "long",    "short",   "char",     "signed",   "unsigned", "float", "double",  "bool",
    "void", "wchar_t", "char8_t", "char16_t", "char32_t", "auto",     "const", "volatile"};

template <typename Words>
bool IsOneOf(std::string_view word, const Words& words) {
  for (std::string_view w : words) {
    if (w == word) return true;
  }
  return false;
}

// The first letter of a qualifier.
constexpr bool IsQualifierStart(char c) { return char_class::Has(c, char_class::kQualifierStart); }
constexpr bool EveryQualifierStarts() {
  for (std::string_view q : kQualifiers) {
    if (!IsQualifierStart(q[0])) return false;
  }
  return true;
}
static_assert(EveryQualifierStarts(), "a qualifier begins with a letter IsQualifierStart knows");

// A character a type may end in before a name: a blank, '*', '&' or '>'.
inline bool IsTypeEnd(char c) { return char_class::Has(c, char_class::kTypeEnd); }

const ChannelRecord& Newest(const Declaration& d) { return d.table.records[d.table.count - 1]; }
const ParameterFacts& Parameters(const Declaration& d) { return d.table.parameters; }

// The part of `text`, a parameter's, before `name`, a word inside it.
std::string_view TextBefore(std::string_view text, std::string_view name) {
  return std::string_view(text.data(), static_cast<std::size_t>(name.data() - text.data()));
}

// True when `text` holds nothing but blanks and qualifier words.
bool OnlyQualifiers(std::string_view text) {
  for (std::size_t i = 0, n = text.size();;) {
    while (i < n && IsSourceBlank(text[i])) ++i;
    if (i == n) return true;
    if (!IsQualifierStart(text[i])) return false;
    std::size_t end = i + 1;
    while (end < n && !IsSourceBlank(text[end])) ++end;
    if (!IsOneOf(text.substr(i, end - i), kQualifiers)) return false;
    i = end;
  }
}

// True when a type stands in `before`, the text before a name: more than blanks and qualifier
// words, and ending where a name may begin, in a blank, '*', '&' or '>'.
inline bool IsTypeBefore(std::string_view before) {
  if (before.empty() || !IsTypeEnd(before.back())) return false;
  // Most types begin with a word that is no qualifier: the first letter tells.
  std::size_t first = 0;
  while (first < before.size() && IsSourceBlank(before[first])) ++first;
  if (first < before.size() && !IsQualifierStart(before[first])) {
    return true;
  }
  return !OnlyQualifiers(before.substr(first));
}

// `text` without the blanks at either end.
std::string_view StripBlanks(std::string_view text) {
  while (!text.empty() && IsSourceBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSourceBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The text between the parentheses of a parameter list, without the blanks at either end.
std::string_view InnerText(const char* parameterText) {
  std::string_view inner(parameterText);
  return StripBlanks(inner.substr(1, inner.size() - 2));
}

// Sets `found` to name `name`, a view into a longer text: the line shows it before the text.
bool Found(Finding* found, std::string_view name, int text = 0, const Notes& notes = {}) {
  found->name = name.substr(0, kBufferSize);
  found->text = text;
  found->notes = notes;
  return true;
}

// Finds the first name (empty ones skipped) that an earlier one repeats; `nameOf(i)` gives
// parameter i's name, and d.parameters[i] its WordKey. The filter of key bits spares most pairs a
// comparison: comparing every pair would more than double a run on the largest specification
// (bench/README.md).
template <typename NameOf>
bool FindRepeated(const Declaration& d, int count, NameOf nameOf, Finding* found) {
  const ParameterReading* read = d.parameters;
  // One bit for each value of a key's low bits that a name before has: a name whose bit is
  // clear repeats none of them, and only one whose bit is set is compared with them.
  constexpr unsigned kBits = 1024;
  std::uint64_t keyBits[kBits / 64] = {};
  for (int i = 0; i < count; ++i) {
    std::string_view name = nameOf(i);
    if (name.empty()) continue;
    std::uint64_t& word = keyBits[read[i].key % kBits / 64];
    std::uint64_t bit = std::uint64_t{1} << (read[i].key % 64);
    if (word & bit) {
      for (int j = 0; j < i; ++j) {
        if (nameOf(j) != name) continue;
        // A note at the first of the two, which the reader still holds.
        Note first = d.places.NoteAt(nameOf(j).data(), note::kDeclaredFirst, name.data(),
                                     static_cast<int>(name.size()));
        return Found(found, name, 0, Notes().Add(first));
      }
    }
    word |= bit;
  }
  return false;
}

// Bit n for a name of n characters, the longest sharing bit 63.
std::uint64_t LengthBit(std::size_t n) { return std::uint64_t{1} << std::min<std::size_t>(n, 63); }

// Sets the names no argument of the declaration may take, and their lengths' bits.
void SetReservedArguments(Declaration* d) {
  auto add = [d](std::string_view name) {
    if (name.empty()) return;
    d->reservedArguments[d->reservedCount++] = name;
    d->reservedLengths |= LengthBit(name.size());
  };
  add(kChannelDefsGuard);
  add(d->hub.includeGuard);
  if (!d->hub.passesArguments) return;
  std::string_view channel(Newest(*d).name);
  const MemberName& first = d->hub.members[0];
  char* end = d->member;
  for (std::string_view part : {first.prefix, channel, first.suffix}) {
    end = std::copy(part.begin(), part.end(), end);
  }
  add(channel);
  add(std::string_view(d->member, static_cast<std::size_t>(end - d->member)));
  for (std::string_view local : d->hub.locals) add(local);
}

// True when an argument of this name, whose word bits are `bits`, would mean another thing in
// the hub's code: a macro would replace it, it names an include guard, or the code the hub
// writes for the channel uses it.
inline bool IsReservedArgument(std::string_view name, unsigned bits, const Declaration& d) {
  const std::string_view* end = d.reservedArguments + d.reservedCount;
  return (bits & word::kRenames) || ((d.reservedLengths & LengthBit(name.size())) &&
                                     std::find(d.reservedArguments, end, name) != end);
}

// Whether a default's digits would stand for another value, or none, in "return (TYPE)DIGITS;".
bool IsUnreturnable(std::string_view digits, std::string_view returnType) {
  if (digits.size() > 1 && digits[0] == '0') {
    // An octal literal: the same value only below 8.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.size() > 1 || (digits.size() == 1 && digits[0] >= '8');
  }
  // long has 32 bits on Windows, as int has: a value for it must fit them there too.
  std::string_view largest =
      returnType == "int" || returnType == "long" ? "2147483647" : "9223372036854775807";
  if (digits.size() > largest.size() || (digits.size() == largest.size() && digits > largest)) {
    return true;
  }
  // A float holds integers exactly up to 24 significant bits, a double up to 53.
  int bits = returnType == "float" ? 24 : returnType == "double" ? 53 : 64;
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  while (value != 0 && (value & 1) == 0) value >>= 1;
  return bits < 64 && value >> bits != 0;
}

// The rules, in the README's words. Each is true where the declaration breaks it.

const ListTokens& Tokens(const Declaration& d) { return Parameters(d).tokens; }

// A note at the character `c` of the list, with its code point and name.
Note CharacterNote(const Declaration& d, const char* c) {
  long codePoint = CodePointAt(c);
  Note note = d.places.NoteAt(c, CharacterNoteText(codePoint));
  note.codePoint = codePoint;
  return note;
}

// The code point of a stray token, -1 for one that is no character of UTF-8.
long StrayCodePoint(const ListToken& token) {
  return token.length <= 4 ? CodePointAt(token.begin) : -1;
}

bool HoldsNul(const Declaration& d, Finding*) { return Parameters(d).holdsNul; }

bool HoldsUnreadableByte(const Declaration& d, Finding*) {
  return Parameters(d).holdsUnreadableByte;
}

bool HoldsLineSplice(const Declaration& d, Finding* found) {
  const char* backslash = Tokens(d).marks.splice;
  if (backslash == nullptr) return false;
  const char* text = Tokens(d).marks.spliceBlanks ? note::kSpliceBlanks : note::kSpliceJoins;
  found->notes.Add(d.places.NoteAt(backslash, text));
  return true;
}

bool HoldsBidiControl(const Declaration& d, Finding* found) {
  const char* control = Tokens(d).marks.bidiControl;
  if (control == nullptr) return false;
  found->notes.Add(CharacterNote(d, control));
  return true;
}

bool HoldsTrigraph(const Declaration& d, Finding* found) {
  const char* trigraph = Tokens(d).marks.trigraph;
  if (trigraph == nullptr) return false;
  found->notes.Add(d.places.NoteAt(trigraph, note::kTrigraph, trigraph, 3));
  return true;
}

// The first stray token outside the list's literals of which `wanted` is true.
template <typename Wanted>
const ListToken* FirstStray(const Declaration& d, Wanted wanted) {
  const ListTokens& tokens = Tokens(d);
  for (int i = 0; i < tokens.count; ++i) {
    const ListToken& token = tokens.items[i];
    if (token.kind == TokenKind::kStray && wanted(token)) return &token;
  }
  return nullptr;
}

bool HoldsInvisibleSpace(const Declaration& d, Finding* found) {
  if (!Parameters(d).holdsNonAscii) return false;
  const ListToken* space =
      FirstStray(d, [](const ListToken& token) { return IsInvisibleSpace(StrayCodePoint(token)); });
  if (space == nullptr) return false;
  found->notes.Add(CharacterNote(d, space->begin));
  return true;
}

bool HoldsCharacterOfNoName(const Declaration& d, Finding* found) {
  const ListToken* stray = FirstStray(d, [](const ListToken&) { return true; });
  if (stray == nullptr) return false;
  found->notes.Add(CharacterNote(d, stray->begin));
  return true;
}

bool HoldsOpenLiteral(const Declaration& d, Finding* found) {
  const ListTokens& tokens = Tokens(d);
  for (int i = 0; i < tokens.count; ++i) {
    const ListToken& token = tokens.items[i];
    if (!token.open) continue;
    // Where the line stands on a later line, a note at the quote that opens the literal.
    const char* quote = token.begin;
    while (*quote != '"' && *quote != '\'') ++quote;
    Note note = d.places.NoteAt(quote, note::kLiteralOpens);
    if (note.at.line < d.at.line) found->notes.Add(note);
    return true;
  }
  return false;
}

bool HoldsUnbalancedParentheses(const Declaration& d, Finding*) { return !Parameters(d).balanced; }

bool ReturnsReference(const Declaration& d, Finding*) {
  return std::strchr(Newest(d).returnType, '&') != nullptr;
}

bool ReturnsVoidReference(const Declaration& d, Finding*) {
  return std::strcmp(Newest(d).returnType, "void&") == 0;
}

bool TakesHubName(const Declaration& d, Finding* found) {
  std::string_view name(Newest(d).name);
  const HubDescription& hub = d.hub;
  bool taken = (WordBits(name) & word::kKeyword) || IsOneOf(name, kEveryHubNames) ||
               name == kChannelDefsGuard || name == hub.className || name == hub.objectName ||
               name == hub.includeGuard || IsOneOf(name, hub.otherNames) ||
               IsOneOf(name, hub.locals);
  return taken && Found(found, name);
}

bool TakesHeaderName(const Declaration& d, Finding* found) {
  std::string_view name(Newest(d).name);
  return (WordBits(name) & (word::kDeclared | word::kMacro)) && Found(found, name);
}

bool RepeatsChannelName(const Declaration& d, Finding* found) {
  const char* name = Newest(d).name;
  int first = d.earlier.IndexOf(name);
  if (first < 0) return false;
  // The line points at this declaration; a note at the first one of the name.
  Note note = d.places.NoteAt(d.table.namePositions[first], note::kDeclaredFirst, name,
                              static_cast<int>(std::strlen(name)));
  return Found(found, name, 0, Notes().Add(note));
}

// Where the hub would declare one name twice for this channel and an earlier one, the name to
// report: of the earlier channels in file order, the first that this one's name is a member of
// (this name), or whose name is a member of this one (that name). Null where none clashes. The
// index of earlier names answers it without a walk over them.
const char* ClashingName(const Declaration& d) {
  const ChannelRecord& record = Newest(d);
  std::string_view name(record.name);
  int first = -1;
  const char* report = nullptr;
  auto consider = [&](int index, const char* clashing) {
    if (index >= 0 && (first < 0 || index < first)) {
      first = index;
      report = clashing;
    }
  };
  char built[kBufferSize + kMaxAffixes];
  for (const MemberName& member : d.hub.members) {
    if (member.prefix.empty()) continue;
    std::size_t affixes = member.prefix.size() + member.suffix.size();
    if (name.size() > affixes && name.compare(0, member.prefix.size(), member.prefix) == 0 &&
        name.compare(name.size() - member.suffix.size(), member.suffix.size(), member.suffix) ==
            0) {
      consider(d.earlier.IndexOf(name.substr(member.prefix.size(), name.size() - affixes)),
               record.name);
    }
    std::memcpy(built, member.prefix.data(), member.prefix.size());
    std::memcpy(built + member.prefix.size(), name.data(), name.size());
    std::memcpy(built + member.prefix.size() + name.size(), member.suffix.data(),
                member.suffix.size());
    int index = d.earlier.IndexOf(std::string_view(built, name.size() + affixes));
    if (index >= 0) consider(index, d.table.records[index].name);
  }
  return report;
}

bool ClashesWithMember(const Declaration& d, Finding* found) {
  const char* name = ClashingName(d);
  return name != nullptr && Found(found, name);
}

bool HoldsComment(const Declaration& d, Finding*) { return Tokens(d).marks.comment != nullptr; }

// Whether the `n` characters at `offset` in the list's text, which spell a keyword, stand as a
// word of their own in the declaring part of a parameter: before its default's '=', outside
// the parentheses, brackets and braces nested in it, and outside the list's literals.
bool StandsInDeclarator(const Declaration& d, std::size_t offset, std::size_t n) {
  const ParameterFacts& parameters = Parameters(d);
  const char* at = parameters.list.data() + offset;
  if (parameters.lexed) {
    // A name of exactly these characters: no literal, and no longer name.
    const ListTokens& tokens = parameters.tokens;
    bool token = false;
    for (int i = 0; i < tokens.count && tokens.items[i].begin <= at; ++i) {
      const ListToken& t = tokens.items[i];
      token = t.begin == at && t.kind == TokenKind::kName && t.length == static_cast<int>(n);
    }
    if (!token) return false;
  } else if (IsIdentifierChar(at[-1]) || IsIdentifierChar(at[n])) {
    return false;
  }
  for (int i = 0; i < parameters.count; ++i) {
    std::string_view text = parameters.items[i].text;
    if (at < text.data() || at >= text.data() + text.size()) continue;
    int depth = 0;
    for (const char* c = text.data(); c < at; ++c) {
      if (*c == '(' || *c == '[' || *c == '{') ++depth;
      if (*c == ')' || *c == ']' || *c == '}') --depth;
      if (*c == '=' && depth == 0) return false;
    }
    return depth == 0;
  }
  return false;
}

bool DeclaresVirtualTemplate(const Declaration& d, Finding* found) {
  const char* list = Newest(d).parameterText;
  std::string_view bytes = Parameters(d).list;
  for (const char* word : {"auto", "this"}) {
    // A list without the word's rarest letter, 'u' or 'h', holds no such word: one search of
    // its known length rules most lists out.
    if (std::memchr(bytes.data(), word[1], bytes.size()) == nullptr) continue;
    for (const char* hit = std::strstr(list, word); hit != nullptr;
         hit = std::strstr(hit + 1, word)) {
      std::size_t offset = static_cast<std::size_t>(hit - list);
      if (!StandsInDeclarator(d, offset, 4)) continue;
      const char* at = Parameters(d).list.data() + offset;
      const char* text = word[0] == 'a' ? note::kAutoParameter : note::kThisParameter;
      found->notes.Add(d.places.NoteAt(at, text, at, 4));
      return true;
    }
  }
  return false;
}

bool HoldsDefault(const Declaration& d, Finding*) {
  return std::strchr(Newest(d).parameterText, '=') != nullptr;
}

bool HoldsRvalueReference(const Declaration& d, Finding*) { return Parameters(d).rvalueReference; }

bool DividesTemplate(const Declaration& d, Finding*) { return Parameters(d).anglesUnpaired; }

bool PassesNothing(const Declaration& d, Finding*) {
  if (Parameters(d).passedCount > 0) return false;
  std::string_view inner = InnerText(Newest(d).parameterText);
  return !inner.empty() && inner != "void";
}

bool PassesInvalidName(const Declaration& d, Finding*) {
  if (Parameters(d).passedCount == 0) return false;
  const ParameterFacts& parameters = Parameters(d);
  for (int i = 0; i < parameters.count; ++i) {
    const Parameter& p = parameters.items[i];
    bool invalid = p.name.empty() || !IsIdentifierStart(p.name.front()) ||
                   (d.parameters[i].bits & word::kKeyword) ||
                   !IsTypeBefore(TextBefore(p.text, p.name));
    if (invalid) return true;
  }
  return false;
}
// The name a parameter declares, as the roster hub's interface class reads it: the word before
// its default value, or at its end, where a type stands before it; empty where it declares
// none, as in "(unsigned int)" or "(std::string)". Right after '*', '&' or '>' a word is the
// name whatever it is, "const" and "volatile" aside: "(char *char8_t)" declares char8_t. So is
// char8_t after a type, a name before C++20 and a type since: "(int char8_t)".
// `text` is the whole parameter, `name` the word and `bits` its word bits.
inline std::string_view DeclaredName(std::string_view text, std::string_view name, unsigned bits) {
  if (name.empty()) return {};
  std::string_view before = TextBefore(text, name);
  // Every word that ends a type is a keyword.
  if ((bits & word::kKeyword) && IsOneOf(name, kTypeEndings) &&
      !(name == "char8_t" && IsTypeBefore(before))) {
    std::string_view type = StripBlanks(before);
    char last = type.empty() ? ' ' : type.back();
    bool afterDeclarator = last == '*' || last == '&' || last == '>';
    if (!afterDeclarator || name == "const" || name == "volatile") return {};
  }
  return IsTypeBefore(before) ? name : std::string_view();
}

// The identifier a parameter declares before its default value or at its end, as C++ reads it:
// `declared` as the parser took it, which the reader's blanks end, or where the parser found
// none, the identifier before the vertical tabs and form feeds, blanks of C++ source, that
// stand at the character it begins at.
inline std::string_view SourceDeclared(const Parameter& p) {
  if (!p.declared.empty()) return p.declared;
  const char* begin = p.text.data();
  const char* end = p.declared.data() + 1;
  if (end <= begin || end > begin + p.text.size()) return p.declared;
  while (end > begin && IsSourceBlank(end[-1])) --end;
  const char* first = end;
  while (first > begin && IsIdentifierChar(first[-1])) --first;
  return std::string_view(first, static_cast<std::size_t>(end - first));
}

// Whether the '=' of `p`'s default value stands right after '*', '&' or '>', so that C++ reads
// the two as one operator: "*=", "&=", ">=", ">>=". "&&=" is "&&" and "=", the default of an
// rvalue reference. Where no name stands before the '=', the parser's `declared` is an empty
// view at the last character before it that is no blank.
inline bool JoinsOperator(const Parameter& p) {
  if (!p.declared.empty()) return false;
  const char* last = p.declared.data();
  if (last[1] != '=') return false;
  if (*last == '*' || *last == '>') return true;
  int ampersands = 0;
  for (const char* c = last; c >= p.text.data() && *c == '&'; --c) ++ampersands;
  return ampersands % 2 != 0;
}

// Reads the parser's parameters as they stand, for a hub that passes their names on.
void ReadPassedNames(Declaration* d) {
  const ParameterFacts& parameters = Parameters(*d);
  for (int i = 0; i < parameters.count; ++i) {
    const Parameter& p = parameters.items[i];
    ParameterReading& read = d->parameters[i];
    read.text = p.text;
    read.name = p.name;
    read.key = WordKey(p.name);
    read.bits = WordBits(p.name, read.key);
    read.hasDefault = HasDefault(p);
    read.defaultJoinsOperator = false;
  }
  d->count = parameters.count;
}

// Joins the parser's parameters into those C++ reads, where a comma inside < > divides none,
// and works out the name each declares and whether it has a default value, for a hub that
// declares them as written.
void ReadDeclaredNames(Declaration* d) {
  const ParameterFacts& parameters = Parameters(*d);
  const Parameter* items = parameters.items;
  const int count = parameters.count;
  int k = 0;
  for (int first = 0; first < count; ++k) {
    // A comma where more '<' than '>' stand since the C++ parameter began divides it not; only
    // a list with unpaired angle brackets in some parameter has such a comma.
    int last = first;
    if (parameters.anglesUnpaired) {
      for (int open = parameters.angles[first]; open > 0 && last + 1 < count;) {
        open += parameters.angles[++last];
      }
    }
    // The name before the first default value, or at the end.
    int named = first;
    std::string_view text = items[first].text;
    if (last != first) {
      while (named < last && !HasDefault(items[named])) ++named;
      const char* begin = text.data();
      text = std::string_view(begin, static_cast<std::size_t>(items[last].text.data() +
                                                              items[last].text.size() - begin));
    }
    const Parameter& p = items[named];
    std::string_view declared = SourceDeclared(p);
    ParameterReading& read = d->parameters[k];
    read.key = WordKey(declared);
    read.bits = WordBits(declared, read.key);
    read.text = text;
    read.name = DeclaredName(text, declared, read.bits);
    read.hasDefault = HasDefault(p);
    read.defaultJoinsOperator = read.hasDefault && JoinsOperator(p);
    d->anyDefault = d->anyDefault || read.hasDefault;
    first = last + 1;
  }
  d->count = k;
}

bool DeclaresReservedName(const Declaration& d, Finding* found) {
  for (int i = 0; i < d.count; ++i) {
    unsigned bits = d.parameters[i].bits;
    std::string_view name = d.parameters[i].name;
    if (name.empty()) continue;
    if (bits & word::kKeyword) return true;
    if (IsReservedArgument(name, bits, d)) return Found(found, name, 1);
  }
  return false;
}

bool PassesReservedName(const Declaration& d, Finding* found) {
  if (Parameters(d).passedCount == 0) return false;
  const ParameterFacts& parameters = Parameters(d);
  for (int i = 0; i < parameters.count; ++i) {
    std::string_view name = parameters.items[i].name;
    if (IsReservedArgument(name, d.parameters[i].bits, d)) return Found(found, name);
  }
  return false;
}

bool PassesNameTwice(const Declaration& d, Finding* found) {
  if (Parameters(d).passedCount == 0) return false;
  const ParameterFacts& parameters = Parameters(d);
  return FindRepeated(
      d, parameters.count, [&](int i) { return parameters.items[i].name; }, found);
}

bool DeclaresNameTwice(const Declaration& d, Finding* found) {
  return FindRepeated(
      d, d.count, [&](int i) { return d.parameters[i].name; }, found);
}

bool ReturnsDefaultOtherwise(const Declaration& d, Finding* found) {
  const ChannelRecord& record = Newest(d);
  if (std::strcmp(record.returnType, "void") == 0) return false;
  if (!IsUnreturnable(record.defaultReturn, record.returnType)) return false;
  int n = std::snprintf(found->built, sizeof found->built, "[%s]", record.defaultReturn);
  return Found(found, std::string_view(found->built, static_cast<std::size_t>(n)));
}

bool PutsDefaultBeforeOthers(const Declaration& d, Finding*) {
  if (!d.anyDefault) return false;
  bool defaulted = false;
  for (int i = 0; i < d.count; ++i) {
    if (defaulted && !d.parameters[i].hasDefault) return true;
    defaulted = defaulted || d.parameters[i].hasDefault;
  }
  return false;
}

bool JoinsDefaultToOperator(const Declaration& d, Finding*) {
  if (!d.anyDefault) return false;
  for (int i = 0; i < d.count; ++i) {
    if (d.parameters[i].defaultJoinsOperator) return true;
  }
  return false;
}

bool GivesLongWideDefault(const Declaration& d, Finding* found) {
  if (!d.anyDefault) return false;
  for (int i = 0; i < d.count; ++i) {
    const ParameterReading& p = d.parameters[i];
    if (!p.hasDefault || p.defaultJoinsOperator) continue;
    // No declarator holds a '=': the first is the default's.
    std::size_t equals = p.text.find('=');
    std::optional<WideType> type = ReadWideType(p.text.substr(0, equals));
    if (!type) continue;
    DefaultFate fate = JudgeDefault(*type, p.text.substr(equals + 1));
    if (fate == DefaultFate::kSame) continue;
    found->text = fate == DefaultFate::kDiffersOnLinux ? 2 : *type == WideType::kWideChar ? 1 : 0;
    return true;
  }
  return false;
}

}  // namespace

bool HoldsFor(Hubs hubs, const HubDescription& hub) {
  switch (hubs) {
    case Hubs::kEvery:
      return true;
    case Hubs::kPassing:
      return hub.passesArguments;
    case Hubs::kDeclaring:
      return !hub.passesArguments;
    case Hubs::kReturningDefault:
      return hub.returnsDefault;
    case Hubs::kReturningValue:
      return !hub.returnsVoid;
  }
  return false;
}

// clang-format off
const Rule kRules[] = {
    {"9",     Hubs::kEvery,            HoldsNul,                 {message::kNulInParameters}},
    {"25",    Hubs::kEvery,            HoldsUnreadableByte,      {message::kUnreadableByte}},
    {"29",    Hubs::kEvery,            HoldsLineSplice,          {message::kLineSplice}},
    {"31",    Hubs::kEvery,            HoldsBidiControl,         {message::kBidiControl}},
    {"32",    Hubs::kEvery,            HoldsTrigraph,            {message::kTrigraph}},
    {"26",    Hubs::kEvery,            HoldsInvisibleSpace,      {message::kInvisibleSpace}},
    {"30",    Hubs::kEvery,            HoldsCharacterOfNoName,   {message::kCharacterOfNoName}},
    {"27",    Hubs::kEvery,            HoldsOpenLiteral,         {message::kOpenLiteral}},
    {"22",    Hubs::kEvery,            HoldsUnbalancedParentheses, {message::kUnbalancedParentheses}},
    {"1",     Hubs::kReturningDefault, ReturnsReference,         {message::kReferenceReturn}},
    {"2",     Hubs::kReturningValue,   ReturnsVoidReference,     {message::kVoidReference}},
    {"3",     Hubs::kEvery,            TakesHubName,             {message::kReservedName}},
    {"15",    Hubs::kEvery,            TakesHeaderName,          {message::kReservedName}},
    {"4",     Hubs::kEvery,            RepeatsChannelName,       {message::kDeclaredTwice}},
    {"16",    Hubs::kEvery,            ClashesWithMember,        {message::kDeclaredTwice}},
    {"21",    Hubs::kEvery,            HoldsComment,             {message::kCommentInParameters}},
    {"33",    Hubs::kEvery,            DeclaresVirtualTemplate,  {message::kVirtualParameter}},
    {"5",     Hubs::kPassing,          HoldsDefault,             {message::kDefaultArgument}},
    {"14",    Hubs::kPassing,          HoldsRvalueReference,     {message::kRvalueReference}},
    {"23",    Hubs::kPassing,          DividesTemplate,          {message::kDividedTemplate}},
    {"6",     Hubs::kPassing,          PassesNothing,            {message::kInvalidArgument}},
    {"7 13",  Hubs::kPassing,          PassesInvalidName,        {message::kInvalidArgument}},
    {"12 18", Hubs::kDeclaring,        DeclaresReservedName,     {message::kInvalidArgument, message::kReservedName}},
    {"10 18", Hubs::kPassing,          PassesReservedName,       {message::kReservedName}},
    {"11",    Hubs::kPassing,          PassesNameTwice,          {message::kDeclaredTwice}},
    {"19",    Hubs::kDeclaring,        DeclaresNameTwice,        {message::kDeclaredTwice}},
    {"17",    Hubs::kReturningDefault, ReturnsDefaultOtherwise,  {message::kUnreturnableDefault}},
    {"20",    Hubs::kDeclaring,        PutsDefaultBeforeOthers,  {message::kDefaultsMustComeLast}},
    {"24",    Hubs::kDeclaring,        GivesLongWideDefault,     {message::kWideLongDefault, message::kWideCharDefault, message::kPlatformDefault}},
    {"28",    Hubs::kDeclaring,        JoinsDefaultToOperator,   {message::kDefaultJoinsOperator}},
};
// clang-format on
const int kRuleCount = static_cast<int>(sizeof kRules / sizeof kRules[0]);
static_assert(sizeof kRules / sizeof kRules[0] <= kMaxRules, "the checker has room for every rule");

void ChannelNames::Add(std::string_view name, int index) {
  lengths_ |= LengthBit(name.size());
  std::size_t slot = WordHash(name) & (kSlots - 1);
  while (!slots_[slot].empty()) slot = (slot + 1) & (kSlots - 1);
  slots_[slot] = name;
  indexes_[slot] = static_cast<std::int16_t>(index);
}

int ChannelNames::IndexOf(std::string_view name) const {
  if (!(lengths_ & LengthBit(name.size()))) return -1;
  for (std::size_t slot = WordHash(name) & (kSlots - 1); !slots_[slot].empty();
       slot = (slot + 1) & (kSlots - 1)) {
    if (slots_[slot] == name) return indexes_[slot];
  }
  return -1;
}

DeclarationChecker::DeclarationChecker(const HubDescription& hub) : hub_(hub) {
  for (const Rule& rule : kRules) {
    if (HoldsFor(rule.hubs, hub)) holding_[holdingCount_++] = &rule;
  }
}

void DeclarationChecker::Check(const ChannelTable& table, const NotePlaces& places) {
  for (; indexed_ < table.count - 1; ++indexed_) {
    earlier_.Add(table.records[indexed_].name, indexed_);
  }
  Declaration d(table, earlier_, hub_, places, places.Here());
  if (hub_.passesArguments) {
    ReadPassedNames(&d);
  } else {
    ReadDeclaredNames(&d);
  }
  SetReservedArguments(&d);
  for (int r = 0; r < holdingCount_; ++r) {
    const Rule& rule = *holding_[r];
    if (!rule.check(d, &found_)) continue;
    // The line gives the rule's own text: after the name, where the check names one.
    const char* text = rule.texts[found_.text];
    if (found_.name.empty()) SyntaxErrorAt(d.at, text, found_.notes);
    char name[kBufferSize + 3];
    std::memcpy(name, found_.name.data(), found_.name.size());
    name[found_.name.size()] = '\0';
    NameErrorAt(d.at, name, text, found_.notes);
  }
}

}  // namespace hubgen
