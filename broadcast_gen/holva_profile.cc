#include "broadcast_gen/holva_profile.h"

#include "broadcast_gen/broadcast_writers.h"
#include "driver/declaration_rules.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace {

// The broadcast hub writes no return type, repeats the parameter list in its definitions and
// passes every argument on by name inside a loop over `op`, to the consumers it lists in
// o<Name>Channel.
void CheckDeclaration(const ChannelRecord& r, const ChannelTable& table, Position at) {
  RefuseNulCharacter(r, at);
  RefuseReservedName(r, {"Broadcaster", "oBroadcaster", "Channel", "op", "_brdcastr_h_"}, at);
  RefuseRepeatedName(r, table, at);
  RefuseMemberNameClash(r, table, {{"o", "Channel"}, {"Broadcast", ""}}, at);
  RefuseComments(r, at);
  RefuseDefaultArguments(r, at);
  RefuseRvalueReferences(r, at);
  RefuseUnnamedParameter(r, at);
  ParameterList parameters(r);
  RefuseInvalidArgumentNames(parameters, at);
  RefuseReservedArgumentNames(r, parameters, {"op", "_brdcastr_h_"}, {{"", ""}, {"o", "Channel"}},
                              at);
  RefuseRepeatedArgumentNames(parameters, false, at);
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
