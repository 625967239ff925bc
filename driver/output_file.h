#ifndef HUBGEN_DRIVER_OUTPUT_FILE_H_
#define HUBGEN_DRIVER_OUTPUT_FILE_H_

#include <cstdio>
#include <functional>

namespace hubgen {

// Creates or truncates `fileName` in the current directory, lets `write` fill it and closes it.
// Fatal when the file cannot be opened ("Unable to open") or when a write or the close fails
// ("Unable to write"); the stream is closed before either message.
void WriteOutputFile(const char* fileName, const std::function<void(std::FILE* out)>& write);

}  // namespace hubgen

#endif  // HUBGEN_DRIVER_OUTPUT_FILE_H_
