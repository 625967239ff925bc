#ifndef HUBGEN_SPEC_CHANNEL_TABLE_H_
#define HUBGEN_SPEC_CHANNEL_TABLE_H_

#include <cstdint>

namespace hubgen {

struct SpecReader;
struct ArgumentList;

constexpr std::int16_t kMaxChannels = 200;

// One parsed declaration. Each field is a NUL-terminated text in heap storage of its own.
struct ChannelRecord {
  char* returnType = nullptr;
  char* name = nullptr;
  char* parameterText = nullptr;
  char* callArguments = nullptr;
  char* defaultReturn = nullptr;
  char* braceValue = nullptr;
};

// All channels of one specification, in file order. Owns the texts of its records.
struct ChannelTable {
  ChannelTable() = default;
  ChannelTable(const ChannelTable&) = delete;
  ChannelTable& operator=(const ChannelTable&) = delete;
  ~ChannelTable() { Release(); }

  // Reads the next declaration into records[count] and returns 1; returns 0 when only blanks
  // remain. Fatal on any syntax error or limit, and when the file ends inside a declaration.
  int ParseChannel(SpecReader* specReader);

  // Gives back the texts of every record, those of a declaration left unfinished included.
  // The records' texts stay until then: the writers read them after the last parse.
  void Release();

  ChannelRecord* current = nullptr;
  SpecReader* reader = nullptr;
  std::int16_t count = 0;
  ChannelRecord records[kMaxChannels];

  // The characters, messages and absent value of an optional number clause.
  struct NumberClause;

 private:
  // Each parse step reads the tokens of one rule into `current`; fatal on a syntax error.
  void ParseTypeAndName(const char* first, std::int16_t length);
  void ParseParameters();
  const char* ParseNumberClause(const char* token, const NumberClause& clause, char** field);

  // The reader's next token; fatal "Unexpected end-of-file" at end of input.
  const char* NextTokenOrFail(std::int16_t* length);
  // The reader's next digit run; fatal "Unexpected end-of-file" at end of input.
  const char* NextNumberOrFail(std::int16_t* length);
  // Prints the syntax error line at the reader's position. Never returns.
  [[noreturn]] void SyntaxError(const char* message);
  // Makes `current->callArguments` from the names of `arguments`.
  void BuildCallArguments(const ArgumentList& arguments);
};

}  // namespace hubgen

#endif  // HUBGEN_SPEC_CHANNEL_TABLE_H_
