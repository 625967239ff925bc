#ifndef HUBGEN_DRIVER_DECLARATION_RULES_H_
#define HUBGEN_DRIVER_DECLARATION_RULES_H_

// The checks a program's profile makes of each declaration as soon as it is parsed, so that a
// declaration its hub could never compile, or would pass a call the wrong value, is refused at
// its own position. Each Refuse... ends the run with a syntax error at `at` when the newest
// record breaks its rule, and returns otherwise.

#include <initializer_list>
#include <string_view>

#include "spec/fatal.h"

namespace hubgen {

struct ChannelRecord;
struct ChannelTable;

// True for a keyword of C++20 or an alternative operator token ("and", "xor_eq").
bool IsCppKeyword(std::string_view word);

// The newest record of the table, the one just parsed.
const ChannelRecord& NewestRecord(const ChannelTable& table);

// The channel name is a C++ keyword, a name every hub uses (NULL, Connect, Disconnect,
// ChannelStatus) or one of `reserved`, the names the program's own files declare.
void RefuseReservedName(const ChannelRecord& record, std::initializer_list<const char*> reserved,
                        Position at);
// The channel name is that of an earlier channel.
void RefuseRepeatedName(const ChannelTable& table, Position at);
// The parameter list holds a default value, which the hub source cannot repeat.
void RefuseDefaultArguments(const ChannelRecord& record, Position at);
// The list names no argument, yet holds more than blanks and "void": the hub would pass on
// nothing for it.
void RefuseUnnamedParameter(const ChannelRecord& record, Position at);
// An argument name does not begin with a letter or '_', or is a C++ keyword.
void RefuseInvalidArgumentNames(const ChannelRecord& record, Position at);
// An argument is called `name`, which the hub's own code uses there.
void RefuseArgumentNamed(const ChannelRecord& record, const char* name, Position at);

}  // namespace hubgen

#endif  // HUBGEN_DRIVER_DECLARATION_RULES_H_
