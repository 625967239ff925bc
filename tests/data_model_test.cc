// The platforms' data models, as the default rule works defaults out, held to what each
// platform's compiler predefines.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "rules/default_value.h"

namespace hubgen {
namespace {

// The macros `compiler` predefines for C++, by name; empty where it cannot be run.
std::map<std::string, std::string> Predefined(const std::string& compiler) {
  std::map<std::string, std::string> macros;
  std::string command = "timeout -k 5 60 " + compiler + " -x c++ -dM -E /dev/null 2> /dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return macros;
  char line[512];
  while (fgets(line, sizeof line, pipe.get()) != nullptr) {
    std::istringstream words(line);
    std::string define, name, value;
    words >> define >> name;
    std::getline(words >> std::ws, value);
    macros[name] = value;
  }
  return macros;
}

TEST(DataModelTest, EachPlatformIsAsItsCompilerPredefinesIt) {
  const std::map<std::string, std::string> kCompilers = {
      {"x86-64 Linux", "x86_64-linux-gnu-g++"},
      {"aarch64 Linux", "aarch64-linux-gnu-g++"},
      {"s390x Linux", "s390x-linux-gnu-g++"},
      {"Windows", "x86_64-w64-mingw32-g++"},
  };
  int measured = 0;
  for (int m = 0; m < kDataModelCount; ++m) {
    const DataModel& model = kDataModels[m];
    SCOPED_TRACE(model.platform);
    auto compiler = kCompilers.find(model.platform);
    ASSERT_NE(compiler, kCompilers.end());
    std::map<std::string, std::string> macros = Predefined(compiler->second);
    if (macros.empty()) continue;  // no such compiler here
    ++measured;
    EXPECT_EQ(std::stoi(macros["__SIZEOF_LONG__"]) * 8, model.longBits);
    EXPECT_EQ(macros.count("__CHAR_UNSIGNED__") == 0, model.charSigned);
    EXPECT_EQ(std::stoi(macros["__WCHAR_WIDTH__"]), model.wcharBits);
    EXPECT_EQ(macros.count("__WCHAR_UNSIGNED__") == 0, model.wcharSigned);
    EXPECT_EQ(macros["__SIZEOF_SIZE_T__"], "8");
  }
  if (measured == 0) GTEST_SKIP() << "no compiler of the platforms here";
}

}  // namespace
}  // namespace hubgen
