// The compilers as the judges of the reading of a parameter list: the lexer's tokens against
// clang's own for the same text, kind, bytes and place, token by token; and the characters a
// name may hold against what g++ and clang take, for a sample of the code points.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "reader/channel_table.h"
#include "reader/list_lexer.h"
#include "reader/spec_reader.h"
#include "testing/test_files.h"

namespace hubgen {
namespace {

namespace fs = std::filesystem;

// What a command prints on both its streams.
std::string Output(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return out;
  char block[4096];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, pipe.get())) > 0;)
    out.append(block, n);
  return out;
}

// One token as "KIND L:C BYTES", the kind one of the lexer's: name, number, character, string,
// punctuator, stray.
std::string Shown(const std::string& kind, int line, int column, const std::string& bytes) {
  return kind + " " + std::to_string(line) + ":" + std::to_string(column) + " " + bytes;
}

// The kind of clang's token, as the lexer names it.
std::string KindOfClangToken(const std::string& kind, const std::string& spelling) {
  if (kind == "numeric_constant") return "number";
  if (kind.find("char_constant") != std::string::npos) return "character";
  if (kind.find("string_literal") != std::string::npos) return "string";
  if (kind == "unknown") return "stray";
  unsigned char first = spelling.empty() ? 0 : static_cast<unsigned char>(spelling[0]);
  // Keywords and the alternative tokens ("and") are names to the lexer, as to the standard's.
  bool word = std::isalpha(first) || first == '_' || first == '$' || first >= 0x80 || first == '\\';
  return word ? "name" : "punctuator";
}

// clang's tokens of "void F" + `list` + ";", less the first two and the last two. A list that
// clang refuses is compared with nothing: the unit tests of the lexer hold the refused ones.
std::vector<std::string> ClangTokens(const std::string& folder, const std::string& list) {
  fs::path file = fs::path(folder) / "list.cc";
  std::ofstream(file, std::ios::binary) << "void F" << list << ";\n";
  // C++20, where "<=>" is one token, as the lexer reads it.
  std::string out =
      Output("clang++ -std=c++20 -w -fsyntax-only -Xclang -dump-tokens " + file.string());
  // The lists are ones that clang reads without an error, which it would recover from in its
  // own way.
  if (out.find("error:") != std::string::npos) return {"clang refuses the list: " + out};
  std::vector<std::string> tokens;
  const std::string kLoc = "Loc=<" + file.string() + ":";
  std::size_t start = 0;
  for (std::size_t at; (at = out.find(kLoc, start)) != std::string::npos;) {
    std::string record = out.substr(start, at - start);
    std::size_t close = out.find('>', at);
    int line = 0, column = 0;
    std::sscanf(out.c_str() + at + kLoc.size(), "%d:%d", &line, &column);
    start = close + 2;
    std::string kind = record.substr(0, record.find(' '));
    std::string spelling;
    std::size_t unclean = record.find("[UnClean='");
    if (unclean != std::string::npos) {
      std::size_t from = unclean + 10;
      spelling = record.substr(from, record.rfind("']") - from);
    } else {
      std::size_t from = record.find('\'') + 1;
      spelling = record.substr(from, record.rfind("'\t") - from);
    }
    tokens.push_back(Shown(KindOfClangToken(kind, spelling), line, column, spelling));
  }
  if (tokens.size() < 4) return {"clang gave no tokens: " + out};
  return std::vector<std::string>(tokens.begin() + 2, tokens.end() - 2);
}

