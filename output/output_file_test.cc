#include "output/output_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/platform.h"
#include "testing/test_files.h"

namespace hubgen {
namespace {

// What `write` writes into a file of a temporary folder, which goes however the writing ends,
// with the platform's line ends made "\n" again.
std::string WrittenBy(const std::function<void(OutputText& out)>& write) {
  TempDir dir;
  WriteOutputFile((dir / "written").c_str(), write);
  return ReadFile(dir / "written");
}

TEST(OutputTextTest, RowsReplaceTheirConversionsAndCopyTextsAsTheyStand) {
  std::string text = WrittenBy([](OutputText& out) {
    out.Row("class %s {%d%%}\n"_row, "a%sb%n", -12);
    out.Put("100%% %s\n");
  });
  EXPECT_EQ(text, "class a%sb%n {-12%}\n100%% %s\n");
}

// Each line feed ends its line as the platform does, whichever byte of a 64 KiB block it is:
// the first of a block, the last, and those next to them.
TEST(OutputTextTest, EveryLineFeedIsThePlatformsLineEnd) {
  std::string text(4 * 65536, 'x');
  for (std::size_t at : {0, 1, 65535, 65536, 65537, 131071, 131072, 196608, 262143}) {
    text[at] = '\n';
  }
  TempDir dir;
  WriteOutputFile((dir / "written").c_str(),
                  [&](OutputText& out) { out.Row("%s"_row, text.c_str()); });
  std::ifstream file(dir / "written", std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::string expected;
  for (char c : text) {
    if (c == '\n' && platform::kCrLf) expected += '\r';
    expected += c;
  }
  EXPECT_TRUE(bytes == expected) << "the file's line ends differ from the platform's";
}

}  // namespace
}  // namespace hubgen
