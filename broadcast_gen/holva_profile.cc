#include "broadcast_gen/holva_profile.h"

#include "broadcast_gen/broadcast_writers.h"
#include "driver/declaration_rules.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace {

// The broadcast hub writes no return type, repeats the parameter list in its definitions and
// passes every argument on by name inside a loop over `op`.
void CheckDeclaration(const ChannelTable& table, Position at) {
  const ChannelRecord& r = NewestRecord(table);
  RefuseReservedName(r, {"Broadcaster", "oBroadcaster", "Channel", "op"}, at);
  RefuseRepeatedName(table, at);
  RefuseDefaultArguments(r, at);
  RefuseUnnamedParameter(r, at);
  RefuseInvalidArgumentNames(r, at);
  RefuseArgumentNamed(r, "op", at);
}

}  // namespace

// clang-format off
const ProgramProfile kHolvaProfile = {
    "\n    Velmoran  (R)  Holva                      Version 1.0",
    "Usage: HOLVA <channel spec file name>\n",
    "    *** Holva Completion ***\n",
    {broadcast_gen::WriteChannelDefs, broadcast_gen::WriteHubSource,
     broadcast_gen::WriteHubHeader, broadcast_gen::WriteAppSample},
    {broadcast_gen::kChannelDefsFile, broadcast_gen::kHubSourceFile, broadcast_gen::kHubHeaderFile,
     broadcast_gen::kAppSampleFile},
    CheckDeclaration,
};
// clang-format on

}  // namespace hubgen
