#ifndef HUBGEN_TESTING_PROGRAM_RUNNER_H_
#define HUBGEN_TESTING_PROGRAM_RUNNER_H_

#include <string>
#include <vector>

#include "testing/test_files.h"

namespace hubgen {

struct RunResult {
  int status;  // the exit status, or -1 when the program did not exit normally
  std::string output;
  std::string errors;
};

// Runs `program` with `args` in `directory` and collects what it prints. A `fileSizeLimit`
// of 0 or more bytes is set as the child's limit on the size of a file it writes; otherwise
// the limit is 64 MiB. A run past the tests' bound for a generator run (tests/bounds.sh) is
// killed, with status -1 and a line that says so at the end of `errors`, and fails the test;
// the test's later runs are then not made, and give status -1 and a line that says so.
// Where `errorsTo` names a file, the child's standard error goes there instead of `errors`.
// Where `closedStreams`, the child starts with standard input, output and error closed (on
// Windows, with no handle for any of them), and prints nothing to the result.
RunResult RunIn(const std::string& directory, const std::string& program,
                const std::vector<std::string>& args, long fileSizeLimit = -1,
                const char* errorsTo = nullptr, bool closedStreams = false);

// The words a program of this build is started with before its own path: the emulator and its
// arguments where the build makes programs for another processor (qemu-user), none otherwise.
// RunIn puts them before every program of the build's bin folder itself.
std::vector<std::string> EmulatorWords();

// The two banner prints every program begins with.
std::string Banner(const std::string& product);

}  // namespace hubgen

#endif  // HUBGEN_TESTING_PROGRAM_RUNNER_H_
