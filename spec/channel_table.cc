#include "spec/channel_table.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "spec/fatal.h"
#include "spec/parse_support.h"
#include "spec/spec_reader.h"

namespace hubgen {

// The two optional clauses after the parameter list differ only in their characters, their
// messages and the text they give when absent.
struct ChannelTable::NumberClause {
  char open;
  char close;
  const char* emptyText;
  const char* expectedText;
  const char* absentText;
};

namespace {

constexpr ChannelTable::NumberClause kDefaultReturnClause = {'[', ']', message::kEmptyBracket,
                                                             message::kExpectedBracket, "0"};
constexpr ChannelTable::NumberClause kBraceValueClause = {'{', '}', message::kEmptyBrace,
                                                          message::kExpectedBrace, "10"};

}  // namespace

const char* ChannelTable::NextTokenOrFail(std::int16_t* length) {
  const char* token = reader->NextToken(length);
  if (token == nullptr) SyntaxError(message::kUnexpectedEnd);
  return token;
}

const char* ChannelTable::NextNumberOrFail(std::int16_t* length) {
  const char* digits = reader->NextNumber(length);
  if (digits == nullptr) SyntaxError(message::kUnexpectedEnd);
  return digits;
}

void ChannelTable::SyntaxError(const char* message) { SyntaxErrorAt(reader->Here(), message); }

void ChannelTable::BuildCallArguments(const ArgumentList& arguments) {
  std::size_t size = 3;  // the parentheses and the terminator
  for (int i = 0; i < arguments.count; ++i) size += arguments.entries[i].length + 2;
  char* text = AllocateText(size);
  char* end = text;
  *end++ = '(';
  for (int i = 0; i < arguments.count; ++i) {
    if (i > 0) end = CopyBytes(end, ", ", 2);
    end = CopyBytes(end, arguments.entries[i].text, arguments.entries[i].length);
  }
  *end++ = ')';
  *end = '\0';
  current->callArguments = text;
}

// declaration: [type ['&' | '*']] name '(' parameters ')' ['[' digits ']'] ['{' digits '}'] ';'
int ChannelTable::ParseChannel(SpecReader* specReader) {
  reader = specReader;
  reader->Reset();
  std::int16_t length = 0;
  const char* token = reader->NextToken(&length);
  if (token == nullptr) {
    // Only blanks may follow the last declaration: a word there is one cut off by the end.
    if (reader->ReadOnlyBlanks()) return 0;
    SyntaxError(message::kUnexpectedEnd);
  }
  if (count >= kMaxChannels) ExecutionError(message::kTooManyChannels);
  current = &records[count];

  ParseTypeAndName(token, length);
  ParseParameters();
  token = NextTokenOrFail(&length);
  token = ParseNumberClause(token, kDefaultReturnClause, &current->defaultReturn);
  token = ParseNumberClause(token, kBraceValueClause, &current->braceValue);
  if (*token != ';') SyntaxError(message::kExpectedSemicolon);
  ++count;
  return 1;
}

// type and name: keyword ['&' | '*'] name, or a name alone, which returns void
void ChannelTable::ParseTypeAndName(const char* first, std::int16_t length) {
  DupText(&current->returnType, first, length, 1);
  if (!IsTypeKeyword(current->returnType)) {
    if (!IsIdentifierStart(*first)) SyntaxError(message::kNoFunctionName);
    current->name = current->returnType;
    current->returnType = nullptr;
    DupText(&current->returnType, "void", 4);
    return;
  }
  const char* token = NextTokenOrFail(&length);
  if (*token == '&' || *token == '*') {
    AppendChar(current->returnType, *token);
    token = NextTokenOrFail(&length);
  }
  if (!IsIdentifierStart(*token)) SyntaxError(message::kNoFunctionName);
  DupText(&current->name, token, length);
}

// parameters: '(' [parameter {',' parameter}] ')', where each name ends its parameter and a
// sole parameter may have none
void ChannelTable::ParseParameters() {
  std::int16_t length = 0;
  const char* open = NextTokenOrFail(&length);
  if (*open != '(') SyntaxError(message::kExpectedOpen);
  ArgumentList arguments;
  arguments.reader = reader;
  arguments.count = 0;
  const char* token = NextTokenOrFail(&length);
  for (;;) {
    while (*token != ')' && *token != ',') token = NextTokenOrFail(&length);
    if (*token == ')') break;
    std::int16_t nameLength = 0;
    const char* name = reader->NameBefore(&nameLength);
    if (nameLength == 0) SyntaxError(message::kInvalidArgument);
    arguments.AddArgument(name, nameLength);
    token = NextTokenOrFail(&length);
  }
  const char* close = token;
  std::int16_t nameLength = 0;
  const char* name = reader->NameBefore(&nameLength);
  ClearVoidName(name, &nameLength);
  if (nameLength != 0) {
    arguments.AddArgument(name, nameLength);
  } else if (arguments.count > 0) {
    SyntaxError(message::kInvalidArgument);
  }
  DupText(&current->parameterText, open, static_cast<int>(close - open) + 1);
  BuildCallArguments(arguments);
}

// number clause: open digits close, or nothing; returns the token after it
const char* ChannelTable::ParseNumberClause(const char* token, const NumberClause& clause,
                                            char** field) {
  if (*token != clause.open) {
    DupText(field, clause.absentText, static_cast<int>(std::strlen(clause.absentText)));
    return token;
  }
  std::int16_t length = 0;
  const char* digits = NextNumberOrFail(&length);
  if (length == 0) SyntaxError(clause.emptyText);
  DupText(field, digits, length);
  if (*NextTokenOrFail(&length) != clause.close) SyntaxError(clause.expectedText);
  return NextTokenOrFail(&length);
}

void ChannelTable::Release() {
  for (ChannelRecord& record : records) {
    for (char** field : {&record.returnType, &record.name, &record.parameterText,
                         &record.callArguments, &record.defaultReturn, &record.braceValue}) {
      std::free(*field);
      *field = nullptr;
    }
  }
}

}  // namespace hubgen
