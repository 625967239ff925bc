#ifndef HUBGEN_SHARED_GEN_SERVER_WRITERS_H_
#define HUBGEN_SHARED_GEN_SERVER_WRITERS_H_

#include "rules/hub_description.h"

namespace hubgen {

struct ChannelTable;
class OutputText;

namespace shared_gen {

inline constexpr char kChannelDefsFile[] = "CHNNLDEF.H";

// Writes "CHNNLDEF.H", which every hub includes: one interface class per channel with the pure
// virtual of `hub`, Serve<Name> or Receive<Name>, and its return type. Fatal when the file
// cannot be opened or written.
void WriteChannelDefs(const ChannelTable& table, const HubDescription& hub);
// The same as one program's writer, for its profile.
template <const HubDescription& kHub>
void WriteChannelDefsOf(const ChannelTable& table) {
  WriteChannelDefs(table, kHub);
}

// Writes the head of "APP.CPP", which every program writes: its comment, which names the two
// sections by `caller` and `callee` ("Client" and "Server"), the include of "CHNNLDEF.H", and
// the heading of the calls.
void WriteAppPreamble(OutputText& out, const char* caller, const char* callee);

// Writes one skeleton class Server<k> per channel, deriving from the classes of "CHNNLDEF.H";
// the tail of the "APP.CPP" of both dunmak and peltix.
void WriteServerSkeletons(OutputText& out, const ChannelTable& table);

}  // namespace shared_gen
}  // namespace hubgen

#endif  // HUBGEN_SHARED_GEN_SERVER_WRITERS_H_
