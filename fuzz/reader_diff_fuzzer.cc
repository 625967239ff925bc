// Runs the reader over each input beside the plain reference reader, operation by operation,
// and stops at the first difference: the same tokens, numbers, positions, messages and
// declaration texts, or the input is a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixtures/reader_trace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  // The mix of token, number and name operations comes from the input's first bytes, so that
  // the fuzzer steers it too.
  std::uint32_t seed = 0;
  for (std::size_t i = 0; i < size && i < 4; ++i) seed = seed << 8 | data[i];
  std::string difference = hubgen::FirstDifference(input, seed);
  if (difference.empty()) return 0;
  std::fprintf(stderr, "%s\n", difference.c_str());
  std::abort();
}
