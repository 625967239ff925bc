// The reader against the plain character-at-a-time reference: the same tokens, positions,
// counters and messages, over the specifications of the tests and examples, thousands of
// generated specifications, and inputs whose line ends
// and Ctrl-Z bytes fall on the reader's block boundaries.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/reader_trace.h"
#include "reader/spec_reader.h"
#include "testing/program_runner.h"

namespace hubgen {
namespace {

// Runs both readers over one input; names the input and the first step that differs.
void ExpectSameReading(const std::string& name, const std::string& input, std::uint32_t seed) {
  std::string difference = FirstDifference(input, seed);
  if (!difference.empty()) ADD_FAILURE() << name << ", " << difference;
}

// The fuzz target holds the reader to the reference over its own corpus; this test reads only
// the project's own inputs, so that it gives the same result in every tree.
TEST(ReaderDifferentialTest, SpecificationsOfTheTestsAndExamples) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  const fs::path source(SOURCE_DIR);
  for (const char* folder : {"tests/golden", "tests/compile", "examples"}) {
    for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
      if (entry.is_regular_file() && entry.path().extension() == ".spec") {
        files.push_back(entry.path());
      }
    }
  }
  ASSERT_GT(files.size(), 10u);
  for (const fs::path& file : files) {
    std::string input = ReadFile(file.string());
    for (std::uint32_t seed = 0; seed < 3; ++seed) ExpectSameReading(file.string(), input, seed);
  }
}

// Pieces a specification is made of, bad ones among them.
// clang-format off
const char* const kPieces[] = {
    "int",  "long", "void", "double", "f",  "name_2", "_x",   "9abc", "(",  ")",  "(",
    ")",    ",",    ";",    ";",      "[",  "]",      "{",    "}",    "*",  "&",  "007",
    "42",   "-1",   " ",    " ",      "  ", "\t",     "\n",   "\n",   "\r\n", "\r", "\x0b",
    "\x0c", "\x80", "\xff", "\xEF\xBB\xBF", "=", "/*", "%s", "\x1a", "\0", "    \n\n    ",
    "\x01", "\x1b", "\x7f", "\xc3\xa9", "\xed\xa0\x80"};
// clang-format on

std::string Generate(std::mt19937& random) {
  // Some begin with a byte-order mark, which the readers skip there alone.
  std::string text = random() % 8 == 0 ? "\xEF\xBB\xBF" : "";
  int pieces = static_cast<int>(random() % 400);
  bool long_run = random() % 8 == 0;
  for (int i = 0; i < pieces; ++i) {
    int k = static_cast<int>(random() % (sizeof kPieces / sizeof kPieces[0]));
    // Ctrl-Z rarely, so that most inputs go on past where it would stop them.
    if (kPieces[k][0] == '\x1a' && random() % 4 != 0) continue;
    if (kPieces[k][0] == '\0') {  // the NUL byte
      text.push_back('\0');
      continue;
    }
    text += kPieces[k];
    if (long_run && random() % 50 == 0) text += std::string(random() % 1200, ' ');
  }
  return text;
}

TEST(ReaderDifferentialTest, GeneratedSpecifications) {
  std::mt19937 random(20261222);
  for (int i = 0; i < 3000; ++i) {
    std::string input = Generate(random);
    ExpectSameReading("generated " + std::to_string(i), input, static_cast<std::uint32_t>(i));
    if (HasFailure()) return;
  }
}

TEST(ReaderDifferentialTest, LineEndsAndCtrlZOnBlockBoundaries) {
  // Declarations up to the end of the reader's first block, then the piece whose first byte
  // lands `shift` bytes from it.
  const std::string kDeclaration = "int f(int a,\r\n long b);\r\n";
  const std::size_t kBlock = ByteSource::kBlockSize;
  std::string head;
  while (head.size() + kDeclaration.size() < kBlock - 8) head += kDeclaration;
  for (const char* piece : {"\r\n", "\r\r\n", "\rx", "\r\x1a", "\x1a", "\r"}) {
    for (int shift = -2; shift <= 1; ++shift) {
      std::string input = head + std::string(kBlock + shift - head.size(), ' ');
      input += piece;
      input += "g(int c);\r\n";
      ExpectSameReading("piece at " + std::to_string(kBlock + shift), input,
                        static_cast<std::uint32_t>(shift + 3));
    }
  }
}

}  // namespace
}  // namespace hubgen
