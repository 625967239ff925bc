#include "reader/parse_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace hubgen {
namespace {

TEST(TextOperationsTest, DupTextCopiesUpToTheCountOrANul) {
  TextStore store;
  char* text = nullptr;
  EXPECT_EQ(DupText(&store, &text, "int*xyz", 3, 1), 3u);
  EXPECT_STREQ(text, "int");
  char* next = nullptr;
  DupText(&store, &next, "abc", 3);
  // The room for one more character that DupText was asked for.
  AppendChar(text, '&');
  EXPECT_STREQ(text, "int&");
  EXPECT_STREQ(next, "abc");
  EXPECT_EQ(DupText(&store, &text, "ab\0cd", 5), 2u);
  EXPECT_STREQ(text, "ab");
  DupText(&store, &text, "abc", 0);
  EXPECT_STREQ(text, "");
}

// Texts over several blocks, one larger than a block among them, keep their characters, and
// the store serves again after a release.
TEST(TextOperationsTest, TheStoreKeepsTextsOverManyBlocks) {
  TextStore store;
  std::vector<std::pair<char*, std::string>> kept;
  for (int i = 0; i < 300; ++i) {
    std::string source(i == 150 ? 70000 : 999, static_cast<char>('a' + i % 26));
    char* field = nullptr;
    DupText(&store, &field, source.data(), static_cast<int>(source.size()));
    kept.emplace_back(field, source);
  }
  for (const auto& [field, source] : kept) ASSERT_EQ(field, source);
  store.Release();
  char* text = nullptr;
  DupText(&store, &text, "xy", 2);
  EXPECT_STREQ(text, "xy");
}

TEST(TextOperationsTest, TypeKeywordsAndVoid) {
  for (const char* keyword : {"int", "long", "float", "double", "void"}) {
    EXPECT_EQ(IsTypeKeyword(keyword), 1) << keyword;
  }
  for (const char* other : {"Int", "VOID", "char", "in", "ints", ""}) {
    EXPECT_EQ(IsTypeKeyword(other), 0) << other;
  }
  const std::pair<const char*, std::int16_t> kNames[] = {
      {"void", 0}, {"Void", 4}, {"voi", 3}, {"voids", 5}};
  for (const auto& name : kNames) {
    std::int16_t length = static_cast<std::int16_t>(std::strlen(name.first));
    ClearVoidName(name.first, &length);
    EXPECT_EQ(length, name.second) << name.first;
  }
}

// Every length up to past the largest fixed-size moves, so that each pair of moves that
// overlaps in the middle is run; nothing before or after the copy is touched.
TEST(TextOperationsTest, CopyBytesCopiesExactlyTheCount) {
  std::string source;
  for (int i = 0; i < 64; ++i) source += static_cast<char>('A' + i % 58);
  for (int n = -1; n <= 48; ++n) {
    std::string out(80, '.');
    char* end = CopyBytes(&out[8], source.data(), n);
    int copied = n < 0 ? 0 : n;
    EXPECT_EQ(end, &out[8] + copied) << n;
    std::string expected = std::string(8, '.') +
                           source.substr(0, static_cast<std::size_t>(copied)) +
                           std::string(static_cast<std::size_t>(72 - copied), '.');
    EXPECT_EQ(out, expected) << n;
  }
}

}  // namespace
}  // namespace hubgen
