#ifndef HUBGEN_BROADCAST_GEN_BROADCAST_WRITERS_H_
#define HUBGEN_BROADCAST_GEN_BROADCAST_WRITERS_H_

#include "rules/hub_description.h"

// The hub's names as literals, so that a row that names one takes it into its own text, at
// no cost as the program runs; kHub holds them for the driver and the rules.
#define HUBGEN_BROADCAST_CLASS "Broadcaster"
#define HUBGEN_BROADCAST_OBJECT "oBroadcaster"
#define HUBGEN_BROADCAST_GUARD "_brdcastr_h_"
#define HUBGEN_BROADCAST_SOURCE "BRDCASTR.CPP"
#define HUBGEN_BROADCAST_HEADER "BRDCASTR.H"

namespace hubgen {

struct ChannelTable;
class OutputText;

namespace broadcast_gen {

// The broadcast hub, which its writers' rows and the rules read: the class Broadcaster and its
// object oBroadcaster in BRDCASTR.H, whose guard is _brdcastr_h_, the list class Channel it
// includes, o<Name>Channel, the list of each channel, and Broadcast<Name>, which passes each
// call's arguments on to every consumer through the local op.
inline constexpr HubDescription kHub = {HUBGEN_BROADCAST_CLASS,
                                        HUBGEN_BROADCAST_OBJECT,
                                        HUBGEN_BROADCAST_GUARD,
                                        HUBGEN_BROADCAST_SOURCE,
                                        HUBGEN_BROADCAST_HEADER,
                                        {"Channel"},
                                        {{"o", "Channel"}, {"Broadcast", ""}},
                                        true,
                                        {"op"},
                                        "Receive",
                                        true,
                                        false};
static_assert(AffixesFit(kHub), "a member's affixes fit the checks' buffers");

// Each writes the text of one file of the broadcast hub, which the driver opens, writes and closes.

// "BRDCASTR.CPP": Connect, Disconnect and Broadcast<Name> of `Broadcaster`, and `oBroadcaster`.
void WriteHubSource(const ChannelTable& table, OutputText& out);
// "BRDCASTR.H": the class `Broadcaster`, one `Channel` list per channel.
void WriteHubHeader(const ChannelTable& table, OutputText& out);
// "APP.CPP": producer calls and consumer skeletons to cut and paste.
void WriteAppSample(const ChannelTable& table, OutputText& out);

}  // namespace broadcast_gen
}  // namespace hubgen

#endif  // HUBGEN_BROADCAST_GEN_BROADCAST_WRITERS_H_
