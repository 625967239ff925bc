#ifndef HUBGEN_READER_CHANNEL_TABLE_H_
#define HUBGEN_READER_CHANNEL_TABLE_H_

#include <cstdint>
#include <string_view>

#include "messages/fatal.h"
#include "reader/limits.h"
#include "reader/list_lexer.h"
#include "reader/parse_support.h"

namespace hubgen {

class SpecReader;

// One parsed declaration. Each field is a NUL-terminated text in heap storage of its own, taken
// from the table's store.
struct ChannelRecord {
  char* returnType = nullptr;
  char* name = nullptr;
  char* parameterText = nullptr;
  char* callArguments = nullptr;
  char* defaultReturn = nullptr;
  char* braceValue = nullptr;
};

// One parameter of the newest declaration, as the parser divided its list: a comma inside a
// nested group divides none. The views point into the reader's buffer, valid until the next
// ParseChannel.
struct Parameter {
  // From after the '(' or ',' that opens it to before the ',' or ')' that ends it.
  std::string_view text;
  // The identifier that ends it, before blanks: the name the hub passes on; may be empty.
  std::string_view name;
  // The identifier before its first '=' outside nested groups, its default value; `name`
  // itself, the same view, where it has none. Empty where no identifier stands before the '=':
  // then it begins at the character that does, as NameBefore gives it.
  std::string_view declared;
};

// A '=' stands in the parameter outside nested groups.
inline bool HasDefault(const Parameter& p) { return p.declared.data() != p.name.data(); }

// What the parser saw of the newest declaration's parameter list, for the checks that follow
// it: the list is read once, and nothing divides its text again.
struct ParameterFacts {
  // One more than the names a list may give: the parser records a parameter before the name
  // that ends it meets the limit.
  Parameter items[kMaxArguments + 1];
  std::int16_t count;
  // The names the list passes on, as the hub's call arguments hold them: 0 for "()" and
  // "(void)".
  std::int16_t passedCount;
  // Each parameter's '<' less its '>', outside nested groups: where the count from the start of
  // a C++ parameter is above 0 at a comma, that comma is inside < > and divides no C++
  // parameter. (An array of its own, so that a Parameter stays three views: 48 bytes, which a
  // shift indexes, as measured dearer the other way.)
  std::int16_t angles[kMaxArguments + 1];
  // A NUL byte stands anywhere from the list's '(' to its ')', nested groups included.
  bool holdsNul;
  // So does a byte no compiler reads: a control character but the blanks of C++ source, or
  // one that is no part of a UTF-8 sequence.
  bool holdsUnreadableByte;
  // A character outside ASCII stands in it.
  bool holdsNonAscii;
  // So does a character that only a compiler's reading reads right: a quote, '/', '?', '\\',
  // '@' or '`' (kLexical), or one outside ASCII. Only then does `tokens` hold the list's
  // tokens: without them, a list holds names, numbers and punctuators alone, and nothing that
  // the checks of its tokens look for.
  bool lexed;
  // The list in the reader's buffer, from its '(' to its ')', the same bytes as the record's
  // parameterText as far as that goes: where a rule's note points into it.
  std::string_view list;
  // Counting '(' up and ')' down from the list's '(' on, the count first comes back to 0 at
  // the ')' where the parser ended the list.
  bool balanced;
  // "&&" stands outside the nested groups.
  bool rvalueReference;
  // In some parameter, counting '<' up and '>' down outside nested groups, the count went below
  // 0 or is not 0 at its end.
  bool anglesUnpaired;
  // The list's tokens as a compiler reads them, from its '(' to its ')', where `lexed`: no
  // token and no mark otherwise.
  ListTokens tokens;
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
  // Where each record's name stands in the file, for the notes that point back at it.
  Position namePositions[kMaxChannels];
  // The storage of the records' texts.
  TextStore texts;
  // The parameter list of the newest record, as ParseChannel read it.
  ParameterFacts parameters;
};

}  // namespace hubgen

#endif  // HUBGEN_READER_CHANNEL_TABLE_H_
