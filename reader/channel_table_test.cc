#include "reader/channel_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "reader/spec_reader.h"
#include "testing/test_files.h"
#include "testing/throw_on_fatal.h"

namespace hubgen {
namespace {

class ChannelTableTest : public ::testing::Test {
 protected:
  // Parses the whole text; returns the fatal line it ends with, or "" after a clean read.
  std::string Parse(const std::string& text) {
    table_.Release();
    table_.count = 0;
    reader_.OpenStream(StreamOf(text), "test.spec");
    try {
      while (table_.ParseChannel(&reader_)) {
      }
    } catch (const FatalLine& line) {
      return line.what();
    }
    return "";
  }

  ThrowOnFatal throw_on_fatal_;
  SpecReader reader_;
  ChannelTable table_;
};

struct GoodCase {
  const char* input;
  const char* returnType;
  const char* name;
  const char* parameterText;
  const char* callArguments;
  const char* defaultReturn;
  const char* braceValue;
};

std::ostream& operator<<(std::ostream& out, const GoodCase& c) { return out << c.input; }

TEST_F(ChannelTableTest, DeclarationsGiveTheirSixTexts) {
  // clang-format off
  const GoodCase kCases[] = {
      {"f();", "void", "f", "()", "()", "0", "10"},
      {"long f(int a, char * b) [5] {20};", "long", "f", "(int a, char * b)", "(a, b)", "5", "20"},
      {"int* f();", "int*", "f", "()", "()", "0", "10"},
      {"int * f();", "int*", "f", "()", "()", "0", "10"},
      {"int *f();", "int*", "f", "()", "()", "0", "10"},
      {"double & g();", "double&", "g", "()", "()", "0", "10"},
      {"void*h(void);", "void*", "h", "(void)", "()", "0", "10"},
      {"float _x9(void);", "float", "_x9", "(void)", "()", "0", "10"},
      {"f(char *);", "void", "f", "(char *)", "()", "0", "10"},
      {"f(int);", "void", "f", "(int)", "(int)", "0", "10"},
      {"f(void, int a);", "void", "f", "(void, int a)", "(void, a)", "0", "10"},
      {"f(int a[]);", "void", "f", "(int a[])", "()", "0", "10"},
      {"f(long n = 5);", "void", "f", "(long n = 5)", "(5)", "0", "10"},
      {"f(Void);", "void", "f", "(Void)", "(Void)", "0", "10"},
      {"f() [ 007 ];", "void", "f", "()", "()", "007", "10"},
      {"f() { 0 };", "void", "f", "()", "()", "0", "0"},
      {"f()[1]{2};", "void", "f", "()", "()", "1", "2"},
      {"f(int a) [\n5\n] {\n20\n} ;", "void", "f", "(int a)", "(a)", "5", "20"},
      {"void g(int count, float (scale) factor);", "void", "g",
       "(int count, float (scale) factor)", "(count, factor)", "0", "10"},
      {"f(int x) (junk);", "void", "f", "(int x)", "(x)", "0", "10"},
      {"int\nf\n(\n  int a,\n\tchar *b\n)\n;", "int", "f", "(\n  int a,\n\tchar *b\n)", "(a, b)", "0", "10"},
      {"f(int a\r\n, int b);", "void", "f", "(int a\n, int b)", "(a, b)", "0", "10"},
      {"f(char *fmt %s%d);", "void", "f", "(char *fmt %s%d)", "(d)", "0", "10"},
  };
  // clang-format on
  for (const GoodCase& c : kCases) {
    SCOPED_TRACE(c);
    ASSERT_EQ(Parse(c.input), "");
    ASSERT_EQ(table_.count, 1);
    const ChannelRecord& r = table_.records[0];
    EXPECT_STREQ(r.returnType, c.returnType);
    EXPECT_STREQ(r.name, c.name);
    EXPECT_STREQ(r.parameterText, c.parameterText);
    EXPECT_STREQ(r.callArguments, c.callArguments);
    EXPECT_STREQ(r.defaultReturn, c.defaultReturn);
    EXPECT_STREQ(r.braceValue, c.braceValue);
  }
}

struct EndCase {
  std::string input;
  int count;         // records read
  std::string line;  // "" when the reading ends cleanly
};

std::ostream& operator<<(std::ostream& out, const EndCase& c) { return out << c.input; }

// A file saved with a byte-order mark used to fail at once with "Can't find function name.".
TEST_F(ChannelTableTest, AByteOrderMarkAtTheStartIsNoText) {
  const EndCase kCases[] = {
      {"\xEF\xBB\xBFint f();\nx(", 1, "*** Syntax error: (2:2) Unexpected end-of-file. ***\n"},
      {"\xEF\xBB\xBFint f(int a);", 1, ""},
      {"int f();\xEF\xBB\xBFint g();", 1,
       "*** Syntax error: (1:9) Can't find function name.. ***\n"},
      // Two bytes of a mark are no mark.
      {"\xEF\xBB", 0, "*** Syntax error: (1:1) Can't find function name.. ***\n"},
  };
  for (const EndCase& c : kCases) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Parse(c.input), c.line);
    EXPECT_EQ(table_.count, c.count);
  }
}

