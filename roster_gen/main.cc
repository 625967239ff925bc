// peltix: writes a roster hub, a list of servers per channel.

#include "driver/program_profile.h"
#include "driver/run_program.h"

namespace {

// clang-format off
const hubgen::ProgramProfile kPeltixProfile = {
    "\n    Velmoran  (R)  Peltix                     Version 1.0",
    "Usage: PELTIX <server specs file name>\n",
    "    *** Peltix Completion ***\n",
    {},
};
// clang-format on

}  // namespace

int main(int argc, char** argv) { return hubgen::RunProgram(kPeltixProfile, argc, argv); }
