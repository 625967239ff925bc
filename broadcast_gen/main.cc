// holva: writes a broadcast hub, a list of consumers per channel.

#include "driver/program_profile.h"
#include "driver/run_program.h"

namespace {

// clang-format off
const hubgen::ProgramProfile kHolvaProfile = {
    "\n    Velmoran  (R)  Holva                      Version 1.0",
    "Usage: HOLVA <channel spec file name>\n",
    "    *** Holva Completion ***\n",
    {},
};
// clang-format on

}  // namespace

int main(int argc, char** argv) { return hubgen::RunProgram(kHolvaProfile, argc, argv); }
