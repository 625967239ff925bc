#ifndef HUBGEN_SPEC_CHANNEL_TABLE_H_
#define HUBGEN_SPEC_CHANNEL_TABLE_H_

#include <cstdint>

#include "spec/limits.h"

namespace hubgen {

class SpecReader;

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
};

}  // namespace hubgen

#endif  // HUBGEN_SPEC_CHANNEL_TABLE_H_
