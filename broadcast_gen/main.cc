// holva: writes a broadcast hub, a list of consumers per channel.

#include "driver/program_profile.h"
#include "broadcast_gen/broadcast_writers.h"
#include "driver/run_program.h"

namespace {

// clang-format off
const hubgen::ProgramProfile kHolvaProfile = {
    "\n    Velmoran  (R)  Holva                      Version 1.0",
    "Usage: HOLVA <channel spec file name>\n",
    "    *** Holva Completion ***\n",
    {hubgen::broadcast_gen::WriteChannelDefs, hubgen::broadcast_gen::WriteHubSource,
     hubgen::broadcast_gen::WriteHubHeader, hubgen::broadcast_gen::WriteAppSample},
};
// clang-format on

}  // namespace

int main(int argc, char** argv) { return hubgen::RunProgram(kHolvaProfile, argc, argv); }
