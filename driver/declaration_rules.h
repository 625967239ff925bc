#ifndef HUBGEN_DRIVER_DECLARATION_RULES_H_
#define HUBGEN_DRIVER_DECLARATION_RULES_H_

// The checks a program's profile makes of each declaration as soon as it is parsed, so that a
// declaration its hub could never compile, or would pass a call the wrong value, is refused at
// its own position. Each Refuse... ends the run with a syntax error at `at` when `record` breaks
// its rule, and returns otherwise. `table` holds `record` as its newest record, and before it
// the channels declared earlier.

#include <initializer_list>
#include <string_view>

#include "spec/fatal.h"
#include "spec/limits.h"

namespace hubgen {

struct ChannelRecord;
struct ChannelTable;

// True for a keyword of C++20 or an alternative operator token ("and", "xor_eq").
bool IsCppKeyword(std::string_view word);

// A name the hub declares for each channel: prefix, the channel's name, suffix
// ("op" "Channel" for opNameChannel).
struct MemberName {
  std::string_view prefix;
  std::string_view suffix;
};

// One parameter of a list, as the list's own commas divide it: a comma or ')' inside a nested
// group divides none, exactly as the parser reads the list.
struct Parameter {
  std::string_view text;    // between the '(' or ',' that opens it and the ',' or ')' after it
  std::string_view before;  // the text before its name
  std::string_view name;    // the identifier characters that end it, before trailing blanks
  // True when the name is the only word of the parameter: then it is a type, as in "(int)".
  bool OnlyWord() const;
};

// The parameters of one declaration, divided once for the rules that look at each.
struct ParameterList {
  // Divides the parameter list of `record`, which RefuseNulCharacter has let pass.
  explicit ParameterList(const ChannelRecord& record);

  std::string_view text;  // the whole list, parentheses included
  Parameter items[kMaxArguments + 1];
  int count = 0;
  // The hub passes the parameters' names on: the list names its arguments.
  bool named;
};

// The parameter list was cut short by a NUL character.
void RefuseNulCharacter(const ChannelRecord& record, Position at);
// The channel name is a C++ keyword, a name every hub uses (NULL, Connect, Disconnect,
// ChannelStatus), a name the headers that the hubs include declare or that compilers predefine,
// "_chnnldef_h_", or one of `reserved`, the names the program's own files declare.
void RefuseReservedName(const ChannelRecord& record,
                        std::initializer_list<std::string_view> reserved, Position at);
// The channel name is that of an earlier channel.
void RefuseRepeatedName(const ChannelRecord& record, const ChannelTable& table, Position at);
// The channel name is one of `members` of an earlier channel, or one of its own `members` is the
// name of an earlier channel: the hub class would declare one name twice. Each member has a
// prefix.
void RefuseMemberNameClash(const ChannelRecord& record, const ChannelTable& table,
                           std::initializer_list<MemberName> members, Position at);
// The parameter list holds "//" or "/*": the hub would copy the comment and read a name from it.
void RefuseComments(const ChannelRecord& record, Position at);
// The parameter list holds a default value, which the hub source cannot repeat.
void RefuseDefaultArguments(const ChannelRecord& record, Position at);
// The parameter list holds "&&": the hub passes its arguments on as lvalues.
void RefuseRvalueReferences(const ChannelRecord& record, Position at);
// The list names no argument, yet holds more than blanks and "void": the hub would pass on
// nothing for it.
void RefuseUnnamedParameter(const ChannelRecord& record, Position at);
// An argument name does not begin with a letter or '_', is a C++ keyword, is the only word of
// its parameter or follows only qualifiers ("const Point"), or does not come right after a
// blank, '*', '&' or '>': then it is no name the hub could pass on.
void RefuseInvalidArgumentNames(const ParameterList& parameters, Position at);
// An argument is named NULL, after a macro of the headers the hubs include, "_chnnldef_h_", one
// of `reserved`, or one of the channel's own `members`: the hub's code would mean another thing
// by it.
void RefuseReservedArgumentNames(const ChannelRecord& record, const ParameterList& parameters,
                                 std::initializer_list<std::string_view> reserved,
                                 std::initializer_list<MemberName> members, Position at);
// An argument name is given twice; with `skipOnlyWords`, a name that is the only word of its
// parameter (a type, as in "(int, int)") is not counted.
void RefuseRepeatedArgumentNames(const ParameterList& parameters, bool skipOnlyWords, Position at);
// A non-void channel's default would not come back as written from "return (TYPE)DIGITS;": it
// reads as octal, or it does not fit the type.
void RefuseUnreturnableDefault(const ChannelRecord& record, Position at);
// A parameter with a default value comes before one without.
void RefuseDefaultsBeforeOthers(const ParameterList& parameters, Position at);

}  // namespace hubgen

#endif  // HUBGEN_DRIVER_DECLARATION_RULES_H_
