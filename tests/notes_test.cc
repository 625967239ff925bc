// Where an error's position is far from the mistake, or its line cannot show the cause, notes on
// standard error lead to it; the error line on standard output stays as it is, and a run whose
// mistake is where the error points, and that the line shows, writes no note. The notes are
// seen in-process, through the handler that throws the line with them; a few whole runs show
// what standard error holds.

#include <gtest/gtest.h>

#include <string>

#include "reader/channel_table.h"
#include "reader/spec_reader.h"
#include "testing/capabilities.h"
#include "testing/program_runner.h"
#include "testing/test_files.h"
#include "testing/throw_on_fatal.h"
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

const std::string kNeverClosed = "note: this '(' is never closed\n";
const std::string kSemicolon = "note: a ';' is missing after this\n";
const std::string kNoComments = "note: the specification has no comments\n";
const std::string kReadAsName =
    "is read as the channel's name: a return type is int, long, float, double or void\n";
const std::string kFunctionPointer =
    "note: a function pointer parameter needs a type name: a typedef in CHANNEL.H or the TYPES "
    "header\n";
const std::string kEndsInDefault =
    "note: a parameter's name is its last word, and this one ends in its default value; a named "
    "constant (= kEmpty) works\n";
const std::string kSpace = "A parameter list can't hold a space that C++ does not read as one";

std::string Declarations(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "void channel" + std::to_string(i) + "(int a);\n";
  return text;
}

// "int f();" as a file that a Windows editor saved as "Unicode", byte-order mark first, or
// without it where `marked` is false.
std::string Utf16(bool bigEndian, bool marked = true) {
  std::string text = !marked ? "" : bigEndian ? "\xfe\xff" : "\xff\xfe";
  for (char c : std::string("int f();\n")) {
    text += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  }
  return text;
}

// The line and the notes that a program's reading of `text` ends with, as the file
// "log svc.spec"; both empty where it accepts the whole text.
NoteCase Read(const Program& program, const std::string& text) {
  ThrowOnFatal throw_on_fatal;
  SpecReader reader;
  reader.OpenStream(StreamOf(text), "log svc.spec");
  ChannelTable table;
  DeclarationChecker checker(*program.profile->hub);
  try {
    while (table.ParseChannel(&reader)) checker.Check(table, reader);
  } catch (const FatalLine& line) {
    return {text, line.what(), line.notes};
  }
  return {text, "", ""};
}

class NotesTest : public ::testing::TestWithParam<Program> {};

