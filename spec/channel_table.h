#ifndef HUBGEN_SPEC_CHANNEL_TABLE_H_
#define HUBGEN_SPEC_CHANNEL_TABLE_H_

#include <cstdint>

namespace hubgen {

struct SpecReader;

constexpr std::int16_t kMaxChannels = 200;
constexpr std::int16_t kMaxArguments = 50;

// One parsed declaration. Each field is a NUL-terminated text in heap storage of its own.
struct ChannelRecord {
  char* returnType = nullptr;
  char* name = nullptr;
  char* parameterText = nullptr;
  char* callArguments = nullptr;
  char* defaultReturn = nullptr;
  char* braceValue = nullptr;
};

// The argument names of one parameter list, as views into the reader's buffer.
struct ArgumentEntry {
  const char* text;
  std::int16_t length;
};

struct ArgumentList {
  // Stores the next name; fatal when kMaxArguments names are stored already.
  void AddArgument(const char* text, std::int16_t length);

  SpecReader* reader;
  std::int16_t count;
  ArgumentEntry entries[kMaxArguments];
};

// All channels of one specification, in file order. Owns the texts of its records.
struct ChannelTable {
  ChannelTable() = default;
  ChannelTable(const ChannelTable&) = delete;
  ChannelTable& operator=(const ChannelTable&) = delete;
  ~ChannelTable() { Release(); }

  // Reads the next declaration into records[count] and returns 1; returns 0 when only blanks
  // remain. Fatal on any syntax error or limit.
  int ParseChannel(SpecReader* specReader);

  // The reader's next token; fatal "Unexpected end-of-file" at end of input.
  const char* NextTokenOrFail(std::int16_t* length);
  // The reader's next digit run; fatal "Unexpected end-of-file" at end of input.
  const char* NextNumberOrFail(std::int16_t* length);
  // Prints the syntax error line at the reader's position. Never returns.
  [[noreturn]] void SyntaxError(const char* message);
  // Makes `current->callArguments` from the names of `arguments`.
  void BuildCallArguments(const ArgumentList& arguments);

  // Gives back the texts of every record, those of a declaration left unfinished included.
  // The records' texts stay until then: the writers read them after the last parse.
  void Release();

  ChannelRecord* current = nullptr;
  SpecReader* reader = nullptr;
  std::int16_t count = 0;
  ChannelRecord records[kMaxChannels];
};

// Points `*field` at fresh storage holding the first n characters of `source` (fewer when a NUL
// comes first), with room for `spare` characters more. Fatal when no storage can be had.
void DupText(char** field, const char* source, int n, int spare = 0);
// Writes `c` over the terminator of `text` and terminates it again.
void AppendChar(char* text, char c);
// 1 when `text` is one of the five type keywords, in the same case.
int IsTypeKeyword(const char* text);
// Sets `*length` to 0 when the name is "void".
void ClearVoidName(const char* name, std::int16_t* length);
// Copies n characters and returns the position after them; writes no terminator.
char* CopyBytes(char* destination, const char* source, int n);

}  // namespace hubgen

#endif  // HUBGEN_SPEC_CHANNEL_TABLE_H_
