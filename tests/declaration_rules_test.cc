// What each program refuses as soon as a declaration is parsed, and what it still accepts; and
// the README's table of refusals, which must list the rules as the rule table orders them.

#include "rules/declaration_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "broadcast_gen/broadcast_writers.h"
#include "reader/channel_table.h"
#include "reader/spec_reader.h"
#include "register_gen/register_writers.h"
#include "roster_gen/roster_writers.h"
#include "testing/test_files.h"
#include "testing/throw_on_fatal.h"

using namespace std::string_literals;

namespace hubgen {
namespace {

// The line a program ends its reading with, or "" when it accepts the whole text.
std::string ReadWith(const HubDescription& hub, const std::string& text) {
  ThrowOnFatal throw_on_fatal;
  SpecReader reader;
  reader.OpenStream(StreamOf(text), "test.spec");
  ChannelTable table;
  DeclarationChecker checker(hub);
  try {
    while (table.ParseChannel(&reader)) checker.Check(table, reader);
  } catch (const FatalLine& line) {
    return line.what();
  }
  return "";
}

// The text of the syntax error line: "(L:C) TEXT" becomes the whole line.
std::string Refused(const std::string& where_and_text) {
  return "*** Syntax error: " + where_and_text + ". ***\n";
}

struct RuleCase {
  std::string input;
  std::string dunmak;  // the line each program prints; "" where it accepts the input
  std::string peltix;
  std::string holva;
};

// A case whose line is the same in every program.
RuleCase Every(const std::string& input, const std::string& line) {
  return {input, line, line, line};
}

// Each program reads the case, and must end with the case's line.
void ExpectEachProgram(const RuleCase& c) {
  SCOPED_TRACE(c.input);
  EXPECT_EQ(ReadWith(register_gen::kHub, c.input), c.dunmak);
  EXPECT_EQ(ReadWith(roster_gen::kHub, c.input), c.peltix);
  EXPECT_EQ(ReadWith(broadcast_gen::kHub, c.input), c.holva);
}

// Each program reads each case, and must end with the case's line.
template <std::size_t N>
void ExpectEachProgram(const RuleCase (&cases)[N]) {
  for (const RuleCase& c : cases) ExpectEachProgram(c);
}

const std::string kRefReturn = "A register channel can't return a reference";
const std::string kDefault = "Default argument values can't be passed on";
const std::string kInvalid = "Invalid argument name.";
const std::string kComments = "Comments can't stand in a parameter list";
const std::string kRvalue = "Rvalue references can't be passed on";
const std::string kAngles = "A comma inside < > divides the parameters";
const std::string kNul = "A parameter list can't hold a NUL character";
const std::string kUnbalanced = "Parentheses in a parameter list must balance";
const std::string kLast = "Default argument values must come last";
const std::string kUnreadable =
    "A parameter list can't hold a control character or a byte that is not UTF-8";
const std::string kJoined = "A default's = can't follow *, & or > directly";

// What each program refuses because its hub could not build it, and what it still accepts.
TEST(DeclarationRulesTest, ReturnTypesAndChannelNames) {
  const RuleCase kCases[] = {
      // Return types: references in the register hub, void& in the roster hub.
      {"int& f();", Refused("(1:9) " + kRefReturn), "", ""},
      {"double & g(int a);", Refused("(1:18) " + kRefReturn), "", ""},
      {"void& f();", Refused("(1:10) " + kRefReturn), Refused("(1:10) void& is not a return type"),
       ""},
      {"int* f(char *p);\nvoid *g(void);", "", "", ""},
      // Keywords, alternative tokens and the names the hubs use.
      Every("int class();", Refused("(1:12) class is a reserved name")),
      Every("delete(int a);", Refused("(1:14) delete is a reserved name")),
      Every("xor_eq();", Refused("(1:9) xor_eq is a reserved name")),
      Every("NULL();", Refused("(1:7) NULL is a reserved name")),
      Every("int Connect(int a);", Refused("(1:19) Connect is a reserved name")),
      Every("\n  ChannelStatus();", Refused("(2:18) ChannelStatus is a reserved name")),
      {"Register();", Refused("(1:11) Register is a reserved name"), "", ""},
      {"oRegister();", Refused("(1:12) oRegister is a reserved name"), "", ""},
      {"Roster();", "", Refused("(1:9) Roster is a reserved name"), ""},
      {"First();", "", Refused("(1:8) First is a reserved name"), ""},
      {"long Next(int a);", "", Refused("(1:17) Next is a reserved name"), ""},
      {"Channel();", "", Refused("(1:10) Channel is a reserved name"),
       Refused("(1:10) Channel is a reserved name")},
      {"oBroadcaster();", "", "", Refused("(1:15) oBroadcaster is a reserved name")},
      {"op();", "", "", Refused("(1:5) op is a reserved name")},
      // Words that are no keywords, and names that differ in case only.
      {"int final(int override);\nimport(int module);", "", "", ""},
      {"f();\nF();\nregister_(int null);", "", "", ""},
      // A name given twice.
      Every("f();\nint g();\nlong f(int a);", Refused("(3:14) f is declared twice")),
  };
  ExpectEachProgram(kCases);
}

TEST(DeclarationRulesTest, ArgumentLists) {
  const RuleCase kCases[] = {
      // Default values, and lists that would pass on nothing or a wrong name.
      {"long Read(int handle, long n = 5);", Refused("(1:34) " + kDefault), "",
       Refused("(1:34) " + kDefault)},
      {"f(const char *);", Refused("(1:16) " + kInvalid), "", Refused("(1:16) " + kInvalid)},
      {"f(int values[]);", Refused("(1:16) " + kInvalid), "", Refused("(1:16) " + kInvalid)},
      {"f(const void);", Refused("(1:14) " + kInvalid), "", Refused("(1:14) " + kInvalid)},
      {"f();\ng(void);\nh( void\t);\nk( \x0b\x0c );", "", "", ""},
      {"f(int 6x);", Refused("(1:10) " + kInvalid), "", Refused("(1:10) " + kInvalid)},
      {"f(int a, int);", Refused("(1:14) " + kInvalid), "", Refused("(1:14) " + kInvalid)},
      {"f(void, int a);", Refused("(1:15) " + kInvalid), "", Refused("(1:15) " + kInvalid)},
      {"f(int op);", "", "", Refused("(1:10) op is a reserved name")},
      {"f(int ops, int opt);", "", "", ""},
      // The first rule that fails gives the line.
      {"int& Connect(int a = 1);", Refused("(1:24) " + kRefReturn),
       Refused("(1:24) Connect is a reserved name"), Refused("(1:24) Connect is a reserved name")},
      {"void& op(int a = 1);", Refused("(1:20) " + kRefReturn),
       Refused("(1:20) void& is not a return type"), Refused("(1:20) op is a reserved name")},
      Every("g();\ng(int a = 1);", Refused("(2:13) g is declared twice")),
      {"f(int op, int);", Refused("(1:15) " + kInvalid), "", Refused("(1:15) " + kInvalid)},
      // A NUL byte used to cut the parameter text short in every file; it comes first.
      Every("int Open(int mode);\nvoid Close(int handle\0);"s,
            Refused("(2:24) A parameter list can't hold a NUL character")),
      Every("int& class(\0);"s, Refused("(1:14) A parameter list can't hold a NUL character")),
  };
  ExpectEachProgram(kCases);
}

TEST(DeclarationRulesTest, ArgumentNames) {
  const RuleCase kCases[] = {
      // Argument names the hub's own code means another thing by: dunmak used to crash on the
      // first, holva's hub did not compile on the second.
      {"int Read(void *opReadChannel);", Refused("(1:30) opReadChannel is a reserved name"), "",
       ""},
      {"void Tick(int oTickChannel);", "", "", Refused("(1:28) oTickChannel is a reserved name")},
      {"int f(int opgChannel, int ogChannel);", "", "", ""},
      {"void Level(int Level);", Refused("(1:22) Level is a reserved name"), "",
       Refused("(1:22) Level is a reserved name")},
      Every("void Send(int NULL);", Refused("(1:20) NULL is a reserved name")),
      Every("f(int EOF);", Refused("(1:11) EOF is a reserved name")),
      Every("f(enum Color BUFSIZ);", Refused("(1:21) BUFSIZ is a reserved name")),
      Every("f(int _chnnldef_h_);", Refused("(1:20) _chnnldef_h_ is a reserved name")),
      {"f(int size_t, int rename);", "", "", ""},
      // stdin expands to its own name with the GNU C library, and to a call with MinGW's.
      Every("f(int stdin);", Refused("(1:13) stdin is a reserved name")),
      // A comma inside a nested group divides no parameter: no "b" before it is a name.
      {"f(T (b, x) a, int b);", "", "", ""},
      // An argument given twice; peltix counts no name that is the only word of its parameter.
      Every("int Mix(int a, int b, int a);", Refused("(1:29) a is declared twice")),
      Every("f(int a, long a);", Refused("(1:17) a is declared twice")),
      {"f(int, int);\ng(Point, Point);", Refused("(1:12) " + kInvalid), "",
       Refused("(1:12) " + kInvalid)},
      // Names that are types, or no names the hub could pass on.
      {"int f(Point, int a);", Refused("(1:20) " + kInvalid), "", Refused("(1:20) " + kInvalid)},
      {"f(const Point, int a);", Refused("(1:22) " + kInvalid), "", Refused("(1:22) " + kInvalid)},
      {"int f(std::map<A, B> m);", Refused("(1:24) " + kAngles), "", Refused("(1:24) " + kAngles)},
      {"int f(short ma\xc3\x9f_e);", Refused("(1:20) " + kInvalid), "",
       Refused("(1:20) " + kInvalid)},
      // peltix used to read "b" out of "a$b" as a name it declares, and refuse it as given twice.
      {"int F(int b, int a$b);", Refused("(1:22) " + kInvalid), "", Refused("(1:22) " + kInvalid)},
      {"int f(const char *const p, Point*q, std::vector<int>v, int&r, int a);", "", "", ""},
      {"f(const struct S s, volatile int v, enum Color c);", "", "", ""},
      // Comments and rvalue references.
      Every("void* Get(/* a, b */ void *t);", Refused("(1:30) " + kComments)),
      Every("int Copy(int dst,\n int src // copied into dst\n);", Refused("(3:2) " + kComments)),
      {"int f(std::string &&s);", Refused("(1:23) " + kRvalue), "", Refused("(1:23) " + kRvalue)},
  };
  ExpectEachProgram(kCases);
}

TEST(DeclarationRulesTest, HeaderNamesAndMembers) {
  const RuleCase kCases[] = {
      // Names the included headers declare, and the include guards.
      Every("int rename(int a);", Refused("(1:18) rename is a reserved name")),
      Every("int std(int a);", Refused("(1:15) std is a reserved name")),
      {"Rename(int read, int write);\nReader();\nwriter();", "", "", ""},
      Every("read();", Refused("(1:7) read is a reserved name")),
      Every("_chnnldef_h_();", Refused("(1:15) _chnnldef_h_ is a reserved name")),
      {"_register_h_();", Refused("(1:15) _register_h_ is a reserved name"), "", ""},
      {"_roster_h_();", "", Refused("(1:13) _roster_h_ is a reserved name"), ""},
      {"_brdcastr_h_();", "", "", Refused("(1:15) _brdcastr_h_ is a reserved name")},
      // A channel named like a member the hub declares for another, in either order.
      {"Trade(int a); oTradeChannel(int b);", "", Refused("(1:35) oTradeChannel is declared twice"),
       Refused("(1:35) oTradeChannel is declared twice")},
      // Where two earlier channels clash, the first in the file gives the name.
      {"BroadcastX(); oXChannel(); X();", "", Refused("(1:31) oXChannel is declared twice"),
       Refused("(1:31) BroadcastX is declared twice")},
      {"opFooChannel(); Foo();", Refused("(1:22) opFooChannel is declared twice"), "", ""},
      {"ExecuteFoo(int b);\nFoo(int a);", Refused("(2:11) ExecuteFoo is declared twice"), "", ""},
      {"Foo(int a);\nBroadcastFoo(int b);", "", "",
       Refused("(2:20) BroadcastFoo is declared twice")},
  };
  ExpectEachProgram(kCases);
}

TEST(DeclarationRulesTest, DefaultValuesAndTheOrderOfRules) {
  const RuleCase kCases[] = {
      // Defaults that would not come back as written.
      {"int f(int a) [08];", Refused("(1:18) [08] can't be returned as written"), "", ""},
      {"int f() [010];", Refused("(1:14) [010] can't be returned as written"), "", ""},
      {"int f() [2147483648];", Refused("(1:21) [2147483648] can't be returned as written"), "",
       ""},
      {"long g() [9223372036854775808];",
       Refused("(1:31) [9223372036854775808] can't be returned as written"), "", ""},
      {"void f(int a) [08];\nint h() [007];\ndouble k() [2147483648];\n"
       "long g() [2147483647];\nint* p() [00];\nint i() [2147483647];\n"
       "long* q() [9223372036854775807];",
       "", "", ""},
      // long has 32 bits on Windows: a default must fit them on every platform.
      {"long big() [3000000000];", Refused("(1:24) [3000000000] can't be returned as written"), "",
       ""},
      {"long& big() [2147483648];", Refused("(1:25) A register channel can't return a reference"),
       "", ""},
      // Default values: none in the hubs that pass arguments on, only last ones in peltix.
      {"f(int a = 5, double b);", Refused("(1:23) " + kDefault),
       Refused("(1:23) Default argument values must come last"), Refused("(1:23) " + kDefault)},
      {"f(int a, double b = 1.5, int c = 2);", Refused("(1:36) " + kDefault), "",
       Refused("(1:36) " + kDefault)},
      // The order of the newer rules.
      {"f(int a, int a, int op);", Refused("(1:24) a is declared twice"),
       Refused("(1:24) a is declared twice"), Refused("(1:24) op is a reserved name")},
      Every("f(int a = 1 /* x */);", Refused("(1:21) " + kComments)),
      {"f(int&&);", Refused("(1:9) " + kRvalue), "", Refused("(1:9) " + kRvalue)},
      {"f(int NULL, Point);", Refused("(1:19) " + kInvalid),
       Refused("(1:19) NULL is a reserved name"), Refused("(1:19) " + kInvalid)},
      // A refused declaration ends the reading before a later syntax error is met.
      {"f(int a = 1);\ng(", Refused("(1:13) " + kDefault), Refused("(2:2) Unexpected end-of-file"),
       Refused("(1:13) " + kDefault)},
  };
  ExpectEachProgram(kCases);
}

}  // namespace
}  // namespace hubgen

