// Each hub's description, which the declaration rules read, against what its writers write:
// every name it gives is one the hub's files declare or use.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fixtures/all_profiles.h"
#include "testing/program_runner.h"
#include "tests/programs.h"

namespace hubgen {
namespace {

// Finds `word` even inside a longer name, so callers add a blank or ';' where the name must end.
// An empty word is found in any text, hence the separate tests for empty names below.
bool Holds(const std::string& text, std::string_view word) {
  return text.find(std::string(word)) != std::string::npos;
}

TEST(HubDescriptionTest, EachNameStandsInTheFilesItsWritersWrite) {
  for (const Program& program : AllPrograms()) {
    const HubDescription& hub = *program.profile->hub;
    SCOPED_TRACE(program.name);
    TempDir dir;
    // One channel with one argument is enough: the names checked below are built around "Xyz", and
    // the call is looked for with "a".
    WriteFile(dir / "input.spec", "int Xyz(int a);\n");
    ASSERT_EQ(RunIn(dir.path(), program.path, {"input.spec"}).status, 0);
    std::string channelDefs = ReadFile(dir / program.files[0]);
    std::string source = ReadFile(dir / program.files[1]);
    std::string header = ReadFile(dir / program.files[2]);

    // rfind with position 0 can match only at the start of the text, so the guard must be the very
    // first line.
    EXPECT_EQ(channelDefs.rfind("#ifndef " + std::string(kChannelDefsGuard) + "\n", 0), 0u);
    // A name may stand in any of the three files joined here; the channel definitions do not
    // count.
    for (std::string_view name : kEveryHubNames) {
      EXPECT_TRUE(Holds(header + source + ReadFile(dir / program.files[3]), name)) << name;
    }

    EXPECT_EQ(header.rfind("#ifndef " + std::string(hub.includeGuard) + "\n", 0), 0u);
    EXPECT_TRUE(Holds(header, "class " + std::string(hub.className) + " "));
    EXPECT_TRUE(Holds(header, hub.objectName));
    EXPECT_TRUE(Holds(source, std::string(hub.className) + " " + std::string(hub.objectName)));
    for (std::string_view name : hub.otherNames) {
      EXPECT_TRUE(name.empty() || Holds(header, name)) << name;
    }
    for (const MemberName& member : hub.members) {
      if (member.prefix.empty()) continue;
      std::string name = std::string(member.prefix) + "Xyz" + std::string(member.suffix);
      // With prefix "Do" and suffix "Op", "DoXyzOp " or "DoXyzOp;" passes, but "DoXyzOps" does
      // not.
      EXPECT_TRUE(Holds(header, name + " ") || Holds(header, name + ";")) << name;
    }
    EXPECT_TRUE(Holds(
        source, std::string(hub.members[0].prefix) + "Xyz" + std::string(hub.members[0].suffix)));
    for (std::string_view local : hub.locals) {
      // A local counts only where it is declared as a pointer, such as " *p ".
      EXPECT_TRUE(local.empty() || Holds(source, " *" + std::string(local) + " ")) << local;
    }
    // A hub that passes arguments on calls with them by name.
    EXPECT_EQ(Holds(source, "Xyz(a)"), hub.passesArguments);
  }
}

}  // namespace
}  // namespace hubgen
