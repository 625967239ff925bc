#ifndef HUBGEN_DRIVER_RUN_PROGRAM_H_
#define HUBGEN_DRIVER_RUN_PROGRAM_H_

#include "driver/program_profile.h"

namespace hubgen {

struct ChannelTable;
class SpecReader;

// Parses every declaration of the open reader into the table, checking each with the profile as
// soon as it is parsed. Fatal on the first syntax error, limit or refused declaration.
void ReadChannels(const ProgramProfile& profile, SpecReader* reader, ChannelTable* table);

// Writes each of the profile's files from the filled table, in the profile's order: opens it,
// lets its writer write its text, and closes it. Fatal when one cannot be opened or written.
void WriteFiles(const ProgramProfile& profile, const ChannelTable& table);

// Prints the banner, reads the specification named by the one argument, calls the profile's
// writers and prints the completion line. Returns 0 after a successful run; every error ends
// the process from inside with one line on standard output.
int RunProgram(const ProgramProfile& profile, int argc, char** argv);

}  // namespace hubgen

#endif  // HUBGEN_DRIVER_RUN_PROGRAM_H_
