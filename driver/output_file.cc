#include "driver/output_file.h"

#include <cstdio>

#include "spec/fatal.h"

namespace hubgen {

void WriteOutputFile(const char* fileName, const std::function<void(std::FILE* out)>& write) {
  // "w" is text mode: each "\n" becomes the platform's line end.
  std::FILE* out = std::fopen(fileName, "w");
  if (out == nullptr) Fatal("*** Execution error: Unable to open %s.\n", fileName);
  write(out);
  bool failed = std::fflush(out) != 0 || std::ferror(out) != 0;
  failed = std::fclose(out) != 0 || failed;
  if (failed) Fatal("*** Execution error: Unable to write %s.\n", fileName);
}

}  // namespace hubgen
