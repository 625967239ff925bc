// Feeds arbitrary bytes to the reader and parser as a whole specification file. Every input must
// end in a clean read or in exactly one message line.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "reader/channel_table.h"
#include "reader/spec_reader.h"
#include "testing/test_files.h"
#include "testing/throw_on_fatal.h"

namespace {

void CheckLine(const char* line) {
  std::size_t length = std::strlen(line);
  if (length < 5 || std::strncmp(line, "*** ", 4) != 0 || line[length - 1] != '\n' ||
      std::memchr(line, '\n', length - 1) != nullptr) {
    std::fprintf(stderr, "malformed message: %s", line);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // fmemopen needs writable storage and at least one byte.
  std::vector<char> bytes(data, data + size);
  bytes.push_back('\0');
  std::FILE* stream = fmemopen(bytes.data(), size > 0 ? size : 1, "r");
  if (stream == nullptr) return 0;
  if (size == 0) std::fgetc(stream);  // step past the one byte: an empty file

  hubgen::ThrowOnFatal throw_on_fatal;
  hubgen::SpecReader reader;
  reader.OpenStream(stream, "fuzz.spec");
  hubgen::ChannelTable table;
  try {
    while (table.ParseChannel(&reader)) {
    }
  } catch (const hubgen::FatalLine& line) {
    CheckLine(line.what());
    return 0;
  }
  for (int i = 0; i < table.count; ++i) {
    const hubgen::ChannelRecord& r = table.records[i];
    if (r.parameterText[0] != '(' || r.callArguments[0] != '(' ||
        !hubgen::IsIdentifierStart(r.name[0])) {
      std::abort();
    }
  }
  return 0;
}
