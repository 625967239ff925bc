#include "output/output_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "messages/throw_on_fatal.h"

namespace hubgen {
namespace {

// What `write` writes into a temporary file, which is removed however the writing ends.
std::string WrittenBy(const std::function<void(OutputText& out)>& write) {
  struct TempFile {
    TempFile() {
      int fd = mkstemp(name);
      if (fd < 0) throw std::runtime_error("mkstemp failed");
      close(fd);
    }
    ~TempFile() { std::remove(name); }
    char name[32] = "/tmp/output_file_test_XXXXXX";
  } file;
  WriteOutputFile(file.name, write);
  std::ifstream in(file.name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(OutputTextTest, RowsReplaceTheirConversionsAndCopyTextsAsTheyStand) {
  std::string text = WrittenBy([](OutputText& out) {
    out.Row("class %s {%d%%}\n", "a%sb%n", -12);
    out.Put("100%% %s\n");
  });
  EXPECT_EQ(text, "class a%sb%n {-12%}\n100%% %s\n");
}

TEST(OutputTextTest, AFormatWithAConversionRowCannotPrintEndsTheRun) {
  ThrowOnFatal throw_on_fatal;
  // A row used to print "[%s]" for "[%5s]", and "%c" read a text from an int and crashed.
  // Through a variable, so that the compiler lets the formats through to be refused at run time.
  for (const char* format : {"[%5s]\n", "%c%s\n", "50%\n", "%ld"}) {
    SCOPED_TRACE(format);
    EXPECT_FALSE(IsRowFormat(format));
    std::string expected = std::string("*** Execution error: ") + message::kBadRowFormat + " ";
    for (const char* c = format; *c != '\0'; ++c)
      expected += *c == '\n' ? "\\n" : std::string(1, *c);
    expected += " ***\n";
    try {
      WrittenBy([&](OutputText& out) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
        out.Row(format, 113, "ab");
#pragma GCC diagnostic pop
      });
      ADD_FAILURE() << "the row was printed";
    } catch (const FatalLine& line) {
      EXPECT_EQ(line.what(), expected);
    }
  }
}

}  // namespace
}  // namespace hubgen
