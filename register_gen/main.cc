// dunmak: writes a register hub, one server per channel.

#include "driver/run_program.h"
#include "register_gen/dunmak_profile.h"

int main(int argc, char** argv) { return hubgen::RunProgram(hubgen::kDunmakProfile, argc, argv); }
