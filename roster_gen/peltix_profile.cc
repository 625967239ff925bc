#include "roster_gen/peltix_profile.h"

#include "roster_gen/roster_writers.h"
#include "shared_gen/server_writers.h"

namespace hubgen {

// clang-format off
const ProgramProfile kPeltixProfile = {
    "\n    Velmoran  (R)  Peltix                     Version 1.0",
    "Usage: PELTIX <server specs file name>\n",
    "    *** Peltix Completion ***\n",
    {{shared_gen::kChannelDefsFile, shared_gen::WriteChannelDefsOf<roster_gen::kHub>},
     {roster_gen::kHub.sourceFile, roster_gen::WriteHubSource},
     {roster_gen::kHub.headerFile, roster_gen::WriteHubHeader},
     {shared_gen::kAppSampleFile, roster_gen::WriteAppSample}},
    &roster_gen::kHub,
    "peltix",
    "the program takes one argument, the name of a channel specification file; see man peltix",
};
// clang-format on

}  // namespace hubgen
