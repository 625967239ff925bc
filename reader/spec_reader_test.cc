/*
 * Checks the reader against exact token texts, buffer indexes, fill counts and file positions,
 * then checks three character scans against answers worked out by hand. The fixture hands a string
 * to the reader as a stream, and the tests pull tokens from it until null or the first ';'. Tokens
 * are pointers into the reader's own buffer, so their distance from its start is tested as well as
 * their text. Reset begins the next declaration: buffer indexes start again at 0, while line and
 * column run on. The table-driven tests trace the case at hand, so that a failure names its input.
 */
#include "reader/spec_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "testing/reader_probe.h"
#include "testing/test_files.h"
#include "testing/throw_on_fatal.h"

namespace hubgen {
namespace {

class SpecReaderTest : public ::testing::Test {
 protected:
  // Can be called again within one test: the tables load each case into the same reader.
  void Load(const std::string& text) {
    reader_.OpenStream(StreamOf(text), "test.spec");
    reader_.Reset();
  }

  // Every token up to the end of input or the first ';', each as its text.
  std::vector<std::string> Tokens() {
    std::vector<std::string> tokens;
    std::int16_t length = 0;
    while (const char* token = reader_.NextToken(&length)) {
      // A token does not end in NUL, since the buffer runs on behind it, so the length has to go
      // with the pointer.
      tokens.emplace_back(token, length);
      // Stopping here leaves the reader just after the ';', where a test can call Reset and go on
      // with the next declaration.
      if (*token == ';') break;
    }
    return tokens;
  }

  // The fatal line that reading all tokens ends with, or "" when there is none.
  std::string FatalOfTokens() {
    try {
      Tokens();
    } catch (const FatalLine& line) {
      return line.what();
    }
    return "";
  }

