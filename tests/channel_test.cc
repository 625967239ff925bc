// The example Channel that the roster and broadcast tests compile against.

#include "examples/CHANNEL.H"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Restarts the walk with First and runs it to its end, so a walk the test had under way is lost.
std::vector<void*> Walk(Channel& channel) {
  std::vector<void*> seen;
  for (void* op = channel.First(); op != nullptr; op = channel.Next()) seen.push_back(op);
  return seen;
}

// The ints serve only as distinct addresses; their values are not used. Refused entries must leave
// both count and order alone, so five calls to Add give a count of 3.
TEST(ChannelTest, AddKeepsOrderAndRefusesDuplicatesAndNull) {
  int a, b, c;
  Channel channel;
  EXPECT_EQ(channel.First(), nullptr);
  EXPECT_EQ(channel.Next(), nullptr);
  EXPECT_EQ(channel.Status(), 0);
  EXPECT_EQ(channel.Add(&a), 1);
  EXPECT_EQ(channel.Add(&b), 1);
  EXPECT_EQ(channel.Add(&a), 0);
  EXPECT_EQ(channel.Add(nullptr), 0);
  EXPECT_EQ(channel.Add(&c), 1);
  EXPECT_EQ(channel.Status(), 3);
  EXPECT_EQ(Walk(channel), (std::vector<void*>{&a, &b, &c}));
  EXPECT_EQ(channel.Next(), nullptr);
}

TEST(ChannelTest, DeleteOfPresentAndAbsentEntries) {
  int a, b, c;
  Channel channel;
  EXPECT_EQ(channel.Delete(&a), 0);
  channel.Add(&a);
  channel.Add(&b);
  channel.Add(&c);
  EXPECT_EQ(channel.Delete(&b), 1);
  EXPECT_EQ(channel.Delete(&b), 0);
  EXPECT_EQ(channel.Status(), 2);
  EXPECT_EQ(Walk(channel), (std::vector<void*>{&a, &c}));
  // An entry added again after its deletion goes to the end, not back to its old place.
  EXPECT_EQ(channel.Add(&b), 1);
  EXPECT_EQ(Walk(channel), (std::vector<void*>{&a, &c, &b}));
}

// Deleting the current entry must not move the walk past the one that follows: with b gone, Next
// still has to give c.
TEST(ChannelTest, DeleteDuringAWalkSkipsNothing) {
  int a, b, c;
  Channel channel;
  channel.Add(&a);
  channel.Add(&b);
  channel.Add(&c);
  EXPECT_EQ(channel.First(), &a);
  EXPECT_EQ(channel.Next(), &b);
  EXPECT_EQ(channel.Delete(&b), 1);  // the entry just handed out
  EXPECT_EQ(channel.Next(), &c);
  EXPECT_EQ(channel.First(), &a);
  EXPECT_EQ(channel.Delete(&c), 1);  // one not reached yet
  EXPECT_EQ(channel.Next(), nullptr);
}

}  // namespace