TEST_F(ChannelTableTest, OnlyBlanksMayFollowTheLastDeclaration) {
  std::string twoHundred;
  for (int i = 0; i < 200; ++i) twoHundred += "c" + std::to_string(i) + "();";
  const EndCase kCases[] = {
      {"", 0, ""},
      {" \n\t\r\n", 0, ""},
      {"f();\ng(int a);\n\n  ", 2, ""},
      {"f();  \t\r\n  \r\n", 1, ""},
      {"f();\x1a"
       "int",
       1, ""},
      // A word after the last ';' used to be dropped silently, the run reported as a success.
      {"f();\ng();\nabc", 2, "*** Syntax error: (3:3) Unexpected end-of-file. ***\n"},
      {"int Open(int mode);\nint", 1, "*** Syntax error: (2:3) Unexpected end-of-file. ***\n"},
      {"f();\n  abc", 1, "*** Syntax error: (2:5) Unexpected end-of-file. ***\n"},
      {"f();\n  g\x1a h();", 1, "*** Syntax error: (2:3) Unexpected end-of-file. ***\n"},
      // The cut-off word is no 201st declaration.
      {twoHundred + "\nz", 200, "*** Syntax error: (2:1) Unexpected end-of-file. ***\n"},
  };
  for (const EndCase& c : kCases) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Parse(c.input), c.line);
    EXPECT_EQ(table_.count, c.count);
  }
}

struct BadCase {
  const char* input;
  const char* line;
};

std::ostream& operator<<(std::ostream& out, const BadCase& c) { return out << c.input; }

TEST_F(ChannelTableTest, BadDeclarationsPrintTheirLineAtTheCulprit) {
  // clang-format off
  const BadCase kBadDeclarationCases[] = {
      {"int ** f();", "*** Syntax error: (1:6) Can't find function name.. ***\n"},
      {"int &* f();", "*** Syntax error: (1:6) Can't find function name.. ***\n"},
      {"int();", "*** Syntax error: (1:4) Can't find function name.. ***\n"},
      {"(x);", "*** Syntax error: (1:1) Can't find function name.. ***\n"},
      {"9f();", "*** Syntax error: (1:1) Can't find function name.. ***\n"},
      {"f();;", "*** Syntax error: (1:5) Can't find function name.. ***\n"},
      {"char *f();", "*** Syntax error: (1:6) Expected '('.. ***\n"},
      {"unsigned int f();", "*** Syntax error: (1:13) Expected '('.. ***\n"},
      {"Int f();", "*** Syntax error: (1:6) Expected '('.. ***\n"},
      {"f x;", "*** Syntax error: (1:4) Expected '('.. ***\n"},
      {"f(int a, char *);", "*** Syntax error: (1:16) Invalid argument name.. ***\n"},
      {"f(int a, );", "*** Syntax error: (1:10) Invalid argument name.. ***\n"},
      {"f(, int a);", "*** Syntax error: (1:3) Invalid argument name.. ***\n"},
      {"f(int a[], int b);", "*** Syntax error: (1:10) Invalid argument name.. ***\n"},
      {"f(int a = g(1, 2), int b);", "*** Syntax error: (1:18) Invalid argument name.. ***\n"},
      {"f(int a, void);", "*** Syntax error: (1:14) Invalid argument name.. ***\n"},
      {"f() [];", "*** Syntax error: (1:6) [] has no argument. ***\n"},
      {"f() [x];", "*** Syntax error: (1:6) [] has no argument. ***\n"},
      {"f() [-1];", "*** Syntax error: (1:6) [] has no argument. ***\n"},
      {"f() [5x];", "*** Syntax error: (1:8) Expected ]. ***\n"},
      {"f() [5", "*** Syntax error: (1:6) Unexpected end-of-file. ***\n"},
      {"f() {};", "*** Syntax error: (1:6) {} has no argument. ***\n"},
      {"f() {5x};", "*** Syntax error: (1:8) Expected }. ***\n"},
      {"f() {5", "*** Syntax error: (1:6) Unexpected end-of-file. ***\n"},
      // Each clause ends in its own bracket, and no other.
      {"f() [5};", "*** Syntax error: (1:7) Expected ]. ***\n"},
      {"f() [5);", "*** Syntax error: (1:7) Expected ]. ***\n"},
      {"f() {5];", "*** Syntax error: (1:7) Expected }. ***\n"},
      {"f() {5);", "*** Syntax error: (1:7) Expected }. ***\n"},
      {"f() [5] {5];", "*** Syntax error: (1:11) Expected }. ***\n"},
      {"f() {5} [1];", "*** Syntax error: (1:9) Expected ;. ***\n"},
      {"f(int (*fn)(int x));", "*** Syntax error: (1:19) Expected ;. ***\n"},
      {"f()\ng();", "*** Syntax error: (2:2) Expected ;. ***\n"},
      {"f()", "*** Syntax error: (1:3) Unexpected end-of-file. ***\n"},
      {"f()\n", "*** Syntax error: (2:0) Unexpected end-of-file. ***\n"},
      {"f(", "*** Syntax error: (1:2) Unexpected end-of-file. ***\n"},
      {"int f", "*** Syntax error: (1:5) Unexpected end-of-file. ***\n"},
      {"int ", "*** Syntax error: (1:4) Unexpected end-of-file. ***\n"},
      {"f();\n  g(int a,\n    b c)\n  [7] ;\nh(", "*** Syntax error: (5:2) Unexpected end-of-file. ***\n"},
  };
  // clang-format on
  for (const BadCase& c : kBadDeclarationCases) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Parse(c.input), c.line);
  }
}

