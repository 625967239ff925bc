#include "reader/list_lexer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

namespace hubgen {
namespace {

// Where the marks of a list stand, as offsets into its text; -1 for none.
struct MarkOffsets {
  std::ptrdiff_t splice = -1;
  bool spliceBlanks = false;
  std::ptrdiff_t comment = -1;
  std::ptrdiff_t trigraph = -1;
  std::ptrdiff_t bidiControl = -1;
};

// The tokens of `text`, each as a letter of its kind and its bytes, blank-separated: N a name,
// 9 a number, C a character literal, S a string literal, P a punctuator, X a stray character;
// '!' after the letter of a literal that does not end on its line.
std::string Lexed(const std::string& text, MarkOffsets* marks = nullptr) {
  auto tokens = std::make_unique<ListTokens>();
  LexList(text, tokens.get());
  std::string out;
  for (int i = 0; i < tokens->count; ++i) {
    const ListToken& t = tokens->items[i];
    static const char kLetters[] = "N9CSPX";
    if (!out.empty()) out += ' ';
    out += kLetters[static_cast<int>(t.kind)];
    if (t.open) out += '!';
    out += std::string(t.begin, static_cast<std::size_t>(t.length));
  }
  if (marks != nullptr) {
    auto offset = [&](const char* at) -> std::ptrdiff_t {
      return at == nullptr ? -1 : at - text.data();
    };
    const ListMarks& m = tokens->marks;
    *marks = {offset(m.splice), m.spliceBlanks, offset(m.comment), offset(m.trigraph),
              offset(m.bidiControl)};
  }
  return out;
}

TEST(ListLexerTest, ReadsEachTokenAsLongAsItCanBe) {
  const std::pair<std::string, std::string> kCases[] = {
      {"(int a, const char *s)", "P( Nint Na P, Nconst Nchar P* Ns P)"},
      // Punctuators by the longest match: "&&=" is "&&" then "=", ">>=" one, "<=>" one.
      {"(int &&= 3, a >>= b <=> c)", "P( Nint P&& P= 93 P, Na P>>= Nb P<=> Nc P)"},
      {"(T->*p, a...b, x::y)", "P( NT P->* Np P, Na P... Nb P, Nx P:: Ny P)"},
      // "<::" is '<' and "::" unless ':' or '>' follows.
      {"(std::vector<::P> v, a<:::b)", "P( Nstd P:: Nvector P< P:: NP P> Nv P, Na P<: P:: Nb P)"},
      // Numbers: digit separators, bases, suffixes, exponents with their signs, and a suffix
      // of the user's.
      {"(long n = 0x1'000uz, double d = 1.5e-3f, 3_km, .5)",
       "P( Nlong Nn P= 90x1'000uz P, Ndouble Nd P= 91.5e-3f P, 93_km P, 9.5 P)"},
      {"(int a = 0'17, b = 1'2'3)", "P( Nint Na P= 90'17 P, Nb P= 91'2'3 P)"},
      // Literals with their prefixes and suffixes; an escaped quote does not end one.
      {R"((char c = L'a', const char *s = u8"x\"y"_s, char16_t q = u'\\'))",
       R"(P( Nchar Nc P= CL'a' P, Nconst Nchar P* Ns P= Su8"x\"y"_s P, Nchar16_t Nq P= Cu'\\' P))"},
      // A raw string holds what it holds, line ends and quotes included.
      {"(const char *r = R\"d(a)\"b\n)d\", int x)",
       "P( Nconst Nchar P* Nr P= SR\"d(a)\"b\n)d\" P, Nint Nx P)"},
      {"(LR\"(x)\" w)", "P( SLR\"(x)\" Nw P)"},
      // A prefix is a name where no quote follows it at once.
      {"(int u8, int R)", "P( Nint Nu8 P, Nint NR P)"},
      // Literals that do not end on their line, or at all.
      {"(const char *s = \"abc)", "P( Nconst Nchar P* Ns P= S!\"abc)"},
      {"(Sel<'a> x)", "P( NSel P< C!'a> x)"},
      {"(char c = '\n', int b)", "P( Nchar Nc P= C!' C!', int b)"},
      {"(R\"(abc)", "P( S!R\"(abc)"},
      // Names: '$', letters outside ASCII and universal character names where C++ takes them.
      {"(int gr\xC3\xB6\xC3\x9F"
       "e, int a$b, int \\u00e9t)",
       "P( Nint Ngr\xC3\xB6\xC3\x9F"
       "e P, Nint Na$b P, Nint N\\u00e9t P)"},
      // Characters no name takes: a left-to-right mark, a middle dot at a name's start (it may
      // only go on with one), '@' and a lone backslash.
      {"(int a\xE2\x80\x8E"
       "b, int \xC2\xB7x, int @, int \\q)",
       "P( Nint Na X\xE2\x80\x8E Nb P, Nint X\xC2\xB7 Nx P, Nint X@ P, Nint X\\ Nq P)"},
      {"(int a\xC2\xB7"
       "b)",
       "P( Nint Na\xC2\xB7"
       "b P)"},
      // Comments are no tokens.
      {"(int a /* x, y */, int b // c\n)", "P( Nint Na P, Nint Nb P)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(Lexed(c.first), c.second);
  }
}

