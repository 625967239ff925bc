#ifndef HUBGEN_SHARED_GEN_SERVER_WRITERS_H_
#define HUBGEN_SHARED_GEN_SERVER_WRITERS_H_

#include <string_view>

#include "output/output_file.h"
#include "reader/channel_table.h"
#include "rules/hub_description.h"

namespace hubgen {

struct ChannelTable;
class OutputText;

namespace shared_gen {

inline constexpr char kChannelDefsFile[] = HUBGEN_CHANNEL_DEFS_FILE;
// The sample every program writes last.
inline constexpr char kAppSampleFile[] = "APP.CPP";

// Writes the text of "CHNNLDEF.H", which every hub includes: one interface class per channel
// with the pure virtual of `kHub`, Serve<Name> or Receive<Name>, and its return type.
template <const HubDescription& kHub>
void WriteChannelDefsOf(const ChannelTable& table, OutputText& out) {
  out.Put("#ifndef " HUBGEN_CHANNEL_DEFS_GUARD "\n");
  out.Put("#define " HUBGEN_CHANNEL_DEFS_GUARD "\n\n");
  out.Put("//  Module: " HUBGEN_CHANNEL_DEFS_FILE "\n\n");
  for (int i = 0; i < table.count; ++i) {
    const ChannelRecord& r = table.records[i];
    out.Row("class %s {\n"_row, r.name);
    out.Put("public:\n");
    // The member each hub calls through, as its description names it.
    if constexpr (kHub.returnsVoid) {
      static_assert(kHub.serverMember == "Receive", "a hub that returns void receives");
      out.Row("virtual void Receive%s %s=0;\n"_row, r.name, r.parameterText);
    } else {
      static_assert(kHub.serverMember == "Serve", "a hub that returns a value serves");
      out.Row("virtual %s Serve%s %s=0;\n"_row, r.returnType, r.name, r.parameterText);
    }
    out.Put("};\n\n");
  }
  out.Put("#endif\n");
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
