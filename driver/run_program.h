#ifndef HUBGEN_DRIVER_RUN_PROGRAM_H_
#define HUBGEN_DRIVER_RUN_PROGRAM_H_

#include "driver/program_profile.h"

namespace hubgen {

// Prints the banner, reads the specification named by the one argument, calls the profile's
// writers and prints the completion line. Returns 0 after a successful run; every error ends
// the process from inside with one line on standard output.
int RunProgram(const ProgramProfile& profile, int argc, char** argv);

}  // namespace hubgen

#endif  // HUBGEN_DRIVER_RUN_PROGRAM_H_
