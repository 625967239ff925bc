// Where an error's position is far from the mistake, notes on standard error lead to the cause;
// the error line on standard output stays as it is, and a run whose mistake is where the error
// points writes no note.

#include <gtest/gtest.h>

#include <string>

#include "tests/program_runner.h"
#include "tests/programs.h"

namespace hubgen {
namespace {

// One run that must fail: the specification, then what each output stream must hold. The test adds
// the banner, the asterisks and the file name, so a case gives only what differs.
struct NoteCase {
  std::string spec;
  std::string line;   // the error line, after "*** "
  std::string notes;  // standard error: each note as "L:C: note: TEXT", after the file's name
};

// These texts end in the line feed, so a case only puts the position in front, as in "1:10: " +
// kNeverClosed.
const std::string kNeverClosed = "note: this '(' is never closed\n";
const std::string kSemicolon = "note: a ';' is missing after this\n";
const std::string kNoComments = "note: the specification has no comments\n";
// Starts in mid-sentence because each case puts the quoted word before it: "note: 'Int' is read as
// ...".
const std::string kReadAsName =
    "is read as the channel's name: a return type is int, long, float, double or void\n";
const std::string kFunctionPointer =
    "note: a function pointer parameter needs a type name: a typedef in CHANNEL.H or the TYPES "
    "header\n";
const std::string kEndsInDefault =
    "note: a parameter's name is its last word, and this one ends in its default value; a named "
    "constant (= kEmpty) works\n";

std::string Declarations(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "void channel" + std::to_string(i) + "(int a);\n";
  return text;
}

class NotesTest : public ::testing::TestWithParam<Program> {};

TEST_P(NotesTest, NotesLeadToTheCause) {
  // Positions are line:column, with columns counted from 1. End of file after a final line feed is
  // column 0 of the next line, so "int Count()\n" fails at 2:0, while its note points back to the
  // ')' at 1:11. Without that line feed the error stays on the last character, as in "int f(int
  // a;" at 1:12.
  const NoteCase kCases[] = {
      {"int Level(int a;\nvoid Other(int c);\n", "Syntax error: (3:0) Unexpected end-of-file.",
       "1:10: " + kNeverClosed},
      {"int Level(int a;\n" + Declarations(60), "Execution error: (45:4) Channel spec too long.",
       "1:10: " + kNeverClosed},
      {"int Level(int a)\nvoid Other(int c);\n", "Syntax error: (2:5) Expected ;.",
       "1:16: " + kSemicolon},
      {"int Count()\n", "Syntax error: (2:0) Unexpected end-of-file.", "1:11: " + kSemicolon},
      {"int Count() [5]\n{7}\n", "Syntax error: (3:0) Unexpected end-of-file.",
       "2:3: " + kSemicolon},
      {"// logging channels\nint A();\n", "Syntax error: (1:1) Can't find function name..",
       "1:1: " + kNoComments},
      {"/* x */ int A();\n", "Syntax error: (1:1) Can't find function name..",
       "1:1: " + kNoComments},
      {"\n  # x\n", "Syntax error: (2:3) Can't find function name..",
       "2:3: note: the specification has no preprocessor lines\n"},
      {"unsinged Count();\n", "Syntax error: (1:15) Expected '('..",
       "1:1: note: 'unsinged' " + kReadAsName},
      {"Int Count();\n", "Syntax error: (1:10) Expected '('..", "1:1: note: 'Int' " + kReadAsName},
      {"int Ch(void(*cb)(void));\n", "Syntax error: (1:23) Expected ;.",
       "1:12: " + kFunctionPointer},
      {"int Ch(int a, void (*cb)(int));\n", "Syntax error: (1:30) Expected ;.",
       "1:20: " + kFunctionPointer},
      {"void f(int n, const char *s = \"\");\n", "Syntax error: (1:33) Invalid argument name..",
       "1:29: " + kEndsInDefault},
      {"void f(char c = 'x', int n);\n", "Syntax error: (1:20) Invalid argument name..",
       "1:15: " + kEndsInDefault},
      {"void f(std::string s = std::string(), int n);\n",
       "Syntax error: (1:37) Invalid argument name..", "1:22: " + kEndsInDefault},
      {"void f(int v = {},\n int n);\n", "Syntax error: (1:18) Invalid argument name..",
       "1:14: " + kEndsInDefault},
      // Where the mistake is where the error points, no note.
      {"int f() [x];\n", "Syntax error: (1:10) [] has no argument.", ""},
      {"int f(int a, );\n", "Syntax error: (1:14) Invalid argument name..", ""},
      {"int f(int a) }\n", "Syntax error: (1:14) Expected ;.", ""},
      {"int f(int a;", "Syntax error: (1:12) Unexpected end-of-file.", "1:6: " + kNeverClosed},
      {"f(" + std::string(997, ' ') + ");", "Execution error: (1:1000) Channel spec too long.", ""},
  };
  const Program& program = GetParam();
  for (const NoteCase& c : kCases) {
    SCOPED_TRACE(c.spec);
    // A new folder for each case keeps one run's files out of the next.
    TempDir dir;
    // The blank in the name checks that the argument reaches the program whole and that the note
    // repeats it unchanged.
    WriteFile(dir / "log svc.spec", c.spec);
    RunResult result = RunIn(dir.path(), program.path, {"log svc.spec"});
    EXPECT_EQ(result.output, Banner(program.product) + "*** " + c.line + " ***\n");
    // The comparison is exact: a case without notes needs an empty standard error, and a case with
    // one allows nothing after it.
    EXPECT_EQ(result.errors, c.notes.empty() ? "" : "log svc.spec:" + c.notes);
    EXPECT_EQ(result.status, 1);
  }
}

// A note that cannot be written changes neither the line nor the status.
TEST_P(NotesTest, AFailedNoteChangesNothingElse) {
#if defined(_WIN32)
  // GTEST_SKIP returns from the test, so the run below never starts on Windows.
  GTEST_SKIP() << "Windows has no device whose writes fail";
#endif
  TempDir dir;
  // This specification does call for a note, as the same text in the cases above shows; one
  // without a note would never write to the full device.
  WriteFile(dir / "test.spec", "int Count()\n");
  // -1 keeps the runner's usual file size cap. /dev/full can be opened, but each write to it fails
  // for lack of space. RunIn leaves errors empty when standard error is redirected, so only output
  // and status are checked.
  RunResult result = RunIn(dir.path(), GetParam().path, {"test.spec"}, -1, "/dev/full");
  EXPECT_EQ(result.output,
            Banner(GetParam().product) + "*** Syntax error: (2:0) Unexpected end-of-file. ***\n");
  EXPECT_EQ(result.status, 1);
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, NotesTest, ::testing::ValuesIn(AllPrograms()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace hubgen
