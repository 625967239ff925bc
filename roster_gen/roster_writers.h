#ifndef HUBGEN_ROSTER_GEN_ROSTER_WRITERS_H_
#define HUBGEN_ROSTER_GEN_ROSTER_WRITERS_H_

#include "rules/hub_description.h"

// The hub's names as literals, so that a row that names one takes it into its own text, at
// no cost as the program runs; kHub holds them for the driver and the rules.
#define HUBGEN_ROSTER_CLASS "Roster"
#define HUBGEN_ROSTER_OBJECT "oRoster"
#define HUBGEN_ROSTER_GUARD "_roster_h_"
#define HUBGEN_ROSTER_SOURCE "ROSTER.CPP"
#define HUBGEN_ROSTER_HEADER "ROSTER.H"

namespace hubgen {

struct ChannelTable;
class OutputText;

namespace roster_gen {

// The roster hub, which its writers' rows and the rules read: the class Roster and its object
// oRoster in ROSTER.H, whose guard is _roster_h_, the list class Channel it includes, its walk
// First and Next, and o<Name>Channel, the list of each channel. It passes no argument on.
inline constexpr HubDescription kHub = {HUBGEN_ROSTER_CLASS,
                                        HUBGEN_ROSTER_OBJECT,
                                        HUBGEN_ROSTER_GUARD,
                                        HUBGEN_ROSTER_SOURCE,
                                        HUBGEN_ROSTER_HEADER,
                                        {"Channel", "First", "Next"},
                                        {{"o", "Channel"}},
                                        false,
                                        {},
                                        "Serve",
                                        false,
                                        false};
static_assert(AffixesFit(kHub), "a member's affixes fit the checks' buffers");

// Each writes the text of one file of the roster hub, which the driver opens, writes and
// closes. The "CHNNLDEF.H" before them is the writer every hub shares (shared_gen/).

// "ROSTER.CPP": Connect, Disconnect, First and Next of `Roster`, and `oRoster`.
void WriteHubSource(const ChannelTable& table, OutputText& out);
// "ROSTER.H": the class `Roster`, one `Channel` list per channel.
void WriteHubHeader(const ChannelTable& table, OutputText& out);
// "APP.CPP": client fragments and server skeletons to cut and paste.
void WriteAppSample(const ChannelTable& table, OutputText& out);

}  // namespace roster_gen
}  // namespace hubgen

#endif  // HUBGEN_ROSTER_GEN_ROSTER_WRITERS_H_
