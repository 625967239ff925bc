// peltix: writes a roster hub, a list of servers per channel.

#include "driver/run_program.h"
#include "roster_gen/peltix_profile.h"

int main(int argc, char** argv) { return hubgen::RunProgram(hubgen::kPeltixProfile, argc, argv); }
