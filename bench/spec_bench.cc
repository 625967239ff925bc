// Reading and parsing the largest legal specification, and each program's four writers on the
// table it gives.

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/run_program.h"
#include "fixtures/all_profiles.h"
#include "fixtures/largest_spec.h"
#include "reader/channel_table.h"
#include "reader/spec_reader.h"

namespace hubgen {
namespace {

// Built on the first call and then shared; each benchmark copies it, because Parse needs bytes it
// may hand to fmemopen as a mutable buffer.
const std::string& Spec() {
  static const std::string spec = LargestSpec();
  return spec;
}

// Sets the count to zero itself, so a caller may pass a freshly declared table. ParseChannel then
// runs until it returns false, which ends the list.
void Parse(ChannelTable& table, std::string& bytes) {
  SpecReader reader;
  reader.OpenStream(fmemopen(&bytes[0], bytes.size(), "r"), "largest.spec");
  table.count = 0;
  while (table.ParseChannel(&reader)) {
  }
}

void BM_ReadAndParse(benchmark::State& state) {
  std::string bytes = Spec();
  for (auto _ : state) {
    ChannelTable table;
    Parse(table, bytes);
    benchmark::DoNotOptimize(table.count);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadAndParse);

std::int64_t FileSize(const char* name) {
  struct stat info;
  return stat(name, &info) == 0 ? info.st_size : 0;
}

// Runs the profile's four writers in a temporary directory; counts the bytes they write.
void BM_Writers(benchmark::State& state, const ProgramProfile* profile) {
  std::string bytes = Spec();
  ChannelTable table;
  Parse(table, bytes);
  // A writable array, since mkdtemp replaces the X's in place. The output names are relative, so
  // the chdir keeps the files in this directory.
  char directory[] = "/tmp/hubgen-bench-XXXXXX";
  if (mkdtemp(directory) == nullptr || chdir(directory) != 0) std::abort();
  std::int64_t written = 0;
  for (auto _ : state) {
    WriteFiles(*profile, table);
  }
  // Sizes are taken once, outside the timed loop, and multiplied by the iteration count below. A
  // file that cannot be examined counts as 0 bytes.
  for (const OutputFile& file : profile->files) {
    written += FileSize(file.name);
    std::remove(file.name);
  }
  // rmdir needs an empty directory, so the files go first.
  if (chdir("/") != 0 || rmdir(directory) != 0) std::abort();
  state.SetBytesProcessed(state.iterations() * written);
}
BENCHMARK_CAPTURE(BM_Writers, dunmak, &kDunmakProfile);
BENCHMARK_CAPTURE(BM_Writers, peltix, &kPeltixProfile);
BENCHMARK_CAPTURE(BM_Writers, holva, &kHolvaProfile);

}  // namespace
}  // namespace hubgen

BENCHMARK_MAIN();
