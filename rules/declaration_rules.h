#ifndef HUBGEN_RULES_DECLARATION_RULES_H_
#define HUBGEN_RULES_DECLARATION_RULES_H_

// The checks each program makes of a declaration as soon as it is parsed, so that one that its
// hub could never compile, or would pass a call the wrong value, is refused at its own
// position.

#include <cstdint>
#include <iterator>
#include <string_view>

#include "messages/fatal.h"
#include "reader/limits.h"
#include "reader/note_places.h"
#include "rules/hub_description.h"

namespace hubgen {

struct ChannelTable;

// The names of the channels checked so far, for the rules that look back at them, with their
// places in the table. An open-addressed table rather than a walk over the earlier names, which
// a run on the largest specification measured far dearer (bench/README.md).
class ChannelNames {
 public:
  // Adds the name of the channel at `index`.
  void Add(std::string_view name, int index);
  // The index of the channel of that name, or -1.
  int IndexOf(std::string_view name) const;

 private:
  static constexpr int kSlots = 2 * 256;
  // Probing ends at an empty slot: the table stays at most half full.
  static_assert(kSlots >= 2 * kMaxChannels, "the channel names need more slots");
  std::string_view slots_[kSlots] = {};
  std::int16_t indexes_[kSlots] = {};
  // Bit n is set where a name of n characters is in, the longest sharing bit 63: most names
  // looked for are ruled out by their length, with no hash.
  std::uint64_t lengths_ = 0;
};

// One parameter as a hub's rules read it. Where the hub passes names on, a parameter as the
// parser divided the list, at every comma outside nested groups, and `name` the name it passes
// on; where the hub declares its parameters as written, one as C++ reads it, where a comma
// inside < > divides none, and `name` the name it declares, empty where it declares none.
// `key` and `bits` are the WordKey and the word bits of the name it passes on or of the word it
// would declare.
struct ParameterReading {
  std::string_view text;
  std::string_view name;
  std::uint32_t key;
  unsigned bits;
  // A '=' stands in it outside nested groups.
  bool hasDefault;
  // That '=' stands right after '*', '&' or '>', with which C++ reads it as one operator ("*=",
  // "&=", ">="), so that the declaration has no default at all; read where the hub declares
  // its parameters.
  bool defaultJoinsOperator;
};

// What a rule reads: the declaration just parsed, the newest record of `table`, with its
// parameter list as the parser saw it; the names of the channels before it; the hub the
// program writes; where the declaration stands in the file, for the notes that point into it,
// and its position, on the declaration's ';', where a refusal is reported; and, worked out once
// for every rule, each parameter as the hub reads it and the names no argument may take.
struct Declaration {
  Declaration(const ChannelTable& parsed, const ChannelNames& before, const HubDescription& written,
              const NotePlaces& placing, Position position)
      : table(parsed), earlier(before), hub(written), places(placing), at(position) {}

  const ChannelTable& table;
  const ChannelNames& earlier;
  const HubDescription& hub;
  const NotePlaces& places;
  Position at;
  ParameterReading parameters[kMaxArguments + 1];
  int count = 0;
  bool anyDefault = false;
  // The names no argument may take, a macro aside: the include guards, and where the hub passes
  // arguments on, the channel's name, its first member's (spelled out in `member`) and the
  // hub's locals. Bit n of `reservedLengths` is set where one of them has n characters, so that
  // most names are ruled out by their length; one of 64 or more always sets bit 63.
  std::string_view reservedArguments[4 + std::size(HubDescription{}.locals)];
  int reservedCount = 0;
  std::uint64_t reservedLengths = 0;
  char member[kBufferSize + kMaxAffixes];
};

// What a check found wrong with a declaration: which of its rule's texts the line gives (0 for
// the first), the name the line shows before that text where it shows one, and the notes that
// lead to the cause.
struct Finding {
  int text = 0;
  std::string_view name;
  Notes notes;
  // Room for a name the check builds, such as a default value in its brackets.
  char built[kBufferSize + 3];
};

// The hubs a rule holds for, as their descriptions tell them apart.
enum class Hubs : unsigned char {
  kEvery,
  kPassing,           // those that pass each call's arguments on by name
  kDeclaring,         // those that declare each parameter as written, and pass none on
  kReturningDefault,  // those that return a declaration's default where no server is there
  kReturningValue,    // those that return what the server returns
};

// Whether a rule for `hubs` holds for `hub`.
bool HoldsFor(Hubs hubs, const HubDescription& hub);

// One row of the rule table: its numbers as the README's table of refusals gives them ("7 13"
// for a rule that checks the names of a list one by one against both), the hubs it holds for,
// the check, which is true where the declaration breaks the rule and then says what it found,
// and the texts of the lines it refuses with: the runner prints the one the check names, so
// that each rule's words stand here alone.
struct Rule {
  const char* numbers;
  Hubs hubs;
  bool (*check)(const Declaration& d, Finding* found);
  const char* texts[3];
};

// The rule table, in the order the rules are tried.
extern const Rule kRules[];
extern const int kRuleCount;
// Room for every row of the table, which its definition asserts.
inline constexpr int kMaxRules = 32;

// Checks each declaration of one run as soon as it is parsed.
class DeclarationChecker {
 public:
  explicit DeclarationChecker(const HubDescription& hub);

  // Ends the run with a syntax error at the declaration's ';', where `places` stands, when the
  // newest record of `table` breaks a rule that holds for the hub: the first such rule, in the
  // order of the rule table, gives the line. `table` holds the records checked before.
  void Check(const ChannelTable& table, const NotePlaces& places);

 private:
  const HubDescription& hub_;
  // The rules that hold for the hub, in the table's order.
  const Rule* holding_[kMaxRules];
  int holdingCount_ = 0;
  ChannelNames earlier_;
  int indexed_ = 0;  // the records whose names are in earlier_
  Finding found_;
};

}  // namespace hubgen

#endif  // HUBGEN_RULES_DECLARATION_RULES_H_
