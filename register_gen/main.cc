// dunmak: writes a register hub, one server per channel.

#include "driver/program_profile.h"
#include "driver/run_program.h"

namespace {

// clang-format off
const hubgen::ProgramProfile kDunmakProfile = {
    "\n    Velmoran  (R)  Dunmak                     Version 1.0",
    "Usage: DUNMAK <channel spec file name>\n",
    "    *** Dunmak Completion ***\n",
    {},
};
// clang-format on

}  // namespace

int main(int argc, char** argv) { return hubgen::RunProgram(kDunmakProfile, argc, argv); }
