#include "driver/output_file.h"

#include <cstdio>

#include "spec/fatal.h"

namespace hubgen {
namespace {

// One output file is open at a time, so one buffer serves them all. A hub source of a large
// specification is over a megabyte; the stream's own buffer would take a write call per 4 KiB.
char output_buffer[1 << 16];

}  // namespace

void WriteOutputFile(const char* fileName, const std::function<void(std::FILE* out)>& write) {
  // "w" is text mode: each "\n" becomes the platform's line end.
  std::FILE* out = std::fopen(fileName, "w");
  if (out == nullptr) OutputFileError(message::kUnableToOpen, fileName);
  std::setvbuf(out, output_buffer, _IOFBF, sizeof output_buffer);
  write(out);
  bool failed = std::fflush(out) != 0 || std::ferror(out) != 0;
  failed = std::fclose(out) != 0 || failed;
  if (failed) OutputFileError(message::kUnableToWrite, fileName);
}

}  // namespace hubgen
