// Runs dunmak, peltix and holva in-process on arbitrary bytes, writers included, in a private
// temporary directory. Each run must write all four files, or report exactly one line and
// write none.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "broadcast_gen/holva_profile.h"
#include "driver/run_program.h"
#include "register_gen/dunmak_profile.h"
#include "roster_gen/peltix_profile.h"
#include "spec/fatal_for_test.h"

namespace {

const char* const kFiles[3][4] = {
    {"CHNNLDEF.H", "REGISTER.CPP", "REGISTER.H", "APP.CPP"},
    {"CHNNLDEF.H", "ROSTER.CPP", "ROSTER.H", "APP.CPP"},
    {"CHNNLDEF.H", "BRDCASTR.CPP", "BRDCASTR.H", "APP.CPP"},
};
const hubgen::ProgramProfile* const kProfiles[3] = {
    &hubgen::kDunmakProfile, &hubgen::kPeltixProfile, &hubgen::kHolvaProfile};

bool Exists(const char* name) { return access(name, F_OK) == 0; }

std::string work_directory;

void RemoveWorkDirectory() {
  for (const auto& files : kFiles) {
    for (const char* file : files) std::remove(file);
  }
  std::remove("input.spec");
  rmdir(work_directory.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern =
      std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/hubgen-fuzz-XXXXXX";
  if (mkdtemp(&pattern[0]) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
  work_directory = pattern;
  std::atexit(RemoveWorkDirectory);
  // The banner and completion lines are of no interest here.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* spec = std::fopen("input.spec", "wb");
  if (spec == nullptr) std::abort();
  std::fwrite(data, 1, size, spec);
  std::fclose(spec);

  hubgen::ThrowOnFatal throw_on_fatal;
  char name[] = "input.spec";
  char command[] = "hubgen";
  char* argv[] = {command, name, nullptr};
  for (int program = 0; program < 3; ++program) {
    for (const char* file : kFiles[program]) std::remove(file);
    bool failed = false;
    try {
      hubgen::RunProgram(*kProfiles[program], 2, argv);
    } catch (const hubgen::FatalLine& line) {
      failed = true;
      std::size_t length = std::strlen(line.what());
      if (length == 0 || std::memchr(line.what(), '\n', length - 1) != nullptr) std::abort();
    }
    for (const char* file : kFiles[program]) {
      if (Exists(file) == failed) {
        std::fprintf(stderr, "%s: %s after a %s run\n", file, failed ? "written" : "missing",
                     failed ? "failed" : "clean");
        std::abort();
      }
    }
  }
  return 0;
}
