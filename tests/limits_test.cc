// The largest legal specification, and one character, declaration or argument more.

#include <gtest/gtest.h>

#include <string>

#include "fixtures/largest_spec.h"
#include "testing/program_runner.h"
#include "tests/programs.h"

namespace hubgen {
namespace {

class LimitsTest : public ::testing::TestWithParam<Program> {
 protected:
  RunResult RunOn(const std::string& spec) {
    WriteFile(dir_ / "largest.spec", spec);
    return RunIn(dir_.path(), GetParam().path, {"largest.spec"});
  }
  std::string Banner() const { return hubgen::Banner(GetParam().product); }

  TempDir dir_;
};

TEST_P(LimitsTest, LargestLegalSpecificationIsAccepted) {
  std::string spec = LargestSpec();
  ASSERT_EQ(spec.size(), 200000u);
  RunResult result = RunOn(spec);
  EXPECT_EQ(result.output, Banner() + GetParam().completion);
  EXPECT_EQ(result.status, 0);
  // Every channel reaches the hub header, each with its 50 arguments in the hub source.
  std::string header = ReadFile(dir_ / GetParam().files[2]);
  EXPECT_NE(header.find("(c199 *op)"), std::string::npos);
  std::string source = ReadFile(dir_ / GetParam().files[1]);
  if (std::string(GetParam().name) != "peltix") {
    EXPECT_NE(source.find("c199(a00, a01, "), std::string::npos);
    EXPECT_NE(source.find("a48, a49);"), std::string::npos);
  }
}

TEST_P(LimitsTest, OneMoreOfAnythingIsRefused) {
  // The 1001st character is the last ';': index 999 is the '}' in column 999 of line 201.
  EXPECT_EQ(RunOn(LargestSpec(1)).output,
            Banner() + "*** Execution error: (201:999) Channel spec too long. ***\n");
  EXPECT_EQ(RunOn(LargestSpec() + "\nf();").output,
            Banner() + "*** Execution error: Maximum number of channels exceeded. ***\n");
  // The ')' that completes the 51st name stands at index 990 of the last declaration.
  EXPECT_EQ(RunOn(LargestSpec(0, true)).output,
            Banner() + "*** Execution error: (201:990)  Too many arguments.***\n");
  for (const std::string& file : GetParam().files) EXPECT_FALSE(Exists(dir_ / file)) << file;
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, LimitsTest, ::testing::ValuesIn(AllPrograms()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace hubgen
