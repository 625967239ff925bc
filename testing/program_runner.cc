#include "testing/program_runner.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace hubgen {
namespace {

// The bounds of every run: a generator takes milliseconds, and writes a few megabytes at most.
// The time limit is the tests' bound for a generator run (tests/bounds.sh).
constexpr auto kTimeLimit = std::chrono::seconds(HUBGEN_RUN_SECONDS);

// The test in which a run hit the time limit: its later runs are not made, so that a generator
// that hangs costs each test one bound, not one a run.
const ::testing::TestInfo* hung_in = nullptr;

// True where this test's earlier run hit the bound; the result then says so.
bool SkippedAfterAHang(const std::string& program, RunResult* result) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test == nullptr || test != hung_in) return false;
  *result = {-1, "", "\nbound hit earlier in this test: " + program + " was not run again\n"};
  return true;
}

// Fails the test where its run hit the time limit, and keeps its later runs from being made.
void NoteTheHang(const std::string& program, RunResult* result) {
  hung_in = ::testing::UnitTest::GetInstance()->current_test_info();
  result->errors += "\nbound hit: " + program + " ran past the time limit of " +
                    std::to_string(HUBGEN_RUN_SECONDS) + " s\n";
  ADD_FAILURE() << program << " ran past the time limit of " << HUBGEN_RUN_SECONDS << " s";
}

#if defined(_WIN32)
// An argument as the C runtime of the child splits its command line: in quotes, with the
// backslashes before a quote doubled and the quote escaped.
std::string Quoted(const std::string& arg) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}

// A UTF-8 text as the system's UTF-16, as a program is given its arguments. A surrogate's own
// three bytes (ED A0 80 to ED BF BF), which UTF-8 has no place for, give that surrogate alone:
// the way a test hands a program a name that is no UTF-16.
std::wstring Wide(const std::string& text) {
  std::wstring wide;
  for (std::size_t i = 0; i < text.size();) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]) & 0x3F; };
    unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + n > text.size()) n = 1;
    unsigned long c = n == 1   ? lead
                      : n == 2 ? (lead & 0x1Fu) << 6 | byte(1)
                      : n == 3 ? (lead & 0x0Fu) << 12 | byte(1) << 6 | byte(2)
                               : (lead & 0x07u) << 18 | byte(1) << 12 | byte(2) << 6 | byte(3);
    if (c >= 0x10000) {
      wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      wide += static_cast<wchar_t>(c);
    }
    i += n;
  }
  return wide;
}

#else
constexpr rlim_t kFileSizeCap = 64 << 20;

// The command a program for another processor runs under, word by word: none where the build
// makes programs for this machine.
#if defined(HUBGEN_EMULATOR)
const std::vector<char*> kEmulator = [] {
  // The words stand in one text, each ';' made the end of the word before it.
  static std::string words = HUBGEN_EMULATOR;
  std::vector<char*> split;
  std::size_t at = 0;
  for (std::size_t end; (end = words.find(';', at)) != std::string::npos; at = end + 1) {
    words[end] = '\0';
    split.push_back(&words[at]);
  }
  split.push_back(&words[at]);
  return split;
}();
#else
const std::vector<char*> kEmulator;
#endif
#endif

}  // namespace

#if defined(_WIN32)
// Windows has no file-size limit to set: the tests that need one are not run there.
RunResult RunIn(const std::string& directory, const std::string& program,
                const std::vector<std::string>& args, long, const char* errorsTo,
                bool closedStreams) {
  RunResult result;
  if (SkippedAfterAHang(program, &result)) return result;
  TempDir capture;
  std::string out_path = capture / "stdout";
  std::string err_path = capture / "stderr";
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  auto create = [&](const std::string& path) {
    return CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE out = create(out_path);
  HANDLE err = create(errorsTo != nullptr ? errorsTo : err_path);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = closedStreams ? INVALID_HANDLE_VALUE : out;
  startup.hStdError = closedStreams ? INVALID_HANDLE_VALUE : err;
  std::string command = Quoted(program);
  for (const std::string& arg : args) command += " " + Quoted(arg);
  std::wstring wide_command = Wide(command);
  PROCESS_INFORMATION process = {};
  BOOL started = CreateProcessW(Wide(program).c_str(), &wide_command[0], nullptr, nullptr, TRUE, 0,
                                nullptr, Wide(directory).c_str(), &startup, &process);
  CloseHandle(out);
  CloseHandle(err);
  result.status = 127;
  bool killed = false;
  if (started) {
    DWORD waited = WaitForSingleObject(
        process.hProcess, static_cast<DWORD>(std::chrono::milliseconds(kTimeLimit).count()));
    if (waited == WAIT_TIMEOUT) {
      TerminateProcess(process.hProcess, 1);
      WaitForSingleObject(process.hProcess, INFINITE);
      killed = true;
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result.status = killed ? -1 : static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  result.output = ReadFile(out_path);
  result.errors = errorsTo != nullptr ? "" : ReadFile(err_path);
  if (killed) NoteTheHang(program, &result);
  return result;
}

#else

RunResult RunIn(const std::string& directory, const std::string& program,
                const std::vector<std::string>& args, long fileSizeLimit, const char* errorsTo,
                bool closedStreams) {
  RunResult result;
  if (SkippedAfterAHang(program, &result)) return result;
  // Both outputs go to files, so a long output never blocks the child on a full pipe.
  TempDir capture;
  std::string out_path = capture / "stdout";
  std::string err_path = capture / "stderr";
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err =
        open(errorsTo != nullptr ? errorsTo : err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || chdir(directory.c_str()) != 0) _exit(127);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    if (closedStreams) {
      close(STDIN_FILENO);
      close(STDOUT_FILENO);
      close(STDERR_FILENO);
    }
    rlim_t size = fileSizeLimit >= 0 ? static_cast<rlim_t>(fileSizeLimit) : kFileSizeCap;
    rlimit limit = {size, size};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    std::vector<char*> argv;
    if (program.rfind(HUBGEN_BIN_DIR "/", 0) == 0) {
      for (char* word : kEmulator) argv.push_back(word);
    }
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  // Waits for the child, looking again after a pause that doubles up to 10 ms, and kills it at
  // the time limit.
  int wait_status = 0;
  bool killed = false;
  auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  for (useconds_t pause = 50; waitpid(child, &wait_status, WNOHANG) == 0;
       pause = pause < 5000 ? pause * 2 : 10000) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &wait_status, 0);
      killed = true;
      break;
    }
    usleep(pause);
  }
  result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  result.output = ReadFile(out_path);
  result.errors = errorsTo != nullptr ? "" : ReadFile(err_path);
  if (killed) NoteTheHang(program, &result);
  return result;
}

#endif

std::vector<std::string> EmulatorWords() {
#if defined(_WIN32)
  return {};
#else
  return std::vector<std::string>(kEmulator.begin(), kEmulator.end());
#endif
}

std::string Banner(const std::string& product) {
  std::string padded = product + std::string(27 - product.size(), ' ');
  return "\n    Velmoran  (R)  " + padded + "Version 1.0\n" +
         "    Copyright (C) The hubgen authors. MIT licence.\n\n";
}

}  // namespace hubgen