  // Declared before the reader, so that it is constructed first and destroyed last. FatalOfTokens
  // relies on a fatal error arriving as a FatalLine exception.
  ThrowOnFatal throw_on_fatal_;
  SpecReader reader_;
};

// What must hold right after one token. An identifier is known to end only when the character
// after it is read, so its fillCount is index + length + 1: "int" at 0 gives 4. A one-character
// token needs no such look ahead: '(' at 5 gives 6. The depth stays 1 after the closing ')'.
struct TokenStep {
  const char* text;
  int index;
  int length;
  int fillCount;
  int bracketDepth;
};

TEST_F(SpecReaderTest, OneLineGivesEachTokenWithItsIndexFillAndDepth) {
  // clang-format off
  const TokenStep kSteps[] = {
      {"int", 0, 3, 4, 0},    {"f", 4, 1, 6, 0},      {"(", 5, 1, 6, 1},  {"int", 6, 3, 10, 1},
      {"a", 10, 1, 12, 1},    {",", 11, 1, 12, 1},    {"float", 13, 5, 19, 1},
      {"b", 19, 1, 21, 1},    {")", 20, 1, 21, 1},    {";", 21, 1, 22, 1},
  };
  // clang-format on
  Load("int f(int a, float b);\n");
  const char* open = nullptr;
  for (const TokenStep& step : kSteps) {
    SCOPED_TRACE(step.text);
    std::int16_t length = 0;
    const char* token = reader_.NextToken(&length);
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(std::string(token, length), step.text);
    EXPECT_EQ(token - ReaderProbe(reader_).buffer(), step.index);
    EXPECT_EQ(length, step.length);
    EXPECT_EQ(ReaderProbe(reader_).fillCount(), step.fillCount);
    // The input is one line read from its start, so the column equals the number of characters in
    // the buffer.
    EXPECT_EQ(reader_.Here().column, step.fillCount);
    EXPECT_EQ(ReaderProbe(reader_).bracketDepth(), step.bracketDepth);
    std::int16_t nameLength = 0;
    const char* name = reader_.NameBefore(&nameLength);
    // Kept across later calls: the buffer must not move within a declaration, or the text from '('
    // to ')' could not be taken as one piece below.
    if (*token == '(') open = token;
    if (*token == ',') {
      EXPECT_EQ(std::string(name, nameLength), "a");
    } else if (*token == ')') {
      EXPECT_EQ(std::string(name, nameLength), "b");
      EXPECT_EQ(name - ReaderProbe(reader_).buffer(), 19);
      EXPECT_EQ(std::string(open, token + 1), "(int a, float b)");
    }
  }
}

// "(scale)" gives no token, yet its characters are stored: "factor" stands at index 32, its place
// in the input. The last check reads the buffer as a C string, so a NUL must follow the last
// character read.
TEST_F(SpecReaderTest, NestedGroupIsSteppedOverButStaysInTheBuffer) {
  Load("void g(int count, float (scale) factor);");
  std::int16_t length = 0;
  std::vector<std::string> tokens;
  const char* factor = nullptr;
  while (const char* token = reader_.NextToken(&length)) {
    tokens.emplace_back(token, length);
    if (tokens.back() == "factor") factor = token;
  }
  EXPECT_EQ(tokens, (std::vector<std::string>{"void", "g", "(", "int", "count", ",", "float",
                                              "factor", ")", ";"}));
  ASSERT_NE(factor, nullptr);
  EXPECT_EQ(factor - ReaderProbe(reader_).buffer(), 32);
  EXPECT_EQ(std::string(ReaderProbe(reader_).buffer()), "void g(int count, float (scale) factor);");
}

struct TokenCase {
  const char* name;
  std::string input;
  std::vector<std::string> tokens;
};

// SCOPED_TRACE prints a case through this operator.
std::ostream& operator<<(std::ostream& out, const TokenCase& c) { return out << c.name; }

TEST_F(SpecReaderTest, TokenSequences) {
  // A '(' inside the parameter list opens a group that is skipped up to its matching ')', but a
  // '(' that comes next after such a group is a token. The depth stays 1 after the list closes, so
  // "(junk)" is skipped too. The high-byte literal is split because "\xff" would otherwise take
  // the 'c' and 'd' as more hex digits. The NUL case passes its length, as the string would
  // otherwise end at the NUL.
  const TokenCase kCases[] = {
      {"empty file", "", {}},
      {"digit cannot start an identifier", "9abc;", {"9", "abc", ";"}},
      {"inner pairs counted", "(a, (b (k) m) e)", {"(", "a", ",", "e", ")"}},
      {"paren after group is plain", "(int (*fn)(int x))", {"(", "int", "(", "int", "x", ")", ")"}},
      {"paren after group and blanks", "(a (b)  (c)", {"(", "a", "(", "c", ")"}},
      {"group after the parameter list", "int f(a) (junk);", {"int", "f", "(", "a", ")", ";"}},
      {"over several lines",
       "int\n  f\n(\n int a\n)\n;\n",
       {"int", "f", "(", "int", "a", ")", ";"}},
      {"tab is a blank", "\tf\t;", {"f", ";"}},
      {"vertical tab and form feed are tokens", "\v\f;", {"\v", "\f", ";"}},
      {"high bytes end an identifier",
       "ab\xe9\xff"
       "cd;",
       {"ab", "\xe9", "\xff", "cd", ";"}},
      {"lone carriage return is a blank", "a\rb;", {"a", "b", ";"}},
      {"identifier at the very end is not returned", "f(abc", {"f", "("}},
      {"identifier before ctrl-z is not returned", "abc\x1a;", {}},
      {"one-character token at the very end", "f;", {"f", ";"}},
      {"nothing after ctrl-z is read", "f(\x1a);", {"f", "("}},
      {"end inside a skipped group", "f(a (b", {"f", "(", "a"}},
      {"end among blanks after a group", "f(a (b)  ", {"f", "(", "a"}},
      {"NUL byte is a token", std::string("a\0;", 3), {"a", std::string(1, '\0'), ";"}},
  };
  for (const TokenCase& c : kCases) {
    SCOPED_TRACE(c);
    Load(c.input);
    EXPECT_EQ(Tokens(), c.tokens);
  }
}

TEST_F(SpecReaderTest, CrLfAndLfGiveTheSameTokensAndPositions) {
  // Gives each token as text@line:column, with the position after the last character read. "int"
  // reads the line feed behind it and so reports 2:0, while ';' reads nothing further and reports
  // 6:1. If the carriage return of a CR LF pair were read by itself, "int" would report 1:4
  // instead.
  auto positions = [this](const std::string& text) {
    Load(text);
    std::vector<std::string> seen;
    std::int16_t length = 0;
    while (const char* token = reader_.NextToken(&length)) {
      seen.push_back(std::string(token, length) + "@" + std::to_string(reader_.Here().line) + ":" +
                     std::to_string(reader_.Here().column));
    }
    return seen;
  };
  std::vector<std::string> lf = positions("int\nf\n(\nint a\n)\n;\n");
  EXPECT_EQ(lf.front(), "int@2:0");
  EXPECT_EQ(lf.back(), ";@6:1");
  EXPECT_EQ(positions("int\r\nf\r\n(\r\nint a\r\n)\r\n;\r\n"), lf);
}

TEST_F(SpecReaderTest, LoneCarriageReturnCountsAColumnAndStartsNoLine) {
  Load("a\rb;");
  Tokens();
  EXPECT_EQ(reader_.Here().line, 1);
  // All four characters count: 'a', the carriage return, 'b' and ';'.
  EXPECT_EQ(reader_.Here().column, 4);
}

TEST_F(SpecReaderTest, PositionsRunOverTheWholeFile) {
  Load("f();\n  g();");
  Tokens();
  // Tokens stopped at the first ';', so the line feed is still unread and becomes index 0 of the
  // new declaration.
  reader_.Reset();
  std::int16_t length = 0;
  const char* token = reader_.NextToken(&length);
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(std::string(token, length), "g");
  EXPECT_EQ(token - ReaderProbe(reader_).buffer(),
            3);  // the line feed and two blanks come first
  EXPECT_EQ(reader_.Here().line, 2);
  EXPECT_EQ(reader_.Here().column, 4);
}

struct LimitCase {
  const char* name;
  std::string input;
  const char* fatal;  // "" when the input is read to its end without error
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) { return out << c.name; }

TEST_F(SpecReaderTest, ThousandCharacterLimit) {
  const std::string kTooLong = "*** Execution error: (1:1000) Channel spec too long. ***\n";
  // A declaration has room for 1000 characters: 2 + 996 + 2 fits, and one blank more is fatal. The
  // look ahead needs room as well: "abc" at 997 to 999 fills the buffer and fails, while "abc" at
  // 996 to 998 leaves index 999 for the ';'. For the same reason 1000 blanks fail where 999 reach
  // the end of input. The table holds a pointer into kTooLong, which must outlive it.
  const LimitCase kCases[] = {
      {"declaration of exactly 1000", "f(" + std::string(996, ' ') + ");", ""},
      {"declaration of 1001", "f(" + std::string(997, ' ') + ");", kTooLong.c_str()},
      {"identifier ending at index 999", std::string(997, ' ') + "abc", kTooLong.c_str()},
      {"identifier ending at index 998", std::string(996, ' ') + "abc;", ""},
      {"999 trailing blanks", std::string(999, ' '), ""},
      {"1000 trailing blanks", std::string(1000, ' '), kTooLong.c_str()},
      {"1000 trailing line feeds", std::string(1000, '\n'),
       "*** Execution error: (1001:0) Channel spec too long. ***\n"},
  };
  for (const LimitCase& c : kCases) {
    SCOPED_TRACE(c);
    Load(c.input);
    EXPECT_EQ(FatalOfTokens(), c.fatal);
  }
}

// Two declarations of exactly 1000 characters fit only if Reset gives back all the room. They
// share one line, so the column ends at 2000.
TEST_F(SpecReaderTest, EachDeclarationGetsTheWholeBuffer) {
  std::string declaration = "f(" + std::string(996, ' ') + ");";
  Load(declaration + declaration);
  EXPECT_EQ(Tokens().size(), 4u);
  reader_.Reset();
  EXPECT_EQ(Tokens().size(), 4u);
  EXPECT_EQ(reader_.Here().column, 2000);
}

struct NumberCase {
  const char* input;
  int length;
  char at;
};

// Blanks and line feeds before the number are skipped, and leading zeros stay: "007" has length 3.
// Where no digit follows, the length is 0 and the pointer, still not null, stands on the character
// found.
TEST_F(SpecReaderTest, NextNumberAfterABracket) {
  const NumberCase kCases[] = {
      {"[x]", 0, 'x'}, {"[ 42 ]", 2, '4'}, {"[-1]", 0, '-'}, {"[\n007\n]", 3, '0'}};
  for (const NumberCase& c : kCases) {
    SCOPED_TRACE(c.input);
    Load(c.input);
    std::int16_t length = 0;
    ASSERT_NE(reader_.NextToken(&length), nullptr);
    const char* digits = reader_.NextNumber(&length);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(*digits, c.at);
    // A character that is no digit is not consumed: the next token starts on it.
    const char* next = reader_.NextToken(&length);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(*next, c.length == 0 ? c.at : ']');
  }
}

// As with an identifier, digits that run into the end of input are not returned, since nothing has
// ended them.
TEST_F(SpecReaderTest, NextNumberAtTheEndOfInput) {
  Load("[5");
  std::int16_t length = 0;
  reader_.NextToken(&length);
  EXPECT_EQ(reader_.NextNumber(&length), nullptr);
}

struct NameCase {
  const char* input;  // ends with the ',' or ')' that is current when NameBefore is asked
  const char* name;
};

TEST_F(SpecReaderTest, NameBeforeTheCurrentToken) {
  // The name is the run of identifier characters before the current token, with blanks and line
  // feeds between them passed over. It may start with a digit: "9x" comes back whole, though
  // NextToken splits it into "9" and "x". After ']' or ')' it is empty.
  const NameCase kCases[] = {
      {"(int a   ,", "a"}, {"(b[10],", ""},      {"(int 5,", "5"},     {",", ""},
      {"(int 9x)", "9x"},  {"(\n  a\n  )", "a"}, {"(int (*fn) ,", ""},
  };
  for (const NameCase& c : kCases) {
    SCOPED_TRACE(c.input);
    Load(c.input);
    // The first pass only counts the tokens and ends by running past the last one. The second load
    // steps exactly that many, so that the final ',' or ')' is current.
    std::size_t count = Tokens().size();
    Load(c.input);
    std::int16_t length = 0;
    for (std::size_t i = 0; i < count; ++i) reader_.NextToken(&length);
    std::int16_t fillCount = ReaderProbe(reader_).fillCount();
    const char* name = reader_.NameBefore(&length);
    EXPECT_EQ(std::string(name, length), c.name);
    // Looking back must read nothing more from the stream.
    EXPECT_EQ(ReaderProbe(reader_).fillCount(), fillCount);
  }
}

// The scans that step sixteen characters at a time must find the same character as one that
// steps one at a time, wherever it stands in its group of sixteen and whatever comes after it.
TEST(CharacterScanTest, SixteenAtATimeFindsWhatOneAtATimeFinds) {
  // Every byte is found exactly where it is one of the stops the list names, a '(' or NUL.
  for (int c = 0; c < 256; ++c) {
    char byte = static_cast<char>(c);
    bool stop = c == 0 || std::strchr(kListScanStops, byte) != nullptr;
    for (int at = 0; at < 40; ++at) {
      // The 16 zero bytes after the 64 blanks keep a sixteen-byte read that starts in the text
      // inside the array.
      char text[64 + 16] = {};
      std::memset(text, ' ', 64);
      for (int i = 0; i < at; ++i) text[i] = "int a01 *;:[]{}'?+-.%$"[i % 22];
      text[at] = byte;
      // A sure stop one place further on: a byte that is no stop must be passed over, giving at +
      // 1.
      text[at + 1] = ',';
      EXPECT_EQ(FindListStop(text) - text, stop ? at : at + 1) << c << " at " << at;
    }
  }
  for (int spaces = 0; spaces < 40; ++spaces) {
    std::string text = "x" + std::string(spaces, ' ') + ")";
    const char* end = text.data() + 1 + spaces;
    // Only whole groups of eight spaces are skipped, so up to seven remain: of 19 spaces 3 are
    // left, and the result is 1 + 3 = 4.
    EXPECT_EQ(SkipSpacesBack(text.data(), end) - text.data(), 1 + spaces % 8) << spaces;
  }
  // Past each group of 64 and of 16, and in the bytes after the last group; and the end of the
  // range where nothing is found.
  for (char found : {'\x01', '\x1f', '\x7f', '\x80', '\xff', '\t', '\0'}) {
    for (int length = 1; length < 150; ++length) {
      std::string text(static_cast<std::size_t>(length), ' ');
      // '~' and the blank are the two ends of the printable range, next to the 0x7f and 0x1f that
      // must be found.
      for (int i = 0; i < length; i += 3) text[static_cast<std::size_t>(i)] = '~';
      const char* end = text.data() + length;
      EXPECT_EQ(FindUnprintable(text.data(), end), end) << length;
      // Where it stands anywhere before the last 16 bytes, and last.
      for (int at : {length / 3, length - 17, length - 1}) {
        // Lengths below 17 have no place before their last 16 bytes.
        if (at < 0) continue;
        std::string with = text;
        with[static_cast<std::size_t>(at)] = found;
        EXPECT_EQ(FindUnprintable(with.data(), with.data() + length) - with.data(), at)
            << static_cast<int>(found) << " at " << at << " of " << length;
      }
    }
  }
}

}  // namespace
}  // namespace hubgen
