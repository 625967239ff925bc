#include "platform/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace hubgen::platform {

#if defined(_WIN32)
namespace {

// A UTF-8 text as UTF-16, on the heap; null when there is no memory for it (errno ENOMEM) or
// the text is no UTF-8 (EINVAL).
wchar_t* Widened(const char* text) {
  int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (size <= 0) {
    errno = EINVAL;
    return nullptr;
  }
  auto* wide = static_cast<wchar_t*>(std::malloc(sizeof(wchar_t) * static_cast<unsigned>(size)));
  if (wide == nullptr) {
    errno = ENOMEM;
    return nullptr;
  }
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide, size);
  return wide;
}

// A UTF-16 text as UTF-8, on the heap; null when there is no memory for it. A text that is no
// UTF-16, with a surrogate that has no partner, is shown with U+FFFD in its place, and
// `*valid` says so.
char* Narrowed(const wchar_t* wide, bool* valid) {
  int size =
      ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, nullptr, 0, nullptr, nullptr);
  *valid = size > 0;
  if (size <= 0) size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return nullptr;
  auto* text = static_cast<char*>(std::malloc(static_cast<unsigned>(size)));
  if (text != nullptr) ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, size, nullptr, nullptr);
  return text;
}

// The arguments that are no UTF-16: each names no file, rather than the file of the name it is
// shown with. Only the program's one argument is ever opened; room for a few more.
const char* nameless[8];
int namelessCount = 0;

bool IsNameless(const char* name) {
  for (int i = 0; i < namelessCount; ++i) {
    if (nameless[i] == name) return true;
  }
  return false;
}

}  // namespace

void StartRun() {
  for (int fd = 0; fd <= 2; ++fd) {
    // -1 for a descriptor that is not open, -2 for one the C library keeps for a stream that
    // the process was started without.
    intptr_t handle = ::_get_osfhandle(fd);
    if (handle != -1 && handle != -2) continue;
    int null = ::_open("NUL", fd == 0 ? _O_RDONLY : _O_WRONLY);
    if (null >= 0 && null != fd) {
      ::_dup2(null, fd);
      ::_close(null);
    }
  }
  // The console lines in text mode, chosen here rather than left to the C library's default.
  ::_setmode(_fileno(stdout), _O_TEXT);
  ::_setmode(_fileno(stderr), _O_TEXT);
  // Windows has neither a file-size signal nor SIGPIPE: such a write fails as it is.
}

char** Arguments(int, char**, int* count) {
  int n = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &n);
  if (wide == nullptr) return nullptr;
  auto* arguments =
      static_cast<char**>(std::malloc(sizeof(char*) * (static_cast<unsigned>(n) + 1)));
  for (int i = 0; arguments != nullptr && i < n; ++i) {
    bool valid = true;
    arguments[i] = Narrowed(wide[i], &valid);
    if (arguments[i] == nullptr) arguments = nullptr;  // the run ends: nothing to free
    if (arguments != nullptr && !valid && namelessCount < 8)
      nameless[namelessCount++] = arguments[i];
  }
  ::LocalFree(wide);
  if (arguments == nullptr) return nullptr;
  arguments[n] = nullptr;
  *count = n;
  return arguments;
}

std::FILE* OpenToRead(const char* name) {
  if (IsNameless(name)) {
    errno = ENOENT;
    return nullptr;
  }
  wchar_t* wide = Widened(name);
  if (wide == nullptr) return nullptr;
  std::FILE* stream = ::_wfopen(wide, L"rb");
  int error = errno;
  std::free(wide);
  errno = error;
  return stream;
}

bool IsFolder(const char* name) {
  if (IsNameless(name)) return false;
  wchar_t* wide = Widened(name);
  if (wide == nullptr) return false;
  struct _stat64 status;
  bool folder = ::_wstat64(wide, &status) == 0 && (status.st_mode & _S_IFDIR) != 0;
  std::free(wide);
  return folder;
}

