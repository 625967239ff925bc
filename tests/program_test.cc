// Whole runs of each program: banner, argument check, reading errors and exit status.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "fixtures/largest_spec.h"
#include "testing/capabilities.h"
#include "testing/program_runner.h"
#include "tests/programs.h"

namespace hubgen {
namespace {

class ProgramTest : public ::testing::TestWithParam<Program> {
 protected:
  RunResult Run(const std::vector<std::string>& args) {
    return RunIn(dir_.path(), GetParam().path, args);
  }
  std::string Banner() const { return hubgen::Banner(GetParam().product); }
  bool NoOutputFiles() const {
    for (const std::string& file : GetParam().files) {
      if (Exists(dir_ / file)) return false;
    }
    return true;
  }

  TempDir dir_;
};

TEST_P(ProgramTest, BannerLayoutPutsTheVersionInColumn47) {
  WriteFile(dir_ / "empty.spec", "");
  std::string output = Run({"empty.spec"}).output;
  std::string product_line = output.substr(1, output.find('\n', 1) - 1);
  EXPECT_EQ(product_line.find("Version 1.0"), 46u);
  EXPECT_EQ(product_line.rfind("    Velmoran  (R)  ", 0), 0u);
}

TEST_P(ProgramTest, WrongArgumentCountPrintsUsage) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"a.spec", "b.spec"}}) {
    RunResult result = Run(args);
    EXPECT_EQ(result.output, Banner() + GetParam().usage);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, 1);
  }
  EXPECT_TRUE(NoOutputFiles());
}

TEST_P(ProgramTest, EmptySpecificationSucceeds) {
  WriteFile(dir_ / "empty.spec", "  \n\n");
  RunResult result = Run({"empty.spec"});
  EXPECT_EQ(result.output, Banner() + GetParam().completion);
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);
}