namespace hubgen {
namespace {

TEST(DeclarationRulesTest, ListsAreReadAsTheParserDividesThem) {
  const RuleCase kCases[] = {
      // A NUL after a nested group used to get past, and peltix wrote a list cut short.
      Every("int f(int (a)\0 b);"s, Refused("(1:18) " + kNul)),
      // A '(' right after a group opens none: the parser ends the list early.
      Every("f((a)(b);", Refused("(1:9) " + kUnbalanced)),
      Every("f(int a, (b)(c);", Refused("(1:16) " + kUnbalanced)),
      Every("f(int a,\0 (b)(c);"s, Refused("(1:17) " + kNul)),
      {"f(std::function<void(int, int)> cb, int *p);", "", "", ""},
      // "&&" inside a group belongs to a type.
      {"int g(std::function<int(std::string &&)> fn);", "", "", ""},
      {"g(int &&fn);", Refused("(1:12) " + kRvalue), "", Refused("(1:12) " + kRvalue)},
      {"g(int a, T<(1 && 2)> b, int &&c);", Refused("(1:33) " + kRvalue), "",
       Refused("(1:33) " + kRvalue)},
      // A comma inside < > used to pass "Key" on as a name.
      {"int Store(std::map< Key, int > &table);", Refused("(1:39) " + kAngles), "",
       Refused("(1:39) " + kAngles)},
      {"f(const std::pair<const Key, int> &e);", Refused("(1:38) " + kAngles), "",
       Refused("(1:38) " + kAngles)},
      {"f(std::vector<std::vector<int>> v, std::function<bool(int, int)> less);", "", "", ""},
      {"f(int a = 5, std::map<int, int> m);", Refused("(1:35) " + kDefault),
       Refused("(1:35) " + kLast), Refused("(1:35) " + kDefault)},
      {"f(int a > b);", Refused("(1:13) " + kAngles), "", Refused("(1:13) " + kAngles)},
  };
  ExpectEachProgram(kCases);
}

// Every file copies the parameter list, and no compiler reads a stray control character or a
// byte that is not UTF-8: those used to be accepted, and the hub failed to compile.
TEST(DeclarationRulesTest, ListsHoldOnlyWhatACompilerReads) {
  const RuleCase kCases[] = {
      Every("void f(int \xff\xfe a);", Refused("(1:17) " + kUnreadable)),
      Every("int g();\nvoid f(int a,\x01 int b);", Refused("(2:22) " + kUnreadable)),
      Every("void f(int a\x1b[2J);", Refused("(1:18) " + kUnreadable)),
      // A surrogate, an overlong slash, a sequence cut short, DEL, and a byte above U+10FFFF.
      Every("void f(int a, \xed\xa0\x80 b);", Refused("(1:21) " + kUnreadable)),
      Every("void f(int a\xc0\xaf);", Refused("(1:16) " + kUnreadable)),
      Every("void f(int (\xe2\x82) a);", Refused("(1:19) " + kUnreadable)),
      Every("void f(int a\x7f);", Refused("(1:15) " + kUnreadable)),
      Every("void f(int a\xf4\x90\x80\x80);", Refused("(1:18) " + kUnreadable)),
      // Each other overlong form, the last surrogate, a lead byte past U+10FFFF and a lone
      // continuation byte; and one literal with the values just inside each edge.
      Every("void f(int a\xe0\x80\xaf);", Refused("(1:17) " + kUnreadable)),
      Every("void f(int a\xe0\x9f\xbf);", Refused("(1:17) " + kUnreadable)),
      Every("void f(int a\xf0\x80\x80\xaf);", Refused("(1:18) " + kUnreadable)),
      Every("void f(int a\xf0\x8f\xbf\xbf);", Refused("(1:18) " + kUnreadable)),
      Every("void f(int a\xc1\xbf);", Refused("(1:16) " + kUnreadable)),
      Every("void f(int a\xed\xbf\xbf);", Refused("(1:17) " + kUnreadable)),
      Every("void f(int a\xf5\x80\x80\x80);", Refused("(1:18) " + kUnreadable)),
      Every("void f(int a\x80);", Refused("(1:15) " + kUnreadable)),
      {"void f(const char *s = \"\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf"
       "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\");",
       Refused("(1:51) " + kDefault), "", Refused("(1:51) " + kDefault)},
      // It comes before the balance of the parentheses, and after a NUL.
      Every("void f(\x01(a)(b);", Refused("(1:15) " + kUnreadable)),
      Every("void f(int a\0\x01);"s, Refused("(1:16) " + kNul)),
      // The blanks of C++ source, UTF-8 of every length, and a control character in a group
      // past the sixteenth byte.
      {"void f(int a,\t\v\f\r int b);", "", "", ""},
      {"void f(const char *s = \"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\");",
       Refused("(1:41) " + kDefault), "", Refused("(1:41) " + kDefault)},
      Every("void f(int aaaaaaaaaaaaaaaaaaaaaaaa, int (b\x02) c);",
            Refused("(1:49) " + kUnreadable)),
  };
  ExpectEachProgram(kCases);
}

// A space that C++ does not read as one, or a character that shows as nothing, outside the
// literals: what a page pasted from the web brings, which looks right and compiles nowhere.
TEST(DeclarationRulesTest, ListsHoldOnlyTheSpacesCppReads) {
  const std::string kSpace = "A parameter list can't hold a space that C++ does not read as one";
  const RuleCase kCases[] = {
      Every("int Probe(int\xc2\xa0"
            "a);",
            Refused("(1:18) " + kSpace)),
      {"void f(int a\xc2\xa0= 1);", Refused("(1:19) " + kSpace), Refused("(1:19) " + kSpace),
       Refused("(1:19) " + kSpace)},
      Every("void f(int a,\xef\xbb\xbf int b);", Refused("(1:24) " + kSpace)),
      Every("void f(int a,\xe2\x80\x8b int b);", Refused("(1:24) " + kSpace)),
      Every("void f(int\xe3\x80\x80"
            "a);",
            Refused("(1:16) " + kSpace)),
      // Inside a literal it is the literal's; a letter outside ASCII is a name to peltix.
      {"void f(const char *s = \"a\xc2\xa0"
       "b\");",
       Refused("(1:31) " + kDefault), "", Refused("(1:31) " + kDefault)},
      {"void f(int gr\xc3\xb6\xc3\x9f"
       "e);",
       Refused("(1:20) " + kInvalid), "", Refused("(1:20) " + kInvalid)},
  };
  ExpectEachProgram(kCases);
}

// Every character of rule 26's list, each where a blank would stand: all three programs refuse
// it, and a note names it.
TEST(DeclarationRulesTest, EveryInvisibleSpaceIsRefused) {
  const std::string kSpace = "A parameter list can't hold a space that C++ does not read as one";
  const char* const kSpaces[] = {"\xc2\xa0",     "\xe1\x9a\x80", "\xe2\x80\x80", "\xe2\x80\x81",
                                 "\xe2\x80\x82", "\xe2\x80\x83", "\xe2\x80\x84", "\xe2\x80\x85",
                                 "\xe2\x80\x86", "\xe2\x80\x87", "\xe2\x80\x88", "\xe2\x80\x89",
                                 "\xe2\x80\x8a", "\xe2\x80\x8b", "\xe2\x80\xa8", "\xe2\x80\xa9",
                                 "\xe2\x80\xaf", "\xe2\x81\x9f", "\xe2\x81\xa0", "\xe3\x80\x80",
                                 "\xef\xbb\xbf"};
  // U+00A0, U+1680, U+2000 to U+200B, U+2028, U+2029, U+202F, U+205F, U+2060, U+3000, U+FEFF.
  EXPECT_EQ(std::size(kSpaces), 21u);
  for (const char* space : kSpaces) {
    std::string input = std::string("void f(int a,") + space + "int b);";
    SCOPED_TRACE(input);
    // The ';' stands after the character's bytes and the 7 of "int b);".
    std::string at = "(1:" + std::to_string(13 + std::strlen(space) + 7) + ") ";
    ExpectEachProgram(Every(input, Refused(at + kSpace)));
  }
}

// A byte-order mark is the reader's own only as the file's first bytes: anywhere else it is a
// character, which rule 26 refuses in a list, at the edges of the reader's blocks of 16 KiB too.
TEST(DeclarationRulesTest, AByteOrderMarkIsTextButAtTheStart) {
  const std::string kSpace = "A parameter list can't hold a space that C++ does not read as one";
  const std::string kMark = "\xef\xbb\xbf";
  EXPECT_EQ(ReadWith(roster_gen::kHub, kMark + "void f(int a);"), "");
  for (std::size_t at : {16381, 16382, 16383, 16384, 16385, 32767, 32768}) {
    SCOPED_TRACE(at);
    // Declarations of 900 bytes, one a line, then one whose mark begins at byte `at`.
    std::string text;
    int lines = 0;
    while (text.size() + 900 < at) {
      std::string declaration = "void F" + std::to_string(lines) + "(int a";
      declaration += std::string(900 - declaration.size() - 3, ' ') + ");\n";
      text += declaration;
      ++lines;
    }
    std::string head = "void T(int a,";
    std::string tail = "int b);";
    std::size_t column = at - text.size() + kMark.size() + tail.size();
    text += head + std::string(at - text.size() - head.size(), ' ') + kMark + tail;
    std::string line =
        Refused("(" + std::to_string(lines + 1) + ":" + std::to_string(column) + ") " + kSpace);
    ExpectEachProgram(Every(text, line));
  }
}

// A literal that no compiler takes: one that has no end, or whose end is on a later line; a raw
// string may hold line ends, and comments inside it are none.
TEST(DeclarationRulesTest, LiteralsEndOnTheirLines) {
  const std::string kOpen = "A string or character literal must end on its line";
  const RuleCase kCases[] = {
      Every("void f(const char *s = \"a\nb\");", Refused("(2:4) " + kOpen)),
      Every("void f(char c = '\n');", Refused("(2:3) " + kOpen)),
      // The reader ends the list at the ')' the literal would hold.
      Every("void f(const char *s = \"abc);", Refused("(1:29) " + kOpen)),
      Every("void f(Sel<'a> x);", Refused("(1:18) " + kOpen)),
      Every("void f(Sel<'a'> x);", ""),
      {"void f(const char *s = \"a\\nb\");", Refused("(1:31) " + kDefault), "",
       Refused("(1:31) " + kDefault)},
      {"void f(const char *s = R\"(a\nb)\");", Refused("(2:5) " + kDefault), "",
       Refused("(2:5) " + kDefault)},
      {"void f(const char *s = R\"x(a\"//b)x\");", Refused("(1:37) " + kDefault), "",
       Refused("(1:37) " + kDefault)},
      {"void f(const char *s = u8R\"(a)\");", Refused("(1:33) " + kDefault), "",
       Refused("(1:33) " + kDefault)},
      // A raw string without its end, and a prefix that is an identifier's end: no raw string.
      Every("void f(const char *s = R\"x(a)\");", Refused("(1:32) " + kOpen)),
      Every("void f(Sel<XR\"(\n)\"> s);", Refused("(2:7) " + kOpen)),
  };
  ExpectEachProgram(kCases);
}

// Names of the standard headers break a hub once a CHANNEL.H or TYPES header includes them.
TEST(DeclarationRulesTest, NamesAndMacrosOfTheStandardHeaders) {
  const std::pair<std::string, std::string> kRefused[] = {
      {"int exit(int a);", "(1:16) exit"},
      {"index();", "(1:8) index"},
      {"long time();", "(1:12) time"},
      {"assert();", "(1:9) assert"},
      {"INT_MAX();", "(1:10) INT_MAX"},
      {"f(int errno);", "(1:13) errno"},
      {"f(int EXIT_SUCCESS);", "(1:20) EXIT_SUCCESS"},
      {"f(int SEEK_DATA);", "(1:17) SEEK_DATA"},
      {"f(Point _IOFBF);", "(1:16) _IOFBF"},
      {"f(char *L_cuserid);", "(1:19) L_cuserid"},
      // What g++ and MinGW-w64's g++ predefine in their GNU modes, their defaults.
      {"void f(int WIN32);", "(1:18) WIN32"},
      {"WIN64(int a);", "(1:13) WIN64"},
      {"void WINNT();", "(1:13) WINNT"},
      {"f(int unix);", "(1:12) unix"},
      // Of the C library's headers by their .h names, in a GNU mode, C++20 or C++23, and with
      // clang or MinGW-w64: <complex.h>'s I, <math.h>'s lerp, <stdatomic.h>'s memory_order and
      // atomic_flag, MinGW's lltoa and fpreset.
      {"I();", "(1:4) I"},
      {"void lerp(int a);", "(1:17) lerp"},
      {"memory_order();", "(1:15) memory_order"},
      {"atomic_flag();", "(1:14) atomic_flag"},
      {"lltoa();", "(1:8) lltoa"},
      {"int fpreset();", "(1:14) fpreset"},
      // Words a compiler takes as keywords in one of its modes: no class can take them.
      {"typeof();", "(1:9) typeof"},
      {"_Complex();", "(1:11) _Complex"},
  };
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.first);
    std::string line = Refused(c.second + " is a reserved name");
    ExpectEachProgram(Every(c.first, line));
  }
  // Nor an argument.
  for (const char* keyword : {"typeof", "__int128", "_Complex", "__restrict", "_Atomic"}) {
    std::string declaration = std::string("void f(int ") + keyword + ");";
    SCOPED_TRACE(declaration);
    std::string at = "(1:" + std::to_string(declaration.size()) + ") ";
    ExpectEachProgram(Every(declaration, Refused(at + kInvalid)));
  }
  // A function-like macro needs a '(', and names that differ in case are other names.
  for (const char* accepted :
       {"Exit(); Time(); Index(); reader();", "f(int time, int exit, int assert, int Stdin);"}) {
    SCOPED_TRACE(accepted);
    ExpectEachProgram(Every(accepted, ""));
  }
}

