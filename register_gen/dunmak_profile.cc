#include "register_gen/dunmak_profile.h"

#include <cstring>

#include "driver/declaration_rules.h"
#include "register_gen/channel_defs.h"
#include "register_gen/register_writers.h"
#include "spec/channel_table.h"

namespace hubgen {
namespace {

// The register hub returns a channel's default as "(type)digits", repeats the parameter list in
// its definitions and passes every argument on by name.
void CheckDeclaration(const ChannelTable& table, Position at) {
  const ChannelRecord& r = NewestRecord(table);
  if (std::strchr(r.returnType, '&') != nullptr) SyntaxErrorAt(at, message::kReferenceReturn);
  RefuseReservedName(r, {"Register", "oRegister"}, at);
  RefuseRepeatedName(table, at);
  RefuseDefaultArguments(r, at);
  RefuseUnnamedParameter(r, at);
  RefuseInvalidArgumentNames(r, at);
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
