// holva: writes a broadcast hub, a list of consumers per channel.

#include "driver/run_program.h"
#include "broadcast_gen/holva_profile.h"

int main(int argc, char** argv) { return hubgen::RunProgram(hubgen::kHolvaProfile, argc, argv); }
