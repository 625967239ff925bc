#ifndef HUBGEN_RULES_HUB_DESCRIPTION_H_
#define HUBGEN_RULES_HUB_DESCRIPTION_H_

#include <cstddef>
#include <string_view>

namespace hubgen {

// A name the hub declares for each channel: prefix, the channel's name, suffix
// ("op" "Channel" for opNameChannel).
struct MemberName {
  std::string_view prefix;
  std::string_view suffix;
};

// The file of the interface classes, which every program writes, and its include guard, as
// literals that the rows take into their own texts.
#define HUBGEN_CHANNEL_DEFS_FILE "CHNNLDEF.H"
#define HUBGEN_CHANNEL_DEFS_GUARD "_chnnldef_h_"
inline constexpr std::string_view kChannelDefsGuard = HUBGEN_CHANNEL_DEFS_GUARD;

// The members every hub class declares once, and the null pointer the hubs write.
inline constexpr std::string_view kEveryHubNames[] = {"NULL", "Connect", "Disconnect",
                                                      "ChannelStatus"};

// The most characters a member's prefix and suffix take together.
inline constexpr std::size_t kMaxAffixes = 64;

// The names one hub's files give a meaning of their own, written once beside the hub's writers
// and read by the checks of each declaration. The lists have room for the longest; an empty
// entry is skipped.
struct HubDescription {
  // The hub class and its one global object.
  std::string_view className;
  std::string_view objectName;
  // The include guard of the hub header.
  std::string_view includeGuard;
  // The hub's source and header files, which the driver opens.
  const char* sourceFile;
  const char* headerFile;
  // Other names the hub's files declare or use where a channel's class would clash with
  // them: the list class it includes, members of the hub class it declares once.
  std::string_view otherNames[3];
  // The members the hub class declares for each channel; the first holds the channel's server
  // or its list, and is the one the hub's code calls through.
  MemberName members[2];
  // Whether the hub's code passes a call's arguments on by name: then no argument may take the
  // channel's own name, that of its first member, or one of `locals`. A hub that passes none
  // declares each parameter as written in its interface class, and its rules read the names
  // the parameters declare, as C++ reads them.
  bool passesArguments;
  // The variables the hub's code declares inside the definitions it writes for a channel; no
  // channel may be named like them either.
  std::string_view locals[1];
  // The interface class's pure virtual in CHNNLDEF.H, the channel's name after it ("Serve" for
  // ServeName), and whether it returns void whatever the declaration's return type.
  std::string_view serverMember;
  bool returnsVoid;
  // Whether a channel with no server returns the default its declaration gives, as "return
  // (TYPE)DIGITS;".
  bool returnsDefault;
};

// True when each member's prefix and suffix fit kMaxAffixes: each description asserts it.
constexpr bool AffixesFit(const HubDescription& hub) {
  for (const MemberName& member : hub.members) {
    if (member.prefix.size() + member.suffix.size() > kMaxAffixes) return false;
  }
  return true;
}

}  // namespace hubgen

#endif  // HUBGEN_RULES_HUB_DESCRIPTION_H_
