// What each program refuses as soon as a declaration is parsed, and what it still accepts.

#include <gtest/gtest.h>

#include <string>

#include "driver/run_program.h"
#include "spec/channel_table.h"
#include "spec/spec_reader.h"
#include "spec/test_support.h"
#include "tests/all_profiles.h"

namespace hubgen {
namespace {

// The line a program ends its reading with, or "" when it accepts the whole text.
std::string ReadWith(const ProgramProfile& profile, const std::string& text) {
  ThrowOnFatal throw_on_fatal;
  SpecReader reader;
  reader.OpenStream(StreamOf(text), "test.spec");
  ChannelTable table;
  try {
    ReadChannels(profile, &reader, &table);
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
  const char* input;
  std::string dunmak;  // the line each program prints; "" where it accepts the input
  std::string peltix;
  std::string holva;
};

const std::string kRefReturn = "A register channel can't return a reference";
const std::string kDefault = "Default argument values can't be passed on";
const std::string kInvalid = "Invalid argument name.";

TEST(DeclarationRulesTest, EachProgramRefusesWhatItsHubCannotBuild) {
  const RuleCase kCases[] = {
      // Return types: references in the register hub, void& in the roster hub.
      {"int& f();", Refused("(1:9) " + kRefReturn), "", ""},
      {"double & g(int a);", Refused("(1:18) " + kRefReturn), "", ""},
      {"void& f();", Refused("(1:10) " + kRefReturn), Refused("(1:10) void& is not a return type"),
       ""},
      {"int* f(char *p);\nvoid *g(void);", "", "", ""},
      // Keywords, alternative tokens and the names the hubs use.
      {"int class();", Refused("(1:12) class is a reserved name"),
       Refused("(1:12) class is a reserved name"), Refused("(1:12) class is a reserved name")},
      {"delete(int a);", Refused("(1:14) delete is a reserved name"),
       Refused("(1:14) delete is a reserved name"), Refused("(1:14) delete is a reserved name")},
      {"xor_eq();", Refused("(1:9) xor_eq is a reserved name"),
       Refused("(1:9) xor_eq is a reserved name"), Refused("(1:9) xor_eq is a reserved name")},
      {"NULL();", Refused("(1:7) NULL is a reserved name"),
       Refused("(1:7) NULL is a reserved name"), Refused("(1:7) NULL is a reserved name")},
      {"int Connect(int a);", Refused("(1:19) Connect is a reserved name"),
       Refused("(1:19) Connect is a reserved name"), Refused("(1:19) Connect is a reserved name")},
      {"\n  ChannelStatus();", Refused("(2:18) ChannelStatus is a reserved name"),
       Refused("(2:18) ChannelStatus is a reserved name"),
       Refused("(2:18) ChannelStatus is a reserved name")},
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
      {"f();\nint g();\nlong f(int a);", Refused("(3:14) f is declared twice"),
       Refused("(3:14) f is declared twice"), Refused("(3:14) f is declared twice")},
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
      {"g();\ng(int a = 1);", Refused("(2:13) g is declared twice"),
       Refused("(2:13) g is declared twice"), Refused("(2:13) g is declared twice")},
      {"f(int op, int);", Refused("(1:15) " + kInvalid), "", Refused("(1:15) " + kInvalid)},
      // A refused declaration ends the reading before a later syntax error is met.
      {"f(int a = 1);\ng(", Refused("(1:13) " + kDefault), Refused("(2:2) Unexpected end-of-file"),
       Refused("(1:13) " + kDefault)},
  };
  for (const RuleCase& c : kCases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(ReadWith(kDunmakProfile, c.input), c.dunmak);
    EXPECT_EQ(ReadWith(kPeltixProfile, c.input), c.peltix);
    EXPECT_EQ(ReadWith(kHolvaProfile, c.input), c.holva);
  }
}

}  // namespace
}  // namespace hubgen