TEST_P(NotesTest, NotesLeadToTheCause) {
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
      // What the line cannot show: a character that looks like a blank or like nothing, a file
      // that is not UTF-8, a variadic list.
      {"int\xc2\xa0Probe(int a);", "Syntax error: (1:4) Can't find function name..",
       "1:4: note: U+00A0, a no-break space, is not a blank\n"},
      {"int Probe(int a);\xe2\x80\x8b\n", "Syntax error: (1:18) Can't find function name..",
       "1:18: note: U+200B, a zero-width space\n"},
      {"int Probe(int a);\x01\nint Q(int b);", "Syntax error: (1:18) Can't find function name..",
       "1:18: note: U+0001, a control character\n"},
      {"int f(int a);\xe9t\xe9 g();", "Syntax error: (1:14) Can't find function name..",
       "1:14: note: 0xE9, a byte that is not UTF-8\n"},
      {Utf16(false), "Syntax error: (1:1) Can't find function name..",
       "1:1: note: the file is UTF-16; save it as UTF-8\n"},
      {Utf16(true), "Syntax error: (1:1) Can't find function name..",
       "1:1: note: the file is UTF-16; save it as UTF-8\n"},
      // Without the mark, the pattern of its bytes tells: a NUL after or before each letter.
      {Utf16(false, false), "Syntax error: (1:2) Expected '('..",
       "1:1: note: the file is UTF-16; save it as UTF-8\n"},
      {Utf16(true, false), "Syntax error: (1:1) Can't find function name..",
       "1:1: note: the file is UTF-16; save it as UTF-8\n"},
      // A literal that does not end on its line, where the error stands on a later one.
      {"int f(int a, const char *s = \"abc,\n      int b,\n      int c);",
       "Syntax error: (3:13) A string or character literal must end on its line.",
       "1:30: note: the literal that opens here does not end on its line\n"},
      {"int f(Sel<'a> x);",
       "Syntax error: (1:17) A string or character literal must end on "
       "its line.",
       ""},
      // The two bytes a UTF-16 file begins with, elsewhere: bytes that are not UTF-8.
      {"int f(int a);\xff\xfe g();", "Syntax error: (1:14) Can't find function name..",
       "1:14: note: 0xFF, a byte that is not UTF-8\n"},
      {"int f(int a);\n\xff\xfe", "Syntax error: (2:1) Can't find function name..",
       "2:1: note: 0xFF, a byte that is not UTF-8\n"},
      {"int Log(const char *fmt, ...);", "Syntax error: (1:29) Invalid argument name..",
       "1:26: note: a variadic list (...) cannot be passed on by a hub\n"},
      {"int Probe(int\xc2\xa0"
       "a);",
       "Syntax error: (1:18) " + kSpace + ".",
       "1:14: note: U+00A0, a no-break space, is not a blank\n"},
      // What the reading of a list as C++ reads it finds: a line splice, a character that no
      // name takes, a bidirectional control, a trigraph.
      {"void F(int val\\\nue);",
       "Syntax error: (2:4) A backslash can't join two lines outside a literal.",
       "1:15: note: this backslash joins the next line to this one\n"},
      {"void F(int a \\ \nb);",
       "Syntax error: (2:3) A backslash can't join two lines outside a literal.",
       "1:14: note: blanks stand between this backslash and the end of its line, which the "
       "compilers warn of\n"},
      {"void F(int a\xe2\x80\x8e"
       "b);",
       "Syntax error: (1:18) A parameter list can't hold a character that no C++ name takes, "
       "outside a literal.",
       "1:13: note: U+200E, a left-to-right mark\n"},
      {"void F(const char *s = \"a\xe2\x80\xae"
       "b\");",
       "Syntax error: (1:32) A parameter list can't hold a bidirectional control character.",
       "1:26: note: U+202E, a right-to-left override, which reorders the text around it\n"},
      {"void F(const char *s = \"what?\?!\");",
       "Syntax error: (1:34) A parameter list can't hold a trigraph.",
       "1:29: note: '?\?!' is a trigraph, which C++11 and C++14 read as another character\n"},
      // The earlier half of a mistake: a declaration without its ';', a name's first place.
      {"int A(int a);\nend\n", "Syntax error: (3:0) Unexpected end-of-file.",
       "2:1: note: the declaration that begins here has no ';'\n"},
      {"int Probe(int a);\nint Q(int c);\nint Probe(int b);",
       "Syntax error: (3:17) Probe is declared twice.",
       "1:5: note: 'Probe' is declared first here\n"},
      {"int f(int a, int b, int a);", "Syntax error: (1:27) a is declared twice.",
       "1:11: note: 'a' is declared first here\n"},
      // Where the mistake is where the error points, and the line shows it, no note.
      {"int f() [x];\n", "Syntax error: (1:10) [] has no argument.", ""},
      {"int f(int a, );\n", "Syntax error: (1:14) Invalid argument name..", ""},
      {"int f(int a) }\n", "Syntax error: (1:14) Expected ;.", ""},
      {"int f(int a;", "Syntax error: (1:12) Unexpected end-of-file.", "1:6: " + kNeverClosed},
      {"f(" + std::string(997, ' ') + ");", "Execution error: (1:1000) Channel spec too long.", ""},
      {"int f(int a)\n", "Syntax error: (2:0) Unexpected end-of-file.", "1:12: " + kSemicolon},
  };
  const Program& program = GetParam();
  for (const NoteCase& c : kCases) {
    SCOPED_TRACE(c.spec);
    NoteCase read = Read(program, c.spec);
    EXPECT_EQ(read.line, "*** " + c.line + " ***\n");
    std::string notes;
    for (std::size_t at = 0, end; at < c.notes.size(); at = end + 1) {
      end = c.notes.find('\n', at);
      notes += "log svc.spec:" + c.notes.substr(at, end + 1 - at);
    }
    EXPECT_EQ(read.notes, notes);
  }
}

// Whole runs: the line on standard output, the notes on standard error after it, nothing there
// for a good run.
TEST_P(NotesTest, NotesFollowTheLineOnStandardError) {
  const Program& program = GetParam();
  TempDir dir;
  WriteFile(dir / "log svc.spec", "int Level(int a;\nvoid Other(int c);\n");
  RunResult result = RunIn(dir.path(), program.path, {"log svc.spec"});
  EXPECT_EQ(result.output,
            Banner(program.product) + "*** Syntax error: (3:0) Unexpected end-of-file. ***\n");
  EXPECT_EQ(result.errors, "log svc.spec:1:10: " + kNeverClosed);
  EXPECT_EQ(result.status, 1);

  WriteFile(dir / "good.spec", "int Level(int a);\n");
  result = RunIn(dir.path(), program.path, {"good.spec"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
}

// An argument that looks like an option and names no file: the note says what the program
// takes, without a place, as compilers write such a note.
TEST_P(NotesTest, AnOptionIsNoFile) {
  const Program& program = GetParam();
  TempDir dir;
  RunResult result = RunIn(dir.path(), program.path, {"--help"});
  EXPECT_EQ(result.output,
            Banner(program.product) + "*** Execution error: Can't open file --help. ***\n");
  EXPECT_EQ(result.errors, std::string(program.name) +
                               ": note: the program takes one argument, the name of a channel "
                               "specification file; see man " +
                               program.name + "\n");
  EXPECT_EQ(result.status, 1);
  // A file of that name is read as any other.
  WriteFile(dir / "-v", "int f();\n");
  result = RunIn(dir.path(), program.path, {"-v"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
}

// A note that cannot be written changes neither the line nor the status.
TEST_P(NotesTest, AFailedNoteChangesNothingElse) {
  if (!Has(Capability::kFullDevice)) GTEST_SKIP() << "no device whose writes fail here";
  TempDir dir;
  WriteFile(dir / "test.spec", "int Count()\n");
  RunResult result = RunIn(dir.path(), GetParam().path, {"test.spec"}, -1, "/dev/full");
  EXPECT_EQ(result.output,
            Banner(GetParam().product) + "*** Syntax error: (2:0) Unexpected end-of-file. ***\n");
  EXPECT_EQ(result.status, 1);
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, NotesTest, ::testing::ValuesIn(AllPrograms()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace hubgen
