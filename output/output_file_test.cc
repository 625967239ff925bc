#include "output/output_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "messages/throw_on_fatal.h"

namespace hubgen {
namespace {

// What `write` writes into a temporary file, which is removed however the writing ends, with
// the platform's line ends made "\n" again.
std::string WrittenBy(const std::function<void(OutputText& out)>& write) {
  // Named apart from those of the tests that run beside this one.
  static const unsigned run = std::random_device{}();
  static std::atomic<unsigned> made{0};
  struct TempFile {
    ~TempFile() {
      std::error_code ignored;
      std::filesystem::remove(name, ignored);
    }
    std::string name;
  } file{(std::filesystem::temp_directory_path() /
          ("hubgen-output-" + std::to_string(run) + "-" + std::to_string(made++)))
             .string()};
  WriteOutputFile(file.name.c_str(), write);
  std::ifstream in(file.name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string written = text.str();
#if defined(_WIN32)
  for (std::size_t at = written.find("\r\n"); at != std::string::npos;
       at = written.find("\r\n", at)) {
    written.erase(at, 1);
  }
#endif
  return written;
}

TEST(OutputTextTest, RowsReplaceTheirConversionsAndCopyTextsAsTheyStand) {
  std::string text = WrittenBy([](OutputText& out) {
    out.Row("class %s {%d%%}\n"_row, "a%sb%n", -12);
    out.Put("100%% %s\n");
  });
  EXPECT_EQ(text, "class a%sb%n {-12%}\n100%% %s\n");
  EXPECT_TRUE(FitsRow("class %s {%d%%}\n", "sd"));
}

TEST(OutputTextTest, AFormatWithAConversionRowCannotPrintEndsTheRun) {
  ThrowOnFatal throw_on_fatal;
  // A row used to print "[%s]" for "[%5s]", and "%c" read a text from an int and crashed; so
  // would a "%s" given the int, and a conversion with no argument left. Through a variable, so
  // that the compiler lets the formats through to be refused at run time.
  for (const char* format : {"[%5s]\n", "%c%s\n", "50%\n", "%ld", "%s%s\n", "%d\n", "%d%s%d\n",
                             "%d%s%%%s\n", "%d%%%s%\n"}) {
    SCOPED_TRACE(format);
    EXPECT_FALSE(FitsRow(format, "ds"));
    std::string expected = std::string("*** Execution error: ") + message::kBadRowFormat + " ";
    for (const char* c = format; *c != '\0'; ++c)
      expected += *c == '\n' ? "\\n" : std::string(1, *c);
    expected += " ***\n";
    try {
      WrittenBy([&](OutputText& out) {
        out.RowOf(format, 113, "ab");
      });
      ADD_FAILURE() << "the row was printed";
    } catch (const FatalLine& line) {
      EXPECT_EQ(line.what(), expected);
    }
  }
}

}  // namespace
}  // namespace hubgen
