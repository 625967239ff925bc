/*
 * Runs the small text helpers through ordinary and edge inputs. The copies share one store and are
 * checked while later ones are added, so a copy that damaged an earlier one would show.
 */
#include "spec/parse_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hubgen {
namespace {

TEST(TextOperationsTest, SmallHelpers) {
  TextStore store;
  char* text = nullptr;
  EXPECT_EQ(DupText(&store, &text, "int*xyz", 3, 1), 3u);
  EXPECT_STREQ(text, "int");
  char* next = nullptr;
  DupText(&store, &next, "abc", 3);
  // Uses up the one spare character asked for above; next was copied after text, so its check
  // below would catch an append that ran too far.
  AppendChar(text, '&');
  EXPECT_STREQ(text, "int&");
  EXPECT_STREQ(next, "abc");
  EXPECT_EQ(DupText(&store, &text, "ab\0cd", 5), 2u);
  EXPECT_STREQ(text, "ab");
  DupText(&store, &text, "abc", 0);
  EXPECT_STREQ(text, "");

  // Texts over several blocks, one larger than a block among them, keep their characters, and
  // the store serves again after a release.
  std::vector<std::pair<char*, std::string>> kept;
  // Neighbouring texts use different letters, so overlapping storage changes a comparison. The
  // 70000-character text comes mid-run, with 999-character ones on both sides.
  for (int i = 0; i < 300; ++i) {
    std::string source(i == 150 ? 70000 : 999, static_cast<char>('a' + i % 26));
    char* field = nullptr;
    DupText(&store, &field, source.data(), static_cast<int>(source.size()));
    kept.emplace_back(field, source);
  }
  // Compared only after the last copy, when all the texts must still be intact.
  for (const auto& [field, source] : kept) ASSERT_EQ(field, source);
  store.Release();
  DupText(&store, &text, "xy", 2);
  EXPECT_STREQ(text, "xy");

  for (const char* keyword : {"int", "long", "float", "double", "void"}) {
    EXPECT_EQ(IsTypeKeyword(keyword), 1) << keyword;
  }
  for (const char* other : {"Int", "VOID", "char", "in", "ints", ""}) {
    EXPECT_EQ(IsTypeKeyword(other), 0) << other;
  }

  std::int16_t length = 4;
  ClearVoidName("void", &length);
  EXPECT_EQ(length, 0);
  length = 4;
  ClearVoidName("Void", &length);
  EXPECT_EQ(length, 4);
  length = 3;
  ClearVoidName("voi", &length);
  EXPECT_EQ(length, 3);

  char out[4] = "xyz";
  EXPECT_EQ(CopyBytes(out, "ab", 2), out + 2);
  EXPECT_EQ(CopyBytes(out, "q", 0), out);
  EXPECT_EQ(CopyBytes(out, "q", -1), out);
  // The z left from "xyz" shows that CopyBytes adds no NUL, and that counts of 0 and -1 wrote
  // nothing.
  EXPECT_STREQ(out, "abz");
}

}  // namespace
}  // namespace hubgen
