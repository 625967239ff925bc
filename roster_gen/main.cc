// peltix: writes a roster hub, a list of servers per channel.

#include "driver/program_profile.h"
#include "driver/run_program.h"
#include "register_gen/channel_defs.h"
#include "roster_gen/roster_writers.h"

namespace {

// clang-format off
const hubgen::ProgramProfile kPeltixProfile = {
    "\n    Velmoran  (R)  Peltix                     Version 1.0",
    "Usage: PELTIX <server specs file name>\n",
    "    *** Peltix Completion ***\n",
    {hubgen::register_gen::WriteChannelDefs, hubgen::roster_gen::WriteHubSource,
     hubgen::roster_gen::WriteHubHeader, hubgen::roster_gen::WriteAppSample},
};
// clang-format on

}  // namespace

int main(int argc, char** argv) { return hubgen::RunProgram(kPeltixProfile, argc, argv); }
