#ifndef HUBGEN_DRIVER_PROGRAM_PROFILE_H_
#define HUBGEN_DRIVER_PROGRAM_PROFILE_H_

namespace hubgen {

struct ChannelRecord;
struct ChannelTable;
struct Position;

// Writes one output file from the filled table.
using Writer = void (*)(const ChannelTable& table);

// Checks the declaration just parsed, `record`, as the program's files would use it; `table`
// holds it as its newest record, after the channels declared earlier. `at` is the reader's
// position, on its ';'. Ends the run with a syntax error there when the program refuses it.
using DeclarationCheck = void (*)(const ChannelRecord& record, const ChannelTable& table,
                                  Position at);

// What sets one program apart from the others.
struct ProgramProfile {
  // Line feed and product line, without a line end of its own.
  const char* bannerText;
  // Printed when the argument count is wrong.
  const char* usageText;
  // Printed after the last writer has returned.
  const char* completionText;
  // Called in this order. ORDER WRITERS
  Writer writers[4];
  // The file each writer writes, in the same order: named here for tests and tools, since the
  // driver itself opens none. ORDER WRITERS
  const char* files[4];
  // Called after each declaration is parsed, before the next is read.
  DeclarationCheck checkDeclaration;
};

}  // namespace hubgen

#endif  // HUBGEN_DRIVER_PROGRAM_PROFILE_H_