// Windows opens nothing without blocking; the names are the programs' own, in ASCII.
int OpenOutput(const char* name, bool* created) {
  constexpr int kFlags = _O_WRONLY | _O_BINARY | _O_NOINHERIT;
  int fd = ::_open(name, kFlags | _O_CREAT | _O_EXCL, _S_IREAD | _S_IWRITE);
  *created = fd >= 0;
  if (fd < 0 && errno == EEXIST) fd = ::_open(name, kFlags);
  return fd;
}
bool MakeBlocking(int) { return true; }
bool IsRegularFile(int fd, bool* regular) {
  struct _stat64 status;
  if (::_fstat64(fd, &status) != 0) return false;
  *regular = (status.st_mode & _S_IFMT) == _S_IFREG;
  return true;
}
bool Empty(int fd) { return ::_chsize_s(fd, 0) == 0; }
long WriteSome(int fd, const char* data, std::size_t n) {
  return ::_write(fd, data, static_cast<unsigned>(n > INT_MAX ? INT_MAX : n));
}
int Close(int fd) { return ::_close(fd); }
void Remove(const char* name) { ::_unlink(name); }
// Windows ends a console program on Ctrl-C in a thread of its own, while the file is open,
// which Windows does not let anyone remove: the file stays as far as it was written.
void RemoveOnSignal(const char*) {}

#else
namespace {

// The output file being written, where one is: what a signal that ends the run removes.
std::atomic<const char*> being_written{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free, "a signal handler reads it");

// The signals whose default ends the process, which a user or a build tool sends to stop a
// run; SIGPIPE and SIGXFSZ are ignored, and become write errors.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};

// Removes the file being written and ends the run by the same signal: the handler is reset, so
// the signal raised again, once this returns, takes its default action. unlink and raise are
// safe in a handler.
void RemoveAndEnd(int signal) {
  int error = errno;
  if (const char* name = being_written.load()) ::unlink(name);
  ::raise(signal);
  errno = error;
}

}  // namespace

void StartRun() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number, which is this one.
    int null = ::open("/dev/null", O_RDWR);
    if (null >= 0 && null != fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  // A signal that ends the run removes the output file being written first, and then ends it
  // as the signal would have. One that the run was started to ignore stays ignored, and one
  // that a handler of the process's own already takes (a fuzzer's alarm, say) stays its.
  for (int signal : kEndingSignals) {
    struct sigaction action = {};
    if (::sigaction(signal, nullptr, &action) != 0 || action.sa_handler != SIG_DFL) continue;
    action = {};
    action.sa_handler = RemoveAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
  }
}

char** Arguments(int argc, char** argv, int* count) {
  *count = argc;
  return argv;
}

std::FILE* OpenToRead(const char* name) { return std::fopen(name, "rb"); }

// Linux opens a folder; its first read fails, and says so.
bool IsFolder(const char*) { return false; }

int OpenOutput(const char* name, bool* created) {
  constexpr int kFlags = O_WRONLY | O_CLOEXEC | O_NONBLOCK;
  int fd = ::open(name, kFlags | O_CREAT | O_EXCL, 0666);
  *created = fd >= 0;
  if (fd < 0 && errno == EEXIST) fd = ::open(name, kFlags);
  // A symbolic link whose file is missing: that file is made, and the link stays.
  if (fd < 0 && errno == ENOENT) fd = ::open(name, kFlags | O_CREAT, 0666);
  return fd;
}
bool MakeBlocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}
bool IsRegularFile(int fd, bool* regular) {
  struct stat status;
  if (::fstat(fd, &status) != 0) return false;
  *regular = S_ISREG(status.st_mode);
  return true;
}
bool Empty(int fd) { return ::ftruncate(fd, 0) == 0; }
long WriteSome(int fd, const char* data, std::size_t n) { return ::write(fd, data, n); }
int Close(int fd) { return ::close(fd); }
void Remove(const char* name) { ::unlink(name); }
void RemoveOnSignal(const char* name) { being_written.store(name); }

#endif

const char* FindLast(const char* begin, std::size_t n, char byte) {
#if defined(__GLIBC__)
  // GNU's search from the end.
  return static_cast<const char*>(::memrchr(begin, byte, n));
#else
  for (const char* p = begin + n; p != begin;) {
    if (*--p == byte) return p;
  }
  return nullptr;
#endif
}

}  // namespace hubgen::platform
