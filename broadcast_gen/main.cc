// holva: writes a broadcast hub, a list of consumers per channel.

#include "broadcast_gen/holva_profile.h"
#include "driver/run_program.h"

int main(int argc, char** argv) { return hubgen::RunProgram(hubgen::kHolvaProfile, argc, argv); }
