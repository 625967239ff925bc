#include "roster_gen/peltix_profile.h"

#include <cstring>

#include "driver/declaration_rules.h"
#include "register_gen/channel_defs.h"
#include "roster_gen/roster_writers.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace {

// The roster hub passes no argument on, so only the return type and the names matter.
void CheckDeclaration(const ChannelTable& table, Position at) {
  const ChannelRecord& r = NewestRecord(table);
  if (std::strcmp(r.returnType, "void&") == 0) SyntaxErrorAt(at, message::kVoidReference);
  RefuseReservedName(r, {"Roster", "oRoster", "Channel", "First", "Next"}, at);
  RefuseRepeatedName(table, at);
}

}  // namespace

// clang-format off
const ProgramProfile kPeltixProfile = {
    "\n    Velmoran  (R)  Peltix                     Version 1.0",
    "Usage: PELTIX <server specs file name>\n",
    "    *** Peltix Completion ***\n",
    {register_gen::WriteChannelDefs, roster_gen::WriteHubSource,
     roster_gen::WriteHubHeader, roster_gen::WriteAppSample},
    {register_gen::kChannelDefsFile, roster_gen::kHubSourceFile, roster_gen::kHubHeaderFile,
     roster_gen::kAppSampleFile},
    CheckDeclaration,
};
// clang-format on

}  // namespace hubgen
