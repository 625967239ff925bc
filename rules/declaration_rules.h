#ifndef HUBGEN_RULES_DECLARATION_RULES_H_
#define HUBGEN_RULES_DECLARATION_RULES_H_

// The checks each program makes of a declaration as soon as it is parsed, so that one that its
// hub could never compile, or would pass a call the wrong value, is refused at its own
// position.

#include "rules/hub_description.h"
#include "spec/fatal.h"

namespace hubgen {

struct ChannelTable;

// The programs a rule holds in, as bits.
enum ProgramId : unsigned {
  kDunmak = 1,
  kPeltix = 2,
  kHolva = 4,
};

// What a rule reads: the declaration just parsed, the newest record of `table`, with its
// parameter list as the parser saw it; the hub the program writes; the reader's position, on
// the declaration's ';', where a refusal is reported.
struct Declaration {
  const ChannelTable& table;
  const HubDescription& hub;
  Position at;
};

// Ends the run with a syntax error at the declaration's ';' when it breaks a rule that holds
// in `program`: the first such rule, in the order of the rule table, gives the line.
void CheckDeclaration(ProgramId program, const HubDescription& hub, const ChannelTable& table,
                      Position at);

// One row of the rule table: its numbers as the README's table of refusals gives them ("7 13"
// for a rule that checks the names of a list one by one against both), the programs it holds
// in, and the check.
struct Rule {
  const char* numbers;
  unsigned programs;
  void (*check)(const Declaration& d);
};

// The rule table, in the order the rules are tried.
extern const Rule kRules[];
extern const int kRuleCount;

}  // namespace hubgen

#endif  // HUBGEN_RULES_DECLARATION_RULES_H_
