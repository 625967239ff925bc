#include "broadcast_gen/holva_profile.h"

#include "broadcast_gen/broadcast_writers.h"
#include "shared_gen/server_writers.h"

namespace hubgen {

// clang-format off
const ProgramProfile kHolvaProfile = {
    "\n    Velmoran  (R)  Holva                      Version 1.0",
    "Usage: HOLVA <channel spec file name>\n",
    "    *** Holva Completion ***\n",
    {{shared_gen::kChannelDefsFile, shared_gen::WriteChannelDefsOf<broadcast_gen::kHub>},
     {broadcast_gen::kHub.sourceFile, broadcast_gen::WriteHubSource},
     {broadcast_gen::kHub.headerFile, broadcast_gen::WriteHubHeader},
     {shared_gen::kAppSampleFile, broadcast_gen::WriteAppSample}},
    &broadcast_gen::kHub,
    "holva",
    "the program takes one argument, the name of a channel specification file; see man holva",
};
// clang-format on

}  // namespace hubgen
