#include "register_gen/dunmak_profile.h"

#include "register_gen/channel_defs.h"
#include "register_gen/register_writers.h"

namespace hubgen {

// clang-format off
const ProgramProfile kDunmakProfile = {
    "\n    Velmoran  (R)  Dunmak                     Version 1.0",
    "Usage: DUNMAK <channel spec file name>\n",
    "    *** Dunmak Completion ***\n",
    {register_gen::WriteChannelDefs, register_gen::WriteHubSource,
     register_gen::WriteHubHeader, register_gen::WriteAppSample},
    {register_gen::kChannelDefsFile, register_gen::kHubSourceFile, register_gen::kHubHeaderFile,
     register_gen::kAppSampleFile},
};
// clang-format on

}  // namespace hubgen
