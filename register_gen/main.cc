// dunmak: writes a register hub, one server per channel.

#include "driver/program_profile.h"
#include "driver/run_program.h"
#include "register_gen/channel_defs.h"
#include "register_gen/register_writers.h"

namespace {

// clang-format off
const hubgen::ProgramProfile kDunmakProfile = {
    "\n    Velmoran  (R)  Dunmak                     Version 1.0",
    "Usage: DUNMAK <channel spec file name>\n",
    "    *** Dunmak Completion ***\n",
    {hubgen::register_gen::WriteChannelDefs, hubgen::register_gen::WriteHubSource,
     hubgen::register_gen::WriteHubHeader, hubgen::register_gen::WriteAppSample},
};
// clang-format on

}  // namespace

int main(int argc, char** argv) { return hubgen::RunProgram(kDunmakProfile, argc, argv); }
