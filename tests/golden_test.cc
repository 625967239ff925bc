// Each program against files worked out by hand: tests/golden/<program>/<case>/ holds the
// specification "input.spec" and the four files the program must write for it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "testing/program_runner.h"
#include "tests/programs.h"

namespace hubgen {
namespace {

using GoldenCase = std::pair<Program, std::string>;

// The string of each parameter is the full path of a case folder, so the test needs no lookup to
// find its files.
class GoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, WritesEveryByte) {
  const Program& program = GetParam().first;
  const std::string source = GetParam().second;
  TempDir dir;
  // The specification is copied, so the program runs in the temporary folder and its files are
  // read back from there, apart from the expected ones.
  WriteFile(dir / "input.spec", ReadFile(source + "/input.spec"));
  RunResult result = RunIn(dir.path(), program.path, {"input.spec"});
  EXPECT_EQ(result.output, Banner(program.product) + program.completion);
  EXPECT_EQ(result.status, 0);
  for (const std::string& file : program.files) {
    EXPECT_EQ(ReadFile(dir / file), ReadFile(source + "/" + file)) << file;
  }
}

TEST(SharedChannelDefsTest, DunmakAndPeltixWriteTheSameChannelDefs) {
  const std::string spec = ReadFile(std::string(GOLDEN_DIR) + "/dunmak/three/input.spec");
  TempDir dunmak;
  TempDir peltix;
  WriteFile(dunmak / "input.spec", spec);
  WriteFile(peltix / "input.spec", spec);
  // ASSERT ends the test on a failed run, before files that the run may not have written are
  // compared.
  ASSERT_EQ(RunIn(dunmak.path(), DUNMAK_PATH, {"input.spec"}).status, 0);
  ASSERT_EQ(RunIn(peltix.path(), PELTIX_PATH, {"input.spec"}).status, 0);
  EXPECT_EQ(ReadFile(peltix / "CHNNLDEF.H"), ReadFile(dunmak / "CHNNLDEF.H"));
}

std::vector<GoldenCase> GoldenCases() {
  std::vector<GoldenCase> cases;
  for (const Program& program : AllPrograms()) {
    std::filesystem::path root = std::filesystem::path(GOLDEN_DIR) / program.name;
    std::vector<std::string> found;
    // A missing folder makes the iterator throw while the cases are being gathered, outside any
    // test; an empty one adds no case for its program.
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
      found.push_back(entry.path().string());
    }
    // directory_iterator promises no order; sorting keeps the order of the cases the same from run
    // to run.
    std::sort(found.begin(), found.end());
    for (const std::string& path : found) cases.emplace_back(program, path);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenTest, ::testing::ValuesIn(GoldenCases()),
                         [](const auto& test) {
                           // The folder dunmak/three becomes "dunmak_three". The program's name
                           // keeps equal case names apart, and GoogleTest takes only letters,
                           // digits and underscores here, which limits how a case folder may be
                           // named.
                           return std::string(test.param.first.name) + "_" +
                                  std::filesystem::path(test.param.second).filename().string();
                         });

}  // namespace
}  // namespace hubgen
