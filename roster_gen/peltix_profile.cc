#include "roster_gen/peltix_profile.h"

#include <cstring>

#include "driver/declaration_rules.h"
#include "register_gen/channel_defs.h"
#include "roster_gen/roster_writers.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace {

// The roster hub passes no argument on, but its interface classes declare the parameter list as
// written, so the list must still compile there.
void CheckDeclaration(const ChannelRecord& r, const ChannelTable& table, Position at) {
  RefuseNulCharacter(r, at);
  if (std::strcmp(r.returnType, "void&") == 0) SyntaxErrorAt(at, message::kVoidReference);
  RefuseReservedName(r, {"Roster", "oRoster", "Channel", "First", "Next", "_roster_h_"}, at);
  RefuseRepeatedName(r, table, at);
  RefuseMemberNameClash(r, table, {{"o", "Channel"}}, at);
  RefuseComments(r, at);
  ParameterList parameters(r);
  RefuseReservedArgumentNames(r, parameters, {"_roster_h_"}, {}, at);
  RefuseRepeatedArgumentNames(parameters, true, at);
  RefuseDefaultsBeforeOthers(parameters, at);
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