// A backslash at a line's end joins the lines before any token is read: a name, a punctuator or
// a comment may go on over it. Inside a literal it joins the literal's lines, as it should.
TEST(ListLexerTest, JoinsSplicedLinesFirst) {
  MarkOffsets marks;
  EXPECT_EQ(Lexed("(int val\\\nue)", &marks), "P( Nint Nval\\\nue P)");
  EXPECT_EQ(marks.splice, 8);
  EXPECT_FALSE(marks.spliceBlanks);
  EXPECT_EQ(Lexed("(std::string &\\\n& s)", &marks), "P( Nstd P:: Nstring P&\\\n& Ns P)");
  EXPECT_GE(marks.splice, 0);
  EXPECT_EQ(Lexed("(int a /\\\n/ c\n)", &marks), "P( Nint Na P)");
  EXPECT_GE(marks.comment, 0);
  // Blanks between the backslash and the line end: the compilers join the lines too.
  EXPECT_EQ(Lexed("(int a\\  \nb)", &marks), "P( Nint Na\\  \nb P)");
  EXPECT_TRUE(marks.spliceBlanks);
  // Inside a literal: no mark, but blanks there are marked all the same.
  EXPECT_EQ(Lexed("(const char *s = \"ab\\\ncd\")", &marks),
            "P( Nconst Nchar P* Ns P= S\"ab\\\ncd\" P)");
  EXPECT_EQ(marks.splice, -1);
  Lexed("(const char *s = \"ab\\ \ncd\")", &marks);
  EXPECT_GE(marks.splice, 0);
  // An escaped backslash before a line end is no splice.
  EXPECT_EQ(Lexed("(char c = '\\\\', int d)", &marks), "P( Nchar Nc P= C'\\\\' P, Nint Nd P)");
  EXPECT_EQ(marks.splice, -1);
}

TEST(ListLexerTest, MarksTrigraphsAndBidirectionalControlsAnywhere) {
  MarkOffsets marks;
  Lexed("(const char *s = \"what\?\?!\")", &marks);
  EXPECT_EQ(marks.trigraph, 22);
  Lexed("(const char *s = \"what??\", int b = a ? b : c)", &marks);
  EXPECT_EQ(marks.trigraph, -1);
  // U+202E, a right-to-left override, inside a literal; U+2069 outside one.
  Lexed(
      "(const char *s = \"a\xE2\x80\xAE"
      "b\")",
      &marks);
  EXPECT_EQ(marks.bidiControl, 19);
  Lexed("(int a\xE2\x81\xA9)", &marks);
  EXPECT_GE(marks.bidiControl, 0);
  // U+2000, an en quad, is no such control; nor is U+200E, a left-to-right mark.
  Lexed("(int a\xE2\x80\x80\xE2\x80\x8E)", &marks);
  EXPECT_EQ(marks.bidiControl, -1);
}

// The characters a name may begin with or go on with, of the Unicode annex on identifiers, as
// far as Unicode 14.0 assigned them.
TEST(ListLexerTest, NamesTakeTheIdentifierCharactersOfUnicode) {
  EXPECT_TRUE(IsNameStart(0x00E9));   // é
  EXPECT_TRUE(IsNameStart(0x2118));   // ℘, kept a start by the annex for stability
  EXPECT_FALSE(IsNameStart(0x00B7));  // a middle dot: it goes on with a name only
  EXPECT_TRUE(IsNameContinue(0x00B7));
  EXPECT_FALSE(IsNameStart(0x0300));  // a combining grave accent
  EXPECT_TRUE(IsNameContinue(0x0300));
  EXPECT_FALSE(IsNameContinue(0x200E));   // a left-to-right mark
  EXPECT_FALSE(IsNameContinue(0x200D));   // a zero-width joiner
  EXPECT_FALSE(IsNameContinue(0x1F600));  // an emoji
  EXPECT_TRUE(IsNameStart(0x1E290));      // Toto, of Unicode 14.0
  EXPECT_FALSE(IsNameStart(0x11F04));     // Kawi, of Unicode 15.0, which clang 14 refuses
}

}  // namespace
}  // namespace hubgen