// A run that fails before its first file prints the banner and one line, ends with status 1,
// and writes no file. A directory opens for reading on Linux, and its first read fails; that
// used to be taken as an empty specification and reported as success.
TEST_P(ProgramTest, FailureBeforeTheFilesPrintsOneLine) {
  ASSERT_TRUE(std::filesystem::create_directory(dir_ / "specs"));
  WriteFile(dir_ / "long.spec", "f(" + std::string(997, ' ') + ");");
  const std::pair<std::string, std::string> kCases[] = {
      {"no such.spec", "*** Execution error: Can't open file no such.spec. ***\n"},
      {"specs", "*** Execution error: Can't read file specs. ***\n"},
      {"long.spec", "*** Execution error: (1:1000) Channel spec too long. ***\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.first);
    RunResult result = Run({c.first});
    EXPECT_EQ(result.output, Banner() + c.second);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(NoOutputFiles());
  }
}

TEST_P(ProgramTest, UnreadableFileCannotBeOpened) {
  if (!Has(Capability::kModeBits)) GTEST_SKIP() << "a file's mode bits lock no reader out here";
  WriteFile(dir_ / "locked.spec", "f();");
  ASSERT_TRUE(SetMode(dir_ / "locked.spec", 0));
  RunResult result;
  if (!RunsAsRoot()) {
    result = Run({"locked.spec"});
  } else {
    // Root reads every file: run as nobody instead.
    if (!IsExecutable("/usr/bin/setpriv")) GTEST_SKIP() << "root, and no setpriv";
    ASSERT_TRUE(SetMode(dir_.path(), 0755));
    std::vector<std::string> args = {"--reuid=65534", "--regid=65534", "--clear-groups"};
    for (const std::string& word : EmulatorWords()) args.push_back(word);
    args.push_back(GetParam().path);
    // Whether nobody can start the program at all, here and through the emulator where there
    // is one: not where the build sits in a folder only its owner may enter (mode 0700). The
    // program's usage line says it started.
    RunResult probe = RunIn(dir_.path(), "/usr/bin/setpriv", args);
    if (probe.output.find(GetParam().usage) == std::string::npos) {
      GTEST_SKIP() << "nobody cannot start the program from here (status " << probe.status
                   << "): its folder, or the emulator's, is closed to others";
    }
    args.push_back("locked.spec");
    result = RunIn(dir_.path(), "/usr/bin/setpriv", args);
  }
  EXPECT_EQ(result.output, Banner() + "*** Execution error: Can't open file locked.spec. ***\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(NoOutputFiles());
}

// A line feed in the name used to split the message in two.
TEST_P(ProgramTest, FileNamesInMessagesStayOnOneLine) {
  const std::pair<std::string, std::string> kNames[] = {
      {"no\nsuch.spec", "no\\nsuch.spec"},
      {"a\001b", "a\\x01b"},
      {"\xc3\xa9t\xc3\xa9.spec", "\xc3\xa9t\xc3\xa9.spec"},
  };
  for (const auto& name : kNames) {
    RunResult result = Run({name.first});
    EXPECT_EQ(result.output,
              Banner() + "*** Execution error: Can't open file " + name.second + ". ***\n");
    EXPECT_EQ(result.status, 1);
  }
}

// Over a file-size limit the signal used to end the run without a word, the banner unprinted
// and CHNNLDEF.H cut short.
TEST_P(ProgramTest, FileSizeLimitIsAWriteError) {
  if (!Has(Capability::kFileSizeLimit)) {
    GTEST_SKIP() << "no limit on the size of a file a process writes here";
  }
  std::string spec;
  for (int i = 0; i < 40; ++i) spec += "void c" + std::to_string(i) + "(int a, long b);\n";
  WriteFile(dir_ / "test.spec", spec);
  RunResult result = RunIn(dir_.path(), GetParam().path, {"test.spec"}, 1024);
  EXPECT_EQ(result.output, Banner() + "*** Execution error: Unable to write CHNNLDEF.H.\n");
  EXPECT_EQ(result.status, 1);
}

// A reader that goes away after the first bytes used to end the run by SIGPIPE, without a word
// and with the banner lost.
TEST_P(ProgramTest, ReaderGoneIsAWriteError) {
  if (!Has(Capability::kFifos)) GTEST_SKIP() << "no FIFO that a name opens here";
  WriteFile(dir_ / "largest.spec", LargestSpec());
  ASSERT_TRUE(MakeFifo(dir_ / "CHNNLDEF.H"));
  FifoReader fifo(dir_ / "CHNNLDEF.H");
  ASSERT_TRUE(fifo.IsOpen());
  // Takes the first ten bytes and leaves; the file is far larger than the pipe holds, so the
  // program is still writing then. It gives up once the run has ended without them.
  std::atomic<bool> ran{false};
  std::thread reader([&fifo, &ran] {
    char bytes[10];
    std::size_t got = 0;
    while (got < sizeof bytes && !ran) {
      long n = fifo.Read(bytes + got, sizeof bytes - got);
      if (n > 0) got += static_cast<std::size_t>(n);
      if (n <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    fifo.Close();
  });
  RunResult result = Run({"largest.spec"});
  ran = true;
  reader.join();
  EXPECT_EQ(result.output, Banner() + "*** Execution error: Unable to write CHNNLDEF.H.\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 1);
}

// A reader of an output FIFO that waits before it reads gets every byte: the program's writes
// wait for it, as they do on any file, once the open has found a reader.
TEST_P(ProgramTest, ASlowReaderOfAFifoGetsEveryByte) {
  if (!Has(Capability::kFifos)) GTEST_SKIP() << "no FIFO that a name opens here";
  WriteFile(dir_ / "largest.spec", LargestSpec());
  TempDir clean;
  WriteFile(clean / "largest.spec", LargestSpec());
  ASSERT_EQ(RunIn(clean.path(), GetParam().path, {"largest.spec"}).status, 0);
  const std::string& name = GetParam().files[0];
  ASSERT_TRUE(MakeFifo(dir_ / name));
  FifoReader fifo(dir_ / name);
  ASSERT_TRUE(fifo.IsOpen());
  std::string got;
  std::thread reader([&fifo, &got] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    char block[4096];
    for (long n; (n = fifo.Read(block, sizeof block)) != 0;) {
      if (n > 0) got.append(block, static_cast<std::size_t>(n));
    }
    fifo.Close();
  });
  RunResult result = Run({"largest.spec"});
  reader.join();
  EXPECT_EQ(result.output, Banner() + GetParam().completion);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(got == ReadFile(clean / name)) << got.size() << " bytes reached the reader";
}

// An output that is a symbolic link to a file not there yet: the file is made and written, and
// the link stays.
TEST_P(ProgramTest, ADanglingLinkAsAnOutputMakesItsFile) {
  if (!Has(Capability::kSymlinks)) GTEST_SKIP() << "a symbolic link needs a privilege here";
  const std::string spec = "int f(int a) [3];\nvoid g();\n";
  TempDir clean;
  WriteFile(clean / "good.spec", spec);
  ASSERT_EQ(RunIn(clean.path(), GetParam().path, {"good.spec"}).status, 0);
  WriteFile(dir_ / "good.spec", spec);
  for (const std::string& file : GetParam().files) {
    ASSERT_TRUE(MakeSymlink("made-" + file, dir_ / file));
  }
  RunResult result = Run({"good.spec"});
  EXPECT_EQ(result.output, Banner() + GetParam().completion);
  for (const std::string& file : GetParam().files) {
    EXPECT_TRUE(IsSymlink(dir_ / file)) << file;
    EXPECT_EQ(ReadFile(dir_ / ("made-" + file)), ReadFile(clean / file)) << file;
  }
}

// Where both streams go to one file, as "2>&1" sends them, the error's line comes first and its
// notes after it.
TEST_P(ProgramTest, TheLineComesBeforeItsNotesInOneFile) {
  if (!Has(Capability::kPosixShell))
    GTEST_SKIP() << "the test joins the streams with a POSIX shell";
  WriteFile(dir_ / "bad.spec", "int Level(int a;\nvoid Other(int c);\n");
  std::string command = "exec";
  for (const std::string& word : EmulatorWords()) command += " '" + word + "'";
  command += " \"$0\" bad.spec > both 2>&1";
  RunResult result = RunIn(dir_.path(), "/bin/sh", {"-c", command, GetParam().path});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(ReadFile(dir_ / "both"), Banner() +
                                         "*** Syntax error: (3:0) Unexpected end-of-file. ***\n"
                                         "bad.spec:1:10: note: this '(' is never closed\n");
}

// With its standard streams closed, or without their handles on Windows, a run writes its files
// whole: no file it opens takes a stream's place, and no console line reaches one.
TEST_P(ProgramTest, ClosedStandardStreamsReachNoFile) {
  const std::string spec = "int f(int a) [3];\nvoid g();\n";
  TempDir clean;
  WriteFile(clean / "good.spec", spec);
  ASSERT_EQ(RunIn(clean.path(), GetParam().path, {"good.spec"}).status, 0);
  WriteFile(dir_ / "good.spec", spec);
  RunResult result = RunIn(dir_.path(), GetParam().path, {"good.spec"}, -1, nullptr, true);
  EXPECT_EQ(result.status, 0);
  for (const std::string& file : GetParam().files) {
    EXPECT_EQ(ReadFile(dir_ / file), ReadFile(clean / file)) << file;
  }
}

// A name that is no UTF-16 on Windows, a surrogate without its partner (given here as its own
// three bytes), opens no file: not the one of the name it is shown with, U+FFFD in its place.
// On Linux the same bytes name a file that is not there.
TEST_P(ProgramTest, ANameWithALoneSurrogateOpensNoFile) {
  WriteFile(dir_ /
                "a\xef\xbf\xbd"
                "b.spec",
            "int f(int a);\n");
  RunResult result =
      Run({"a\xed\xa0\x80"
           "b.spec"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find("*** Execution error: Can't open file a"), std::string::npos)
      << result.output;
  EXPECT_TRUE(NoOutputFiles());
}

// Every file of a run over the larger files of an earlier run is exactly that run's own: none
// keeps the end of the old text.
TEST_P(ProgramTest, RunOverLargerFilesLeavesOnlyItsOwn) {
  TempDir clean;
  WriteFile(clean / "small.spec", "int f(int a) [2];\nvoid g();\n");
  ASSERT_EQ(RunIn(clean.path(), GetParam().path, {"small.spec"}).status, 0);
  WriteFile(dir_ / "largest.spec", LargestSpec());
  ASSERT_EQ(Run({"largest.spec"}).status, 0);
  WriteFile(dir_ / "small.spec", "int f(int a) [2];\nvoid g();\n");
  ASSERT_EQ(Run({"small.spec"}).status, 0);
  for (const std::string& file : GetParam().files) {
    EXPECT_EQ(ReadFile(dir_ / file), ReadFile(clean / file)) << file;
  }
}

TEST_P(ProgramTest, FileNameWithABlankIsOneArgument) {
  WriteFile(dir_ / "my channels.spec", "int f(int a);\n");
  RunResult result = Run({"my channels.spec"});
  EXPECT_EQ(result.output, Banner() + GetParam().completion);
  EXPECT_EQ(result.status, 0);
  for (const std::string& file : GetParam().files) EXPECT_TRUE(Exists(dir_ / file)) << file;
}

TEST_P(ProgramTest, SyntaxErrorOrRefusalLeavesEarlierFilesByteIdentical) {
  WriteFile(dir_ / "good.spec", "int f(int a) [3];\nvoid g();\n");
  ASSERT_EQ(Run({"good.spec"}).status, 0);
  std::vector<std::string> before;
  for (const std::string& file : GetParam().files) before.push_back(ReadFile(dir_ / file));

  std::string many;
  for (int i = 0; i < 150; ++i) many += "void c" + std::to_string(i) + "(int a, long b);\n";
  struct BadCase {
    std::string spec;
    std::string line;
    std::string notes;
  };
  const BadCase kBad[] = {
      {many + "int last(int a) [5;\n", "*** Syntax error: (151:19) Expected ]. ***\n", ""},
      {many + "long c7(int a);\nint last(",
       "*** Syntax error: (151:15) c7 is declared twice. ***\n",
       "bad.spec:8:6: note: 'c7' is declared first here\n"},
  };
  for (const BadCase& bad : kBad) {
    WriteFile(dir_ / "bad.spec", bad.spec);
    RunResult result = Run({"bad.spec"});
    EXPECT_EQ(result.output, Banner() + bad.line);
    EXPECT_EQ(result.errors, bad.notes);
    EXPECT_EQ(result.status, 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(ReadFile(dir_ / GetParam().files[i]), before[i]) << GetParam().files[i];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProgramTest, ::testing::ValuesIn(AllPrograms()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace hubgen
