// The fatal lines, built while every allocation fails: a run out of memory must still end with
// its one line. This test has an executable of its own, since it replaces operator new.

#include "messages/fatal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

bool fail_allocations = false;
char seen[4 * (128 << 10) + 2048];
char seen_editor[2 * 4 * (128 << 10) + 2048];

// Keeps the line where no allocation is needed, then leaves the entry point by a throw, which
// takes its storage from the runtime's own pool rather than from operator new.
void KeepLine(const char* line, const hubgen::Notes&) {
  std::strncpy(seen, line, sizeof seen - 1);
  std::strncpy(seen_editor, hubgen::EditorLine(), sizeof seen_editor - 1);
  throw 1;
}

// The line an entry point gives while operator new fails.
template <typename Call>
std::string LineOf(Call call) {
  hubgen::FatalHandler previous = hubgen::SetFatalHandler(KeepLine);
  seen[0] = '\0';
  fail_allocations = true;
  try {
    call();
  } catch (int) {
  } catch (const std::bad_alloc&) {
    std::strcpy(seen, "allocated");
  }
  fail_allocations = false;
  hubgen::SetFatalHandler(previous);
  return seen;
}

}  // namespace

void* operator new(std::size_t size) {
  if (fail_allocations) throw std::bad_alloc();
  if (void* block = std::malloc(size > 0 ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace hubgen {
namespace {

// Each entry point, one a row, with the line it gives and that line's editors' form for a run
// of devices.spec.
struct Shape {
  void (*call)();
  const char* line;
  const char* editor;
};

TEST(FatalTest, EveryShapeComesOutWithoutAllocating) {
  SetSourceName("devices.spec");
  const Shape kShapes[] = {
      {[] { ExecutionError(message::kOutOfMemory); },
       "*** Execution error: Dynamic memory capacity exceeded. ***\n",
       "devices.spec: error: Dynamic memory capacity exceeded.\n"},
      {[] { ExecutionError(message::kTooManyChannels); },
       "*** Execution error: Maximum number of channels exceeded. ***\n",
       "devices.spec: error: Maximum number of channels exceeded.\n"},
      {[] { FileError(message::kCantOpenFile, "my channels.spec"); },
       "*** Execution error: Can't open file my channels.spec. ***\n",
       "devices.spec: error: Can't open file my channels.spec.\n"},
      {[] { FileError(message::kCantReadFile, "specs"); },
       "*** Execution error: Can't read file specs. ***\n",
       "devices.spec: error: Can't read file specs.\n"},
      {[] {
         ExecutionErrorAt({40591, 2}, message::kSpecTooLong);
       },
       "*** Execution error: (40591:2) Channel spec too long. ***\n",
       "devices.spec:40591:2: error: Channel spec too long.\n"},
      {[] {
         ExecutionErrorAt({201, 990}, message::kTooManyArguments);
       },
       "*** Execution error: (201:990)  Too many arguments.***\n",
       "devices.spec:201:990: error: Too many arguments.\n"},
      {[] {
         SyntaxErrorAt({3, 7}, message::kExpectedSemicolon);
       },
       "*** Syntax error: (3:7) Expected ;. ***\n", "devices.spec:3:7: error: Expected ;.\n"},
      {[] {
         SyntaxErrorAt({2, 15}, message::kInvalidArgument);
       },
       "*** Syntax error: (2:15) Invalid argument name.. ***\n",
       "devices.spec:2:15: error: Invalid argument name.\n"},
      {[] {
         NameErrorAt({12, 40}, "Probe", message::kDeclaredTwice);
       },
       "*** Syntax error: (12:40) Probe is declared twice. ***\n",
       "devices.spec:12:40: error: Probe is declared twice.\n"},
      {[] { OutputFileError(message::kUnableToOpen, "ROSTER.H"); },
       "*** Execution error: Unable to open ROSTER.H.\n",
       "devices.spec: error: Unable to open ROSTER.H.\n"},
      {[] { OutputFileError(message::kUnableToWrite, "APP.CPP"); },
       "*** Execution error: Unable to write APP.CPP.\n",
       "devices.spec: error: Unable to write APP.CPP.\n"},
      {[] { UsageError("Usage: DUNMAK <channel spec file name>\n"); },
       "Usage: DUNMAK <channel spec file name>\n",
       "devices.spec: error: Usage: DUNMAK <channel spec file name>\n"},
      {[] {
         SyntaxErrorAt({3, 0}, message::kUnexpectedEnd);
       },
       "*** Syntax error: (3:0) Unexpected end-of-file. ***\n",
       "devices.spec:3: error: Unexpected end-of-file.\n"},
  };
  for (const Shape& shape : kShapes) {
    EXPECT_EQ(LineOf(shape.call), shape.line);
    EXPECT_EQ(seen_editor, std::string(shape.editor)) << shape.line;
  }
}

TEST(FatalTest, TextsAreNeverFormats) {
  EXPECT_EQ(LineOf([] { UsageError("Usage: X <100%s %n>\n"); }), "Usage: X <100%s %n>\n");
  EXPECT_EQ(LineOf([] { FileError(message::kCantOpenFile, "%d%s.spec"); }),
            "*** Execution error: Can't open file %d%s.spec. ***\n");
}

// A line feed in a file name used to split the message into two lines.
TEST(FatalTest, FileNamesStayOnOneLine) {
  EXPECT_EQ(LineOf([] { FileError(message::kCantOpenFile, "no\nsuch.spec"); }),
            "*** Execution error: Can't open file no\\nsuch.spec. ***\n");
  EXPECT_EQ(LineOf([] { FileError(message::kCantOpenFile, "a\001b"); }),
            "*** Execution error: Can't open file a\\x01b. ***\n");
  EXPECT_EQ(LineOf([] { FileError(message::kCantReadFile, "\r\t\x1f\x7f\x80.spec"); }),
            "*** Execution error: Can't read file \\r\\t\\x1f\\x7f\x80.spec. ***\n");
  EXPECT_EQ(LineOf([] { FileError(message::kCantOpenFile, "\xc3\xa9t\xc3\xa9.spec"); }),
            "*** Execution error: Can't open file \xc3\xa9t\xc3\xa9.spec. ***\n");
}

TEST(FatalTest, TheLongestFileNameComesOutWhole) {
  static std::string name(128 << 10, 'n');  // made before allocations fail
  std::string line = LineOf([] { FileError(message::kCantOpenFile, name.c_str()); });
  EXPECT_EQ(line, "*** Execution error: Can't open file " + name + ". ***\n");
  static std::string tabs(128 << 10, '\t');
  std::string shown;
  for (std::size_t i = 0; i < tabs.size(); ++i) shown += "\\t";
  EXPECT_EQ(LineOf([] { FileError(message::kCantOpenFile, tabs.c_str()); }),
            "*** Execution error: Can't open file " + shown + ". ***\n");
}

}  // namespace
}  // namespace hubgen