// Builds "f(a0, a1, ...)" with `names` named parameters.
std::string WithArguments(int names) {
  std::string text = "f(";
  for (int i = 0; i < names; ++i) text += (i > 0 ? ", a" : "a") + std::to_string(i);
  return text + ");";
}

TEST_F(ChannelTableTest, FiftyArgumentNamesAndNoMore) {
  ASSERT_EQ(Parse(WithArguments(50)), "");
  std::string expected = WithArguments(50).substr(1);
  expected.pop_back();
  EXPECT_STREQ(table_.records[0].callArguments, expected.c_str());
  // a0..a9 take 20 characters, a10..a50 take 123, and 50 separators 100: ')' is at index 245.
  EXPECT_EQ(Parse(WithArguments(51)), "*** Execution error: (1:246)  Too many arguments.***\n");
  // The ',' that completes the 51st name is reported at its own position.
  EXPECT_EQ(Parse("f(" + WithArguments(52).substr(2)),
            "*** Execution error: (1:246)  Too many arguments.***\n");
}

TEST_F(ChannelTableTest, TwoHundredDeclarationsAndNoMore) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "c" + std::to_string(i) + "();\n";
  ASSERT_EQ(Parse(text), "");
  EXPECT_EQ(table_.count, 200);
  EXPECT_STREQ(table_.records[199].name, "c199");
  EXPECT_EQ(Parse(text + "extra();"),
            "*** Execution error: Maximum number of channels exceeded. ***\n");
  // Trailing blanks after the 200th are no 201st declaration.
  EXPECT_EQ(Parse(text + "   \n"), "");
}

TEST_F(ChannelTableTest, PositionsPast32767AreShownTrue) {
  // Each declaration may bring 990 line feeds before it; 41 of them pass line 32767.
  std::string lines;
  for (int i = 0; i < 40; ++i) lines += std::string(990, '\n') + "f();";
  lines += std::string(990, '\n') + "g(";
  EXPECT_EQ(Parse(lines), "*** Syntax error: (40591:2) Unexpected end-of-file. ***\n");

  std::string columns;
  for (int i = 0; i < 40; ++i) columns += std::string(996, ' ') + "f();";
  EXPECT_EQ(Parse(columns + "g("), "*** Syntax error: (1:40002) Unexpected end-of-file. ***\n");
}

// A CR at a block's last byte is held back until the next block's first byte says whether it
// ends a CR LF. Inside a parameter list and its literals, where a CR is part of the text, a
// declaration read across the 16 KiB and 32 KiB edges, with each of its CRs the last byte of a
// block in turn, gives the text it gives read in one piece.
TEST_F(ChannelTableTest, LineEndsAcrossBlockEdgesReadAsInOnePiece) {
  const std::string kDeclaration =
      "int g(int a,\r\n long b,\r\r\n char c,\rSel<'\r\n'> d, int e = sizeof \"\r\r\n\" + n);";
  ASSERT_EQ(Parse(kDeclaration), "");
  const std::string kInOnePiece =
      "(int a,\n long b,\r\n char c,\rSel<'\n'> d, int e = sizeof \"\r\n\" + n)";
  ASSERT_EQ(std::string(table_.records[0].parameterText), kInOnePiece);
  for (std::size_t edge : {ByteSource::kBlockSize, 2 * ByteSource::kBlockSize}) {
    for (std::size_t cr = kDeclaration.find('\r'); cr != std::string::npos;
         cr = kDeclaration.find('\r', cr + 1)) {
      // Declarations of 500 bytes, their blanks first, up to the edge; blanks fill the rest.
      std::size_t before = edge - 1 - cr;
      std::string text;
      int n = 0;
      while (before - text.size() > 500) {
        std::string name = "f" + std::to_string(n++) + "();";
        text += std::string(500 - name.size(), ' ') + name;
      }
      text += std::string(before - text.size(), ' ') + kDeclaration;
      ASSERT_EQ(text[edge - 1], '\r');
      SCOPED_TRACE("edge " + std::to_string(edge) + ", CR at " + std::to_string(cr));
      ASSERT_EQ(Parse(text), "");
      ASSERT_EQ(table_.count, n + 1);
      EXPECT_EQ(std::string(table_.records[n].parameterText), kInOnePiece);
    }
  }
}

}  // namespace
}  // namespace hubgen