// The lexer's tokens of `list`, which stands at line 1, column 7.
std::vector<std::string> LexerTokens(const std::string& list) {
  static const char* const kKinds[] = {"name",   "number",     "character",
                                       "string", "punctuator", "stray"};
  auto tokens = std::make_unique<ListTokens>();
  LexList(list, tokens.get());
  std::vector<std::string> shown;
  for (int i = 0; i < tokens->count; ++i) {
    const ListToken& t = tokens->items[i];
    std::size_t offset = static_cast<std::size_t>(t.begin - list.data());
    int line = 1, column = 7;
    for (std::size_t k = 0; k < offset; ++k) {
      if (list[k] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    shown.push_back(Shown(kKinds[static_cast<int>(t.kind)], line, column,
                          std::string(t.begin, static_cast<std::size_t>(t.length))));
  }
  return shown;
}

// The parameter lists of every specification of the source tree, as the parser divides them.
std::vector<std::string> ListsOfTheTree() {
  std::vector<std::string> lists;
  for (const char* folder : {"examples", "tests"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".spec") continue;
      SpecReader reader;
      reader.Open(entry.path().string().c_str());
      auto table = std::make_unique<ChannelTable>();
      while (table->ParseChannel(&reader)) lists.emplace_back(table->parameters.list);
    }
  }
  return lists;
}

bool HaveClang() { return Output("clang++ --version").find("clang") != std::string::npos; }

TEST(LexerAgainstClangTest, ReadsEveryListAsClangDoes) {
  if (!HaveClang()) GTEST_SKIP() << "no clang++ here";
  TempDir dir;
  std::vector<std::string> lists = ListsOfTheTree();
  EXPECT_GT(lists.size(), 10u);
  // Lists made to try each kind of token where a reading may go wrong.
  const char* const kMade[] = {
      "(int &&= 3, a >>= b <=> c, T->*p, a...b, x::y, %:%: <% %> <: :>)",
      "(std::vector<::P> v, a<:::b, a <::> b)",
      "(long n = 0x1'000uz, double d = 1.5e-3f, 3_km, .5, 0'17, 1'2'3, 0b1010, 1.e+5, 0x1p-3)",
      "(char c = L'a', const char *s = u8\"x\\\"y\"_s, char16_t q = u'\\\\', wchar_t w = L'\\'')",
      "(const char *r = R\"d(a)\"b\n)d\", int x, const char *t = LR\"(x)\" w, u8R\"(\\)\")",
      "(int u8, int R, int L, int uR)",
      "(int gr\xC3\xB6\xC3\x9F"
      "e, int a$b, int \\u00e9t, int \\U000000E9x, int a\xC2\xB7"
      "b)",
      "(int a /* x, y */, int b // c\n, int c)",
      "(const char *s = \"ab\\\ncd\", int val\\\nue, std::string &\\\n& s)",
      "(and a, bitand b, not_eq c, int compl)",
      "(int a = 1 ? 2 : 3, int b = -!~c, int d = e.f, int g = h->i)",
  };
  for (const char* made : kMade) lists.emplace_back(made);
  for (const std::string& list : lists) {
    SCOPED_TRACE(list);
    EXPECT_EQ(LexerTokens(list), ClangTokens(dir.path(), list));
  }
}

// Each code point of a sample, as a name's first character and as a later one: the lexer takes
// it there exactly where g++ and clang both do, at the oldest and the newest standard.
TEST(NameCharactersTest, AreThoseEveryCompilerTakes) {
  if (!HaveClang()) GTEST_SKIP() << "no clang++ here";
  std::set<long> sample;
  for (long c = 0x80; c < 0x32000; c += 97) sample.insert(c);
  // Both sides of the edges of the lexer's tables.
  for (long c = 0x80; c < 0x32000; ++c) {
    bool start = IsNameStart(c), next = IsNameContinue(c);
    if (start != IsNameStart(c - 1) || next != IsNameContinue(c - 1)) {
      sample.insert(c - 1);
      sample.insert(c);
    }
  }
  std::vector<long> points;
  for (long c : sample) {
    if (c >= 0x80 && (c < 0xD800 || c > 0xDFFF)) points.push_back(c);
  }
  auto utf8 = [](long c) {
    std::string s;
    if (c < 0x800) {
      s += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
      s += static_cast<char>(0xE0 | (c >> 12));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (c >> 18));
      s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
  };
  // Line 2k declares a name with the character after its first, line 2k + 1 one that begins
  // with it.
  TempDir dir;
  fs::path file = fs::path(dir.path()) / "names.cc";
  {
    std::ofstream out(file, std::ios::binary);
    for (std::size_t k = 0; k < points.size(); ++k) {
      out << "int a" << utf8(points[k]) << "_" << k << ";\n";
      out << "int " << utf8(points[k]) << "_" << k << ";\n";
    }
  }
  // The lines each compiler refuses.
  auto refused = [&](const std::string& command) {
    std::set<int> lines;
    std::istringstream out(Output(command + " -fsyntax-only -w " + file.string()));
    const std::string prefix = file.string() + ":";
    for (std::string line; std::getline(out, line);) {
      if (line.rfind(prefix, 0) != 0 || line.find("error") == std::string::npos) continue;
      lines.insert(std::atoi(line.c_str() + prefix.size()));
    }
    return lines;
  };
  std::vector<std::set<int>> refusals = {
      refused("g++ -std=c++11 -fmax-errors=0"), refused("g++ -std=c++23 -fmax-errors=0"),
      refused("clang++ -std=c++11 -ferror-limit=0"), refused("clang++ -std=c++2b -ferror-limit=0")};
  for (std::size_t k = 0; k < points.size(); ++k) {
    for (int first = 0; first < 2; ++first) {
      int line = static_cast<int>(2 * k + 1 + first);
      bool everyOne = true;
      for (const std::set<int>& lines : refusals) everyOne = everyOne && !lines.count(line);
      bool lexer = first ? IsNameStart(points[k]) : IsNameContinue(points[k]);
      EXPECT_EQ(lexer, everyOne) << std::hex << "U+" << points[k] << (first ? " first" : " later");
    }
  }
}

}  // namespace
}  // namespace hubgen
