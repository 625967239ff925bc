#include "spec/channel_table.h"

#include <cstddef>
#include <cstring>

#include "spec/char_class.h"
#include "messages/fatal.h"
#include "spec/parse_support.h"
#include "spec/spec_reader.h"

namespace hubgen {

namespace {

// What the reader's operation `Read` returns; fatal "Unexpected end-of-file" at end of input.
template <const char* (SpecReader::*Read)(std::int16_t*)>
const char* ReadOrFail(SpecReader* reader, std::int16_t* length) {
  const char* token = (reader->*Read)(length);
  if (token == nullptr) SyntaxErrorAt(reader->Here(), message::kUnexpectedEnd);
  return token;
}

// The next token, the next one a parameter list stops at, the next digit run.
constexpr auto NextTokenOrFail = &ReadOrFail<&SpecReader::NextToken>;
constexpr auto NextListTokenOrFail = &ReadOrFail<&SpecReader::NextListToken>;
constexpr auto NextNumberOrFail = &ReadOrFail<&SpecReader::NextNumber>;

// Makes `record->callArguments` from the names of `arguments`: written out here first, then
// copied into storage of its own.
void BuildCallArguments(TextStore* texts, ChannelRecord* record, const ArgumentList& arguments) {
  // The names stand apart in the reader's buffer, so they take at most its size; then two
  // characters before each name but the first, and the parentheses.
  char text[kBufferSize + 2 * kMaxArguments + 2];
  char* end = text;
  *end++ = '(';
  for (int i = 0; i < arguments.count; ++i) {
    if (i > 0) end = CopyBytes(end, ", ", 2);
    end = CopyBytes(end, arguments.entries[i].text, arguments.entries[i].length);
  }
  *end++ = ')';
  DupText(texts, &record->callArguments, text, static_cast<int>(end - text));
}

// type and name: keyword ['&' | '*'] name, or a name alone, which returns void
void ParseTypeAndName(SpecReader* reader, TextStore* texts, ChannelRecord* record,
                      const char* first, std::int16_t length) {
  DupText(texts, &record->returnType, first, length, 1);
  if (!IsTypeKeyword(record->returnType)) {
    if (!IsIdentifierStart(*first)) SyntaxErrorAt(reader->Here(), message::kNoFunctionName);
    record->name = record->returnType;
    record->returnType = nullptr;
    DupText(texts, &record->returnType, "void", 4);
    return;
  }
  const char* token = NextTokenOrFail(reader, &length);
  if (*token == '&' || *token == '*') {
    AppendChar(record->returnType, *token);
    token = NextTokenOrFail(reader, &length);
  }
  if (!IsIdentifierStart(*token)) SyntaxErrorAt(reader->Here(), message::kNoFunctionName);
  DupText(texts, &record->name, token, length);
}

// True when, counting '(' up and ')' down from `open`, the count first comes back to 0 at
// `close`. Finds the parentheses with memchr: a list holds few, and blanks pad it. Without a '('
// inside, the list ends at its first ')', which brings the count back to 0.
bool Balanced(const char* open, const char* close) {
  if (std::memchr(open + 1, '(', static_cast<std::size_t>(close - open - 1)) == nullptr) {
    return true;
  }
  const char* end = close + 1;
  int depth = 0;
  for (const char* p = open; p < end; ++p) {
    const char* left = static_cast<const char*>(std::memchr(p, '(', end - p));
    const char* right = static_cast<const char*>(std::memchr(p, ')', end - p));
    if (right == nullptr) return false;
    if (left != nullptr && left < right) {
      p = left;
      ++depth;
    } else {
      p = right;
      if (--depth == 0) return p == close;
    }
  }
  return false;
}

// parameters: '(' [parameter {',' parameter}] ')', where each name ends its parameter and a
// sole parameter may have none
void ParseParameters(SpecReader* reader, TextStore* texts, ChannelRecord* record,
                     ParameterFacts* facts) {
  std::int16_t length = 0;
  const char* open = NextTokenOrFail(reader, &length);
  if (*open != '(') SyntaxErrorAt(reader->Here(), message::kExpectedOpen);
  ArgumentList arguments;
  arguments.reader = reader;
  arguments.count = 0;
  int count = 0;
  bool rvalueReference = false;
  bool anglesUnpaired = false;
  const char* ampersand = nullptr;
  const char* start = open + 1;
  const char* close = nullptr;
  for (;;) {
    // One parameter. Only the tokens that end it matter here, and those that tell the checks of
    // its default value, its angle brackets and an rvalue reference.
    const char* declared = nullptr;
    std::int16_t declaredLength = 0;
    int angles = 0;
    const char* token = NextListTokenOrFail(reader, &length);
    for (; *token != ')' && *token != ','; token = NextListTokenOrFail(reader, &length)) {
      switch (*token) {
        case '=':
          if (declared == nullptr) declared = reader->NameBefore(&declaredLength);
          break;
        case '<':
          ++angles;
          break;
        case '>':
          if (--angles < 0) anglesUnpaired = true;
          break;
        case '&':
          if (ampersand == token - 1) rvalueReference = true;
          ampersand = token;
          break;
      }
    }
    anglesUnpaired = anglesUnpaired || angles != 0;
    std::int16_t nameLength = 0;
    const char* name = reader->NameBefore(&nameLength);
    Parameter& p = facts->items[count++];
    p.text = std::string_view(start, static_cast<std::size_t>(token - start));
    p.name = std::string_view(name, static_cast<std::size_t>(nameLength));
    p.declared = declared == nullptr
                     ? p.name
                     : std::string_view(declared, static_cast<std::size_t>(declaredLength));
    facts->angles[count - 1] = static_cast<std::int16_t>(angles);
    if (*token == ')') {
      ClearVoidName(name, &nameLength);
      if (nameLength != 0) {
        arguments.AddArgument(name, nameLength);
      } else if (arguments.count > 0) {
        SyntaxErrorAt(reader->Here(), message::kInvalidArgument);
      }
      close = token;
      break;
    }
    if (nameLength == 0) SyntaxErrorAt(reader->Here(), message::kInvalidArgument);
    arguments.AddArgument(name, nameLength);
    start = token + 1;
  }
  facts->count = static_cast<std::int16_t>(count);
  facts->rvalueReference = rvalueReference;
  facts->anglesUnpaired = anglesUnpaired;
  std::size_t size = static_cast<std::size_t>(close - open) + 1;
  // The copy stops at a NUL.
  facts->holdsNul = DupText(texts, &record->parameterText, open, static_cast<int>(size)) < size;
  facts->holdsUnreadableByte = HoldsUnreadableByte(open, close + 1);
  facts->balanced = !facts->holdsNul && Balanced(open, close);
  BuildCallArguments(texts, record, arguments);
}

// The two optional clauses after the parameter list differ only in their characters, their
// messages and the text they give when absent.
struct NumberClause {
  char open;
  char close;
  const char* emptyText;
  const char* expectedText;
  const char* absentText;
};

constexpr NumberClause kDefaultReturnClause = {'[', ']', message::kEmptyBracket,
                                               message::kExpectedBracket, "0"};
constexpr NumberClause kBraceValueClause = {'{', '}', message::kEmptyBrace, message::kExpectedBrace,
                                            "10"};

// number clause: open digits close, or nothing; returns the token after it
const char* ParseNumberClause(SpecReader* reader, TextStore* texts, const char* token,
                              const NumberClause& clause, char** field) {
  if (*token != clause.open) {
    DupText(texts, field, clause.absentText, static_cast<int>(std::strlen(clause.absentText)));
    return token;
  }
  std::int16_t length = 0;
  const char* digits = NextNumberOrFail(reader, &length);
  if (length == 0) SyntaxErrorAt(reader->Here(), clause.emptyText);
  DupText(texts, field, digits, length);
  if (*NextTokenOrFail(reader, &length) != clause.close) {
    SyntaxErrorAt(reader->Here(), clause.expectedText);
  }
  return NextTokenOrFail(reader, &length);
}

}  // namespace

// declaration: [type ['&' | '*']] name '(' parameters ')' ['[' digits ']'] ['{' digits '}'] ';'
int ChannelTable::ParseChannel(SpecReader* specReader) {
  reader = specReader;
  reader->Reset();
  std::int16_t length = 0;
  const char* token = reader->NextToken(&length);
  if (token == nullptr) {
    // Only blanks may follow the last declaration: a word there is one cut off by the end.
    if (reader->ReadOnlyBlanks()) return 0;
    SyntaxErrorAt(reader->Here(), message::kUnexpectedEnd);
  }
  if (count >= kMaxChannels) ExecutionError(message::kTooManyChannels);
  current = &records[count];

  ParseTypeAndName(reader, &texts, current, token, length);
  ParseParameters(reader, &texts, current, &parameters);
  token = NextTokenOrFail(reader, &length);
  token = ParseNumberClause(reader, &texts, token, kDefaultReturnClause, &current->defaultReturn);
  token = ParseNumberClause(reader, &texts, token, kBraceValueClause, &current->braceValue);
  if (*token != ';') SyntaxErrorAt(reader->Here(), message::kExpectedSemicolon);
  ++count;
  return 1;
}

void ChannelTable::Release() {
  for (ChannelRecord& record : records) record = ChannelRecord();
  texts.Release();
}

}  // namespace hubgen
