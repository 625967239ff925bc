/*
 * Checks IsVoidChannel against void itself and near misses: pointer, reference, one letter short,
 * one letter long, and empty.
 */
#include "register_gen/register_writers.h"

#include <gtest/gtest.h>

namespace hubgen {
namespace register_gen {
namespace {

TEST(IsVoidChannelTest, VoidWithoutPointerOrReference) {
  EXPECT_TRUE(IsVoidChannel("void"));
  for (const char* type : {"void*", "void&", "int", "voi", "voids", ""}) {
    EXPECT_FALSE(IsVoidChannel(type)) << type;
  }
}

}  // namespace
}  // namespace register_gen
}  // namespace hubgen
