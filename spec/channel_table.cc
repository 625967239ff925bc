#include "spec/channel_table.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "spec/fatal.h"
#include "spec/spec_reader.h"

namespace hubgen {
namespace {

// The fixed texts of the syntax error line.
constexpr char kUnexpectedEnd[] = "Unexpected end-of-file";
constexpr char kNoFunctionName[] = "Can't find function name.";
constexpr char kExpectedOpen[] = "Expected '('.";
constexpr char kInvalidArgument[] = "Invalid argument name.";
constexpr char kEmptyBracket[] = "[] has no argument";
constexpr char kExpectedBracket[] = "Expected ]";
constexpr char kEmptyBrace[] = "{} has no argument";
constexpr char kExpectedBrace[] = "Expected }";
constexpr char kExpectedSemicolon[] = "Expected ;";

char* AllocateText(std::size_t size) {
  char* text = static_cast<char*>(std::malloc(size));
  if (text == nullptr) Fatal("*** Execution error: Dynamic memory capacity exceeded. ***\n");
  return text;
}

}  // namespace

void DupText(char** field, const char* source, int n, int spare) {
  std::size_t length = n > 0 ? n : 0;
  if (const void* nul = std::memchr(source, '\0', length)) {
    length = static_cast<const char*>(nul) - source;
  }
  *field = AllocateText(length + spare + 1);
  std::memcpy(*field, source, length);
  (*field)[length] = '\0';
}

void AppendChar(char* text, char c) {
  std::size_t end = std::strlen(text);
  text[end] = c;
  text[end + 1] = '\0';
}

int IsTypeKeyword(const char* text) {
  for (const char* keyword : {"int", "long", "float", "double", "void"}) {
    if (std::strcmp(text, keyword) == 0) return 1;
  }
  return 0;
}

void ClearVoidName(const char* name, std::int16_t* length) {
  if (*length == 4 && std::memcmp(name, "void", 4) == 0) *length = 0;
}

char* CopyBytes(char* destination, const char* source, int n) {
  if (n <= 0) return destination;
  std::memcpy(destination, source, n);
  return destination + n;
}

void ArgumentList::AddArgument(const char* text, std::int16_t length) {
  if (count >= kMaxArguments) {
    Fatal("*** Execution error: (%d:%d)  Too many arguments.***\n", reader->line, reader->column);
  }
  entries[count].text = text;
  entries[count].length = length;
  ++count;
}

const char* ChannelTable::NextTokenOrFail(std::int16_t* length) {
  const char* token = reader->NextToken(length);
  if (token == nullptr) SyntaxError(kUnexpectedEnd);
  return token;
}

const char* ChannelTable::NextNumberOrFail(std::int16_t* length) {
  const char* digits = reader->NextNumber(length);
  if (digits == nullptr) SyntaxError(kUnexpectedEnd);
  return digits;
}

void ChannelTable::SyntaxError(const char* message) {
  Fatal("*** Syntax error: (%d:%d) %s. ***\n", reader->line, reader->column, message);
}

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
  if (token == nullptr) return 0;
  if (count >= kMaxChannels) {
    Fatal("*** Execution error: Maximum number of channels exceeded. ***\n");
  }
  current = &records[count];

  // return type and name: a keyword may take one '&' or '*'; any other first word is the name
  DupText(&current->returnType, token, length, 1);
  if (IsTypeKeyword(current->returnType)) {
    token = NextTokenOrFail(&length);
    if (*token == '&' || *token == '*') {
      AppendChar(current->returnType, *token);
      token = NextTokenOrFail(&length);
    }
    if (!IsIdentifierStart(*token)) SyntaxError(kNoFunctionName);
    DupText(&current->name, token, length);
  } else {
    if (!IsIdentifierStart(*token)) SyntaxError(kNoFunctionName);
    current->name = current->returnType;
    current->returnType = nullptr;
    DupText(&current->returnType, "void", 4);
  }

  // parameter list: '(' parameters separated by ',' ')'; each name ends its parameter
  const char* open = NextTokenOrFail(&length);
  if (*open != '(') SyntaxError(kExpectedOpen);
  ArgumentList arguments;
  arguments.reader = reader;
  arguments.count = 0;
  token = NextTokenOrFail(&length);
  for (;;) {
    while (*token != ')' && *token != ',') token = NextTokenOrFail(&length);
    if (*token == ')') break;
    std::int16_t nameLength = 0;
    const char* name = reader->NameBefore(&nameLength);
    if (nameLength == 0) SyntaxError(kInvalidArgument);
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
    SyntaxError(kInvalidArgument);
  }
  DupText(&current->parameterText, open, static_cast<int>(close - open) + 1);
  BuildCallArguments(arguments);

  // default return: '[' digits ']'
  token = NextTokenOrFail(&length);
  if (*token == '[') {
    const char* digits = NextNumberOrFail(&length);
    if (length == 0) SyntaxError(kEmptyBracket);
    DupText(&current->defaultReturn, digits, length);
    if (*NextTokenOrFail(&length) != ']') SyntaxError(kExpectedBracket);
    token = NextTokenOrFail(&length);
  } else {
    DupText(&current->defaultReturn, "0", 1);
  }

  // brace value: '{' digits '}'
  if (*token == '{') {
    const char* digits = NextNumberOrFail(&length);
    if (length == 0) SyntaxError(kEmptyBrace);
    DupText(&current->braceValue, digits, length);
    if (*NextTokenOrFail(&length) != '}') SyntaxError(kExpectedBrace);
    token = NextTokenOrFail(&length);
  } else {
    DupText(&current->braceValue, "10", 2);
  }

  if (*token != ';') SyntaxError(kExpectedSemicolon);
  ++count;
  return 1;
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
