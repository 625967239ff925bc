// Runs dunmak, peltix and holva in-process on arbitrary bytes, writers included, in a private
// temporary directory. Each run must write all four files, or report exactly one line and
// write none.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/run_program.h"
#include "fixtures/all_profiles.h"
#include "testing/test_files.h"
#include "testing/throw_on_fatal.h"

namespace {

bool Exists(const char* name) { return access(name, F_OK) == 0; }

// Kept at namespace scope because an atexit handler takes no arguments.
std::string work_directory;

// The names are relative and resolve inside the work directory, which the process has entered. The
// files go first, since rmdir removes only an empty directory.
void RemoveWorkDirectory() {
  for (const hubgen::ProgramProfile* profile : hubgen::kAllProfiles) {
    for (const hubgen::OutputFile& file : profile->files) std::remove(file.name);
  }
  std::remove("input.spec");
  rmdir(work_directory.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern =
      std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/hubgen-fuzz-XXXXXX";
  // mkdtemp fills in the X's of the pattern in place, so chdir and the copy below get the real
  // name.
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

  // Turns a fatal line into a FatalLine exception; the default handler would exit and end the
  // fuzzing with it.
  hubgen::ThrowOnFatal throw_on_fatal;
  char name[] = "input.spec";
  char command[] = "hubgen";
  char* argv[] = {command, name, nullptr};
  for (const hubgen::ProgramProfile* profile : hubgen::kAllProfiles) {
    // Clears what an earlier input or profile left, so that the check below sees this run's files
    // only.
    for (const hubgen::OutputFile& file : profile->files) std::remove(file.name);
    bool failed = false;
    try {
      hubgen::RunProgram(*profile, 2, argv);
    } catch (const hubgen::FatalLine& line) {
      failed = true;
      std::size_t length = std::strlen(line.what());
      // The length is tested first, as 0 - 1 would wrap around. The search leaves out the last
      // byte: "ab\n" has length 3 and two bytes are searched, so a closing line end passes and an
      // inner one aborts.
      if (length == 0 || std::memchr(line.what(), '\n', length - 1) != nullptr) std::abort();
    }
    for (const hubgen::OutputFile& file : profile->files) {
      // Equal values are the wrong outcome: a file that exists after a failed run, or one that is
      // absent after a successful run.
      if (Exists(file.name) == failed) {
        std::fprintf(stderr, "%s: %s after a %s run\n", file.name, failed ? "written" : "missing",
                     failed ? "failed" : "clean");
        std::abort();
      }
    }
  }
  return 0;
}
