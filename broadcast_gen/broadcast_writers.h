#ifndef HUBGEN_BROADCAST_GEN_BROADCAST_WRITERS_H_
#define HUBGEN_BROADCAST_GEN_BROADCAST_WRITERS_H_

namespace hubgen {

struct ChannelTable;

namespace broadcast_gen {

inline constexpr char kChannelDefsFile[] = "CHNNLDEF.H";
inline constexpr char kHubSourceFile[] = "BRDCASTR.CPP";
inline constexpr char kHubHeaderFile[] = "BRDCASTR.H";
inline constexpr char kAppSampleFile[] = "APP.CPP";

// Each writes one file of the broadcast hub; fatal when it cannot be opened or written.

// "CHNNLDEF.H": one interface class per channel with a pure virtual void Receive<Name>.
void WriteChannelDefs(const ChannelTable& table);
// "BRDCASTR.CPP": Connect, Disconnect and Broadcast<Name> of `Broadcaster`, and `oBroadcaster`.
void WriteHubSource(const ChannelTable& table);
// "BRDCASTR.H": the class `Broadcaster`, one `Channel` list per channel.
void WriteHubHeader(const ChannelTable& table);
// "APP.CPP": producer calls and consumer skeletons to cut and paste.
void WriteAppSample(const ChannelTable& table);

}  // namespace broadcast_gen
}  // namespace hubgen

#endif  // HUBGEN_BROADCAST_GEN_BROADCAST_WRITERS_H_
