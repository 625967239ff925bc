#include "spec/parse_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace hubgen {
namespace {

TEST(TextOperationsTest, SmallHelpers) {
  char* text = nullptr;
  DupText(&text, "int*xyz", 3, 1);
  EXPECT_STREQ(text, "int");
  AppendChar(text, '&');
  EXPECT_STREQ(text, "int&");
  std::free(text);
  DupText(&text, "ab\0cd", 5);
  EXPECT_STREQ(text, "ab");
  std::free(text);
  DupText(&text, "abc", 0);
  EXPECT_STREQ(text, "");
  std::free(text);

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
  EXPECT_STREQ(out, "abz");
}

}  // namespace
}  // namespace hubgen
