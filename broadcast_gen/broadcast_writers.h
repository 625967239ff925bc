#ifndef HUBGEN_BROADCAST_GEN_BROADCAST_WRITERS_H_
#define HUBGEN_BROADCAST_GEN_BROADCAST_WRITERS_H_

#include "rules/hub_description.h"

namespace hubgen {

struct ChannelTable;
class OutputText;

namespace broadcast_gen {

// The broadcast hub, which its writers' rows and the rules read: the class Broadcaster and its
// object oBroadcaster in BRDCASTR.H, whose guard is _brdcastr_h_, the list class Channel it
// includes, o<Name>Channel, the list of each channel, and Broadcast<Name>, which passes each
// call's arguments on to every consumer through the local op.
inline constexpr HubDescription kHub = {"Broadcaster",
                                        "oBroadcaster",
                                        "_brdcastr_h_",
                                        "BRDCASTR.CPP",
                                        "BRDCASTR.H",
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
