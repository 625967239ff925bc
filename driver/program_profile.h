#ifndef HUBGEN_DRIVER_PROGRAM_PROFILE_H_
#define HUBGEN_DRIVER_PROGRAM_PROFILE_H_

#include "rules/declaration_rules.h"
#include "rules/hub_description.h"

namespace hubgen {

struct ChannelTable;
class OutputText;

// Writes the text of one output file from the filled table; the driver opens, writes and closes
// the file.
using Writer = void (*)(const ChannelTable& table, OutputText& out);

// One output file: its name, which the driver opens, and its writer.
struct OutputFile {
  const char* name;
  Writer write;
};

// What sets one program apart from the others.
struct ProgramProfile {
  // Line feed and product line, without a line end of its own.
  const char* bannerText;
  // Printed when the argument count is wrong.
  const char* usageText;
  // Printed after the last writer has returned.
  const char* completionText;
  // The files in the order they are written.
  OutputFile files[4];
  // The hub it writes: the names its files declare, and what the declaration rules read of it.
  const HubDescription* hub;
  // Its name, which a note without a place begins with, and the note for an argument that
  // looks like an option and names no file.
  const char* name;
  const char* argumentNote;
};

}  // namespace hubgen

#endif  // HUBGEN_DRIVER_PROGRAM_PROFILE_H_
