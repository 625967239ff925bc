// Each program, each of its four output files: a name that cannot be created, and a file whose
// writes fail. Earlier files stay complete, the failing and later files untouched, one line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "testing/capabilities.h"
#include "testing/program_runner.h"
#include "tests/programs.h"

namespace hubgen {
namespace {

constexpr char kSpec[] = "int f(int a) [2];\nvoid* g(char *s, long n);\nh();\n";
constexpr char kOldContent[] = "left by an earlier run\n";

// The first two make the open fail, the third only the writes after it. CaseName indexes its
// suffix table by these values, so a change of order must be made there too.
enum class Fault { kDirectory, kFifo, kFullDisk };

using FaultCase = std::tuple<Program, int, Fault>;

class OutputFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(OutputFaultTest, OneLineAndNothingLost) {
  const Program& program = std::get<0>(GetParam());
  const std::size_t failing = std::get<1>(GetParam());
  const Fault fault = std::get<2>(GetParam());
  const std::string& name = program.files[failing];

  // A faultless run in a directory of its own supplies the bytes expected in the files before the
  // failing one.
  TempDir clean;
  WriteFile(clean / "test.spec", kSpec);
  ASSERT_EQ(RunIn(clean.path(), program.path, {"test.spec"}).status, 0);

  TempDir dir;
  WriteFile(dir / "test.spec", kSpec);
  // With failing = 1, files 2 and 3 get old text. The failing name itself must stay free, since
  // create_directory returns false for a file already there.
  for (std::size_t i = failing + 1; i < program.files.size(); ++i) {
    WriteFile(dir / program.files[i], kOldContent);
  }
  std::string message;
  if (fault == Fault::kDirectory) {
    ASSERT_TRUE(std::filesystem::create_directory(dir / name));
    message = "*** Execution error: Unable to open " + name + ".\n";
  } else if (fault == Fault::kFifo) {
    if (!Has(Capability::kFifos)) GTEST_SKIP() << "no FIFO that a name opens here";
    // A FIFO that nobody reads used to hold the run in open forever.
    ASSERT_TRUE(MakeFifo(dir / name));
    message = "*** Execution error: Unable to open " + name + ".\n";
  } else {
    if (!Has(Capability::kFullDevice)) GTEST_SKIP() << "no device whose writes fail here";
    // /dev/full opens normally and refuses writes with ENOSPC, hence "write" in the message where
    // the other faults say "open".
    ASSERT_TRUE(MakeSymlink("/dev/full", dir / name));
    message = "*** Execution error: Unable to write " + name + ".\n";
  }

  RunResult result = RunIn(dir.path(), program.path, {"test.spec"});
  // Comparing the whole output also catches a second error line or a stray completion message.
  EXPECT_EQ(result.output, Banner(program.product) + message);
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 1);
  for (std::size_t i = 0; i < failing; ++i) {
    EXPECT_EQ(ReadFile(dir / program.files[i]), ReadFile(clean / program.files[i]))
        << program.files[i];
  }
  // When the last file fails, nothing follows it and this loop checks nothing.
  for (std::size_t i = failing + 1; i < program.files.size(); ++i) {
    EXPECT_EQ(ReadFile(dir / program.files[i]), kOldContent) << program.files[i];
  }
}

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
  const Program& program = std::get<0>(info.param);
  std::string file = program.files[std::get<1>(info.param)];
  // GoogleTest accepts only letters, digits and underscores in a case name, so CHNNLDEF.H becomes
  // CHNNLDEF_H.
  for (char& c : file) {
    if (c == '.') c = '_';
  }
  const char* kFaultNames[] = {"_Directory", "_Fifo", "_FullDisk"};
  return std::string(program.name) + "_" + file +
         kFaultNames[static_cast<int>(std::get<2>(info.param))];
}

// Range excludes its end, giving indexes 0 to 3: twelve cases per program, each needing at least
// four entries in files.
INSTANTIATE_TEST_SUITE_P(
    AllOutputs, OutputFaultTest,
    ::testing::Combine(::testing::ValuesIn(AllPrograms()), ::testing::Range(0, 4),
                       ::testing::Values(Fault::kDirectory, Fault::kFifo, Fault::kFullDisk)),
    CaseName);

}  // namespace
}  // namespace hubgen
