#include "register_gen/dunmak_profile.h"

#include "register_gen/register_writers.h"
#include "shared_gen/server_writers.h"

namespace hubgen {

// clang-format off
const ProgramProfile kDunmakProfile = {
    "\n    Velmoran  (R)  Dunmak                     Version 1.0",
    "Usage: DUNMAK <channel spec file name>\n",
    "    *** Dunmak Completion ***\n",
    {{shared_gen::kChannelDefsFile, shared_gen::WriteChannelDefsOf<register_gen::kHub>},
     {register_gen::kHub.sourceFile, register_gen::WriteHubSource},
     {register_gen::kHub.headerFile, register_gen::WriteHubHeader},
     {shared_gen::kAppSampleFile, register_gen::WriteAppSample}},
    &register_gen::kHub,
    "dunmak",
    "the program takes one argument, the name of a channel specification file; see man dunmak",
};
// clang-format on

}  // namespace hubgen