// peltix passes nothing on, but its interface classes declare the names: it reads those, the
// word before a default value after a type, and no other word.
TEST(DeclarationRulesTest, PeltixReadsTheNamesItsParametersDeclare) {
  const std::pair<std::string, std::string> kCases[] = {
      {"void Resize(int width = 0, int height = 0);", ""},
      {"int Open(const char *path = NULL, int mode = EOF);", ""},
      {"void Enable(bool on = true, bool log = true);", ""},
      {"void Resize(unsigned int, unsigned int); void Copy(std::string, std::string);", ""},
      {"f(int const, const int, long double);", ""},
      {"void Swap(int old, int new);", Refused("(1:28) " + kInvalid)},
      {"void Check(int requires);", Refused("(1:25) " + kInvalid)},
      {"void Set(int width = 1, int width = 2);", Refused("(1:39) width is declared twice")},
      {"void Set(int NULL = 1);", Refused("(1:23) NULL is a reserved name")},
      {"void Set(const char *p = (const char *)NULL, int SEEK_DATA);",
       Refused("(1:60) SEEK_DATA is a reserved name")},
      {"f(int _roster_h_);", Refused("(1:18) _roster_h_ is a reserved name")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(ReadWith(roster_gen::kHub, c.first), c.second);
  }
}

// peltix's interface classes declare what C++ reads in each parameter: its six blanks are
// blanks, a comma inside < > divides no parameter, and a word after '*', '&' or '>' is a name.
// A comment is one only outside a string or character literal.
TEST(DeclarationRulesTest, ParametersAreReadAsCppReadsThem) {
  const RuleCase kCases[] = {
      Every("void f(int new\v);", Refused("(1:17) " + kInvalid)),
      {"void f(Foo delete\f= 1, int b);", Refused("(1:30) " + kDefault),
       Refused("(1:30) " + kInvalid), Refused("(1:30) " + kDefault)},
      {"void f(int a\v);", Refused("(1:15) " + kInvalid), "", Refused("(1:15) " + kInvalid)},
      {"void Copy(const std::map< Key, int > &from, std::map< Key, int > &to);",
       Refused("(1:70) " + kAngles), "", Refused("(1:70) " + kAngles)},
      {"void Fetch(int retries = 3, std::map<std::string, int> *stats = nullptr);",
       Refused("(1:73) " + kDefault), "", Refused("(1:73) " + kDefault)},
      {"void f(std::map<K, V> a, std::map<K, V> a);", Refused("(1:43) " + kAngles),
       Refused("(1:43) a is declared twice"), Refused("(1:43) " + kAngles)},
      {"void f(std::map<K, V> a = kEmpty, int b);", Refused("(1:41) " + kDefault),
       Refused("(1:41) " + kLast), Refused("(1:41) " + kDefault)},
      // "<<", "<=" and "<<=" are operators, and open no brackets: the comma after them divides.
      {"void f(long a = 1L << 20, bool b = true, int c);", Refused("(1:48) " + kDefault),
       Refused("(1:48) " + kLast), Refused("(1:48) " + kDefault)},
      {"void f(int a = 1 <= 2, int b);", Refused("(1:30) " + kDefault), Refused("(1:30) " + kLast),
       Refused("(1:30) " + kDefault)},
      {"void f(std::vector<std::vector<int>> v, int a = 1 <= 2, long b = 1L << 20);",
       Refused("(1:75) " + kDefault), "", Refused("(1:75) " + kDefault)},
      {"void Fetch(const char *url = \"http://localhost\");", Refused("(1:49) " + kDefault), "",
       Refused("(1:49) " + kDefault)},
      {"void f(char c = '\"' + k, const char *s = \"'//\" + n, const char *t = \"\\\"/*\" + m);",
       Refused("(1:80) " + kDefault), "", Refused("(1:80) " + kDefault)},
      Every("void f(int a /* x */);", Refused("(1:22) " + kComments)),
      Every("void f(int n = 1'000 /* x */ + k);", Refused("(1:34) " + kComments)),
      Every("void Tag(const char *char8_t);", Refused("(1:30) " + kInvalid)),
      // C++ reads "*=", "&=" and ">=" as one operator each: no default at all. "&&=" is "&&".
      {"void f(const char *= nullptr);", Refused("(1:30) " + kDefault),
       Refused("(1:30) " + kJoined), Refused("(1:30) " + kDefault)},
      {"void f(std::vector<int>= v0);", Refused("(1:29) " + kDefault), Refused("(1:29) " + kJoined),
       Refused("(1:29) " + kDefault)},
      {"void f(Foo &= g);", Refused("(1:17) " + kDefault), Refused("(1:17) " + kJoined),
       Refused("(1:17) " + kDefault)},
      {"void f(const char * = nullptr);", Refused("(1:31) " + kDefault), "",
       Refused("(1:31) " + kDefault)},
      {"void f(int &r= g);", Refused("(1:18) " + kDefault), "", Refused("(1:18) " + kDefault)},
      {"void f(Foo &&= g);", Refused("(1:18) " + kDefault), "", Refused("(1:18) " + kDefault)},
      // char8_t after a type is the name before C++20, and a second type since.
      {"int F(int char8_t = 0);", Refused("(1:23) " + kDefault), Refused("(1:23) " + kInvalid),
       Refused("(1:23) " + kDefault)},
      Every("void f(unsigned char char8_t);", Refused("(1:30) " + kInvalid)),
      Every("void f(long char8_t);", Refused("(1:21) " + kInvalid)),
      Every("void f(Point char8_t);", Refused("(1:22) " + kInvalid)),
      {"void f(const char8_t *s);", "", "", ""},
      {"void f(char8_t);", Refused("(1:16) " + kInvalid), "", Refused("(1:16) " + kInvalid)},
      Every("void T(Point &int);", Refused("(1:19) " + kInvalid)),
      Every("void T(const char *bool);", Refused("(1:25) " + kInvalid)),
      {"void T(std::vector<int> > int);", Refused("(1:31) " + kAngles),
       Refused("(1:31) " + kInvalid), Refused("(1:31) " + kAngles)},
      {"void T(unsigned int);", Refused("(1:21) " + kInvalid), "", Refused("(1:21) " + kInvalid)},
      {"void T(char * const);", Refused("(1:21) " + kInvalid), "", Refused("(1:21) " + kInvalid)},
  };
  ExpectEachProgram(kCases);
}

// What C++ reads before it reads a token, and the characters it reads in none: each is refused
// where the compilers would read the list otherwise than the hub, refuse it or warn of it, and
// each neighbour that compiles stays accepted.
TEST(DeclarationRulesTest, ListsAreReadAsCompilersReadThem) {
  const std::string kSplice = "A backslash can't join two lines outside a literal";
  const std::string kNoName =
      "A parameter list can't hold a character that no C++ name takes, outside a literal";
  const std::string kBidi = "A parameter list can't hold a bidirectional control character";
  const std::string kTrigraph = "A parameter list can't hold a trigraph";
  const std::string kVirtual =
      "A parameter can't be auto or an explicit object: a hub's functions are virtual";
  const RuleCase kCases[] = {
      // A splice joins a name, a reference, a comment, an operator, a number and a keyword.
      Every("void F(int val\\\nue);", Refused("(2:4) " + kSplice)),
      Every("void F(std::string &\\\n& s);", Refused("(2:5) " + kSplice)),
      Every("void F(int a /\\\n/ c\n);", Refused("(3:2) " + kSplice)),
      Every("void F(const char *\\\n= nullptr);", Refused("(2:11) " + kSplice)),
      Every("void F(long a = 0x1\\\n00000000);", Refused("(2:10) " + kSplice)),
      Every("void F(cl\\\nass a);", Refused("(2:7) " + kSplice)),
      Every("void F(int a \\ \nb);", Refused("(2:3) " + kSplice)),
      // Inside a literal a splice joins the literal's lines, as it compiles; an escaped
      // backslash is no splice.
      {"void F(const char *s = \"ab\\\ncd\");", Refused("(2:5) " + kDefault), "",
       Refused("(2:5) " + kDefault)},
      {"void F(const char *s = R\"(a\\\nb)\");", Refused("(2:5) " + kDefault), "",
       Refused("(2:5) " + kDefault)},
      {"void F(char c = '\\\\');", Refused("(1:22) " + kDefault), "",
       Refused("(1:22) " + kDefault)},
      // Characters that no name takes where they stand: a left-to-right mark, '@', a middle dot
      // at a name's start, an emoji, U+0085, a lone backslash.
      Every("void F(int a\xe2\x80\x8e"
            "b);",
            Refused("(1:18) " + kNoName)),
      Every("void F(int a@b);", Refused("(1:16) " + kNoName)),
      Every("void F(int \xc2\xb7x);", Refused("(1:16) " + kNoName)),
      Every("void F(int a\xf0\x9f\x98\x80);", Refused("(1:18) " + kNoName)),
      Every("void F(int a\xc2\x85);", Refused("(1:16) " + kNoName)),
      Every("void F(int a\\b);", Refused("(1:16) " + kNoName)),
      // Letters that names take: peltix declares them as written; the other hubs pass on
      // ASCII names alone.
      {"void F(int gr\xc3\xb6\xc3\x9f"
       "e);",
       Refused("(1:20) " + kInvalid), "", Refused("(1:20) " + kInvalid)},
      {"void F(int a\xc2\xb7"
       "b);",
       Refused("(1:17) " + kInvalid), "", Refused("(1:17) " + kInvalid)},
      // Bidirectional controls, inside a literal or not, and trigraphs anywhere.
      Every("void F(int a\xe2\x81\xa9);", Refused("(1:17) " + kBidi)),
      Every("void F(const char *s = \"a\xe2\x80\xae"
            "b\");",
            Refused("(1:32) " + kBidi)),
      Every("void F(const char *s = \"what?\?!\");", Refused("(1:34) " + kTrigraph)),
      Every("void F(int a, int b\?\?=c);", Refused("(1:25) " + kTrigraph)),
      {"void F(const char *s = \"a??b\");", Refused("(1:31) " + kDefault), "",
       Refused("(1:31) " + kDefault)},
      // A placeholder type or an explicit object parameter: the interface class's function is
      // virtual. The words elsewhere are fine.
      Every("void F(auto a);", Refused("(1:15) " + kVirtual)),
      Every("void F(const std::integral auto &n);", Refused("(1:36) " + kVirtual)),
      Every("void F(this Foo &self);", Refused("(1:23) " + kVirtual)),
      Every("void F(int autograph, int this_one);", ""),
      {"void F(const char *s = \"auto\");", Refused("(1:31) " + kDefault), "",
       Refused("(1:31) " + kDefault)},
      {"void F(std::function<int(int)> f = [](auto x) { return x; });",
       Refused("(1:61) " + kDefault), "", Refused("(1:61) " + kDefault)},
      // Neighbours of the rules on references that compile.
      Every("void F(void *& p);", ""),
      {"void F(int &&= 3);", Refused("(1:18) " + kDefault), "", Refused("(1:18) " + kDefault)},
  };
  ExpectEachProgram(kCases);
}

// A default written for a long must fit in the 32 bits long has on Windows, as an integer
// literal of any base, sign and suffix or an expression of them; an unsigned long may take a
// negative one. One for a wchar_t must fit Windows' 16 bits, and none may hang on the sign of
// char.
TEST(DeclarationRulesTest, WideDefaultsMeanTheSameOnEveryPlatform) {
  const std::string kWide = "A long default value must fit in 32 bits";
  const std::string kWideChar = "A wchar_t default value must fit in 16 bits";
  const std::string kPlatform = "A default value must be the same on every platform";
  const std::pair<std::string, std::string> kCases[] = {
      {"void f(long n = 3000000000);", Refused("(1:28) " + kWide)},
      {"void f(unsigned long n = 0x100000000);", Refused("(1:38) " + kWide)},
      {"void f(const long &n = -2147483649);", Refused("(1:36) " + kWide)},
      {"void f(long int n = 2147483648L);", Refused("(1:33) " + kWide)},
      {"void f(signed long volatile n = 020000000000);", Refused("(1:46) " + kWide)},
      {"void f(int a, long b = 0XFFFFFFFFFFu);", Refused("(1:38) " + kWide)},
      {"void f(long n = 99999999999999999999999);", Refused("(1:41) " + kWide)},
      {"void f(long long n = 3000000000);", ""},
      {"void f(long n = 2147483647);", ""},
      {"void f(long n = -2147483648);", ""},
      {"void f(long *p = 0);", ""},
      {"void f(unsigned long n = 4294967295);", ""},
      {"void f(unsigned long n = -1);", ""},
      {"void f(unsigned long n = 4294967295ul, long m = -0x80000000LL);", ""},
      {"void f(long n = kLarge, double d = 3000000000);", ""},
      {"void f(std::vector<long> v = 3000000000);", ""},
      // Worked out as C++ does with each width of long: the literal's own type, then the sign,
      // then the parameter's type. Each of these gives another value on Windows.
      {"void A(long x = -0x80000000);", Refused("(1:29) " + kWide)},
      {"void B(long x = -1u);", Refused("(1:21) " + kWide)},
      {"void C(long x = 3'000'000'000);", Refused("(1:31) " + kWide)},
      {"void D(long x = 0b10000000000000000000000000000000);", Refused("(1:52) " + kWide)},
      {"void E(long x = (3000000000));", Refused("(1:30) " + kWide)},
      {"void G(unsigned long x = -4294967296);", Refused("(1:38) " + kWide)},
      {"void H(long x = - -(+2147483648));", Refused("(1:34) " + kWide)},
      {"void Ia(long = 3000000000);", Refused("(1:27) " + kWide)},
      {"void J(int a, const long & = -1u);", Refused("(1:34) " + kWide)},
      {"void f(long n = -(2147483648));", ""},
      {"void f(long n = 1'000);", ""},
      {"void f(unsigned long n = 0xFFFFFFFF);", ""},
      {"void f(long n = 0x7FFFFFFFL);", ""},
      {"void f(unsigned long n = -1u, long m = -0b1);", ""},
      // Each bound, on both sides: the largest and smallest long of 32 bits, the largest
      // unsigned long of 32 bits, and the negative ones for unsigned long meant as all bits.
      {"void f(long n = 2147483647);", ""},
      {"void f(long n = 2147483648);", Refused("(1:28) " + kWide)},
      {"void f(long n = -2147483648);", ""},
      {"void f(long n = -2147483649);", Refused("(1:29) " + kWide)},
      {"void f(long n = 0x7FFFFFFF);", ""},
      {"void f(long n = 0x80000000);", Refused("(1:28) " + kWide)},
      {"void f(unsigned long n = 4294967295);", ""},
      {"void f(unsigned long n = 4294967296);", Refused("(1:37) " + kWide)},
      {"void f(unsigned long n = 0xFFFFFFFF);", ""},
      {"void f(unsigned long n = 0x100000000);", Refused("(1:38) " + kWide)},
      {"void f(unsigned long n = -2147483648);", ""},
      {"void f(unsigned long n = -2147483649);", Refused("(1:38) " + kWide)},
      {"void f(unsigned long n = -4294967295);", Refused("(1:38) " + kWide)},
      // An octal literal with a digit separator after its leading 0: 2147483647 and one more.
      {"void f(long n = 0'17777777777);", ""},
      {"void f(long n = 0'20000000000);", Refused("(1:31) " + kWide)},
      // Not such a literal: a decrement, a name, an expression.
      {"void f(long n = --3000000000);", ""},
      {"void f(long n = 3000000000 + k);",
       ""},  // Worked out as an expression of literals, for each form of the declarator, and for
      // wchar_t and char, whose width and sign differ too.
      {"void f(long &&a = 3000000000);", Refused("(1:30) " + kWide)},
      {"void f(const long (&a) = 3000000000);", Refused("(1:37) " + kWide)},
      {"void f(long a = 3000000000z);", Refused("(1:29) " + kWide)},
      {"void f(int n, long a = 1L << 31);", Refused("(1:33) " + kWide)},
      {"void f(long a = 3e9);", Refused("(1:21) " + kWide)},
      {"void f(wchar_t c = L'\\U0001F600');", Refused("(1:34) " + kWideChar)},
      {"void f(long a = '\\xff');", Refused("(1:24) " + kPlatform)},
      {"void f(long a = 1L << 20);", ""},
      {"void f(wchar_t c = 0x20AC);", ""},
      {"void f(long a = kBig << 40);", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(ReadWith(roster_gen::kHub, c.first), c.second);
  }
}

// (float)16777217 is 16777216: the register hub would hand out another value.
TEST(DeclarationRulesTest, FloatingDefaultsComeBackExactly) {
  const RuleCase kCases[] = {
      {"float h() [16777217];", Refused("(1:21) [16777217] can't be returned as written"), "", ""},
      {"float h() [16777218];", "", "", ""},
      {"double h() [9007199254740993];",
       Refused("(1:30) [9007199254740993] can't be returned as written"), "", ""},
      {"double h() [9007199254740992]; float *k() [16777217];", "", "", ""},
      {"float f() [33554436]; double g() [9223372036854775807];",
       Refused("(1:55) [9223372036854775807] can't be returned as written"), "", ""},
  };
  ExpectEachProgram(kCases);
}

// Every message text of the funnel stands in the README's table of messages: the texts are read
// from the header itself, so that a new one that the table lacks fails here.
TEST(MessagesTest, TheReadmeListsEveryMessage) {
  std::ifstream header(SOURCE_DIR "/messages/fatal.h");
  std::string line, texts;
  bool inMessages = false;
  while (std::getline(header, line)) {
    if (line == "namespace message {") inMessages = true;
    if (line == "}  // namespace message") inMessages = false;
    if (inMessages) texts += line + "\n";
  }
  std::ifstream readme(README_PATH);
  std::string table;
  bool inTable = false;
  while (std::getline(readme, line)) {
    if (line.rfind("## ", 0) == 0) inTable = line == "## Messages";
    if (inTable) table += line + "\n";
  }
  int count = 0;
  // Each constant: `= "..."`, its literal maybe on the next line.
  for (std::size_t at = texts.find("[] ="); at != std::string::npos;
       at = texts.find("[] =", at + 1)) {
    std::size_t open = texts.find('"', at);
    std::size_t close = texts.find('"', open + 1);
    std::string text = texts.substr(open + 1, close - open - 1);
    ++count;
    EXPECT_NE(table.find(text), std::string::npos) << "the README's messages lack: " << text;
  }
  EXPECT_GT(count, 30);
}

// The README's table of refusals, one row a rule: its number, then a column for each program.
std::map<std::string, std::vector<std::string>> ReadmeOrder() {
  std::ifstream in(README_PATH);
  std::string line;
  while (std::getline(in, line) && line != "### Declarations a program refuses") {
  }
  std::map<std::string, std::vector<std::string>> order;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line.rfind("| # |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("|---", 0) == 0) continue;
    if (line.rfind("| ", 0) != 0) break;
    std::vector<std::string> cells;
    std::stringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) {
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(cell);
    }
    const char* programs[] = {"dunmak", "peltix", "holva"};
    for (int k = 0; k < 3 && cells.size() > 4; ++k) {
      if (cells[2 + k] == "refused") order[programs[k]].push_back(cells[0]);
    }
  }
  return order;
}

// The programs, by the names the README and the manual pages give them, with their hubs.
const std::pair<const char*, const HubDescription*> kPrograms[] = {{"dunmak", &register_gen::kHub},
                                                                   {"peltix", &roster_gen::kHub},
                                                                   {"holva", &broadcast_gen::kHub}};

// Each program's manual page names the lines of every rule that holds in it.
TEST(DeclarationRulesTest, TheManualPagesNameTheirRules) {
  for (const auto& program : kPrograms) {
    std::ifstream file(std::string(MAN_DIR) + "/" + program.first + ".1");
    if (!file) GTEST_SKIP() << "no manual pages in this build";
    std::stringstream page;
    page << file.rdbuf();
    for (int i = 0; i < kRuleCount; ++i) {
      if (!HoldsFor(kRules[i].hubs, *program.second)) continue;
      for (const char* text : kRules[i].texts) {
        if (text == nullptr) continue;
        EXPECT_NE(page.str().find(text), std::string::npos)
            << program.first << ".1, rule " << kRules[i].numbers << ": " << text;
      }
    }
  }
}

TEST(DeclarationRulesTest, TheReadmeListsTheRulesInTheirOrder) {
  std::map<std::string, std::vector<std::string>> readme = ReadmeOrder();
  for (const auto& program : kPrograms) {
    std::vector<std::string> code;
    for (int i = 0; i < kRuleCount; ++i) {
      if (!HoldsFor(kRules[i].hubs, *program.second)) continue;
      std::stringstream numbers(kRules[i].numbers);
      for (std::string number; numbers >> number;) code.push_back(number);
    }
    EXPECT_EQ(readme[program.first], code) << program.first;
  }
}

}  // namespace
}  // namespace hubgen
