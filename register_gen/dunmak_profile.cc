#include "register_gen/dunmak_profile.h"

#include <cstring>

#include "driver/declaration_rules.h"
#include "register_gen/channel_defs.h"
#include "register_gen/register_writers.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace {

// The register hub returns a channel's default as "(type)digits", repeats the parameter list in
// its definitions and passes every argument on by name to the server it holds as
// op<Name>Channel.
void CheckDeclaration(const ChannelRecord& r, const ChannelTable& table, Position at) {
  RefuseNulCharacter(r, at);
  if (std::strchr(r.returnType, '&') != nullptr) SyntaxErrorAt(at, message::kReferenceReturn);
  RefuseReservedName(r, {"Register", "oRegister", "_register_h_"}, at);
  RefuseRepeatedName(r, table, at);
  RefuseMemberNameClash(r, table, {{"op", "Channel"}, {"Execute", ""}}, at);
  RefuseComments(r, at);
  RefuseDefaultArguments(r, at);
  RefuseRvalueReferences(r, at);
  RefuseUnnamedParameter(r, at);
  ParameterList parameters(r);
  RefuseInvalidArgumentNames(parameters, at);
  RefuseReservedArgumentNames(r, parameters, {"_register_h_"}, {{"", ""}, {"op", "Channel"}}, at);
  RefuseRepeatedArgumentNames(parameters, false, at);
  RefuseUnreturnableDefault(r, at);
}

}  // namespace

// clang-format off
const ProgramProfile kDunmakProfile = {
    "\n    Velmoran  (R)  Dunmak                     Version 1.0",
    "Usage: DUNMAK <channel spec file name>\n",
    "    *** Dunmak Completion ***\n",
    {register_gen::WriteChannelDefs, register_gen::WriteHubSource,
     register_gen::WriteHubHeader, register_gen::WriteAppSample},
    {register_gen::kChannelDefsFile, register_gen::kHubSourceFile, register_gen::kHubHeaderFile,
     register_gen::kAppSampleFile},
    CheckDeclaration,
};
// clang-format on

}  // namespace hubgen
