// Loaded into a generator with LD_PRELOAD, it counts the calls that can fail, and makes one of
// them fail. Only calls made from main on count: a failure inside the dynamic loader or the
// C library's start-up is outside the program.
//
//   HUBGEN_FAULT="alloc N"   the Nth malloc, calloc or realloc returns null (ENOMEM)
//   HUBGEN_FAULT="io N"      the Nth fopen, fread, open, fcntl, fstat, ftruncate, write or
//                            close fails: write with ENOSPC, the others with EIO
//   HUBGEN_FAULT="signal N S" the Nth of those calls is made after the process raised signal S
//                            (a number): a run stopped while it works
//   HUBGEN_FAULT="readerror N" the Nth of those calls, an fread, reads what it can and then
//                            fails as a read that breaks off after some bytes does
//   HUBGEN_FAULT_ERRNO=E     the failing call sets errno E instead (a number)
//   HUBGEN_SHORT_WRITES=SEED every write, the console's included, writes only some of its bytes,
//                            from one up, as many as a generator of that seed draws
//   HUBGEN_FAULT_LOG=FILE    one line a counted call, written as the call is made:
//                            "alloc N SITE" or "io N SITE CALL PATH", where SITE tells the code
//                            that made the call from any other and PATH is the file it works
//                            on ("-" where there is none)
//
// Calls on standard input, output and error do not count: the one message line goes there.

// This library defines fread itself, which the C library's fortified headers define inline.
#undef _FORTIFY_SOURCE

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unwind.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
}

namespace {

using MainFunction = int (*)(int, char**, char**);
using StartMain = int (*)(MainFunction, int, char**, void (*)(), void (*)(), void (*)(), void*);

bool counting = false;  // from main on
bool inside = false;    // in the library's own bookkeeping, whose calls do not count
long alloc_calls = 0;
long io_calls = 0;
long fail_alloc_at = 0;
long fail_io_at = 0;
long signal_io_at = 0;
long read_error_at = 0;
unsigned long short_writes = 0;  // the state of the draws, 0 for whole writes
int signal_number = 0;
int fail_errno = 0;
int log_fd = -1;
std::FILE* failed_stream = nullptr;  // the stream whose fread failed, for ferror

// The functions this library stands in front of, found before main so that no lookup runs
// while faults are made.
StartMain real_start_main;
std::FILE* (*real_fopen)(const char*, const char*);
size_t (*real_fread)(void*, size_t, size_t, std::FILE*);
int (*real_ferror)(std::FILE*);
int (*real_open)(const char*, int, ...);
int (*real_fcntl)(int, int, ...);
int (*real_fstat)(int, struct stat*);
int (*real_ftruncate)(int, off_t);
ssize_t (*real_write)(int, const void*, size_t);
int (*real_close)(int);
MainFunction program_main;

template <typename F>
void Find(F* function, const char* name) {
  *function = reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void Setup() {
  Find(&real_start_main, "__libc_start_main");
  Find(&real_fopen, "fopen");
  Find(&real_fread, "fread");
  Find(&real_ferror, "ferror");
  Find(&real_open, "open");
  Find(&real_fcntl, "fcntl");
  Find(&real_fstat, "fstat");
  Find(&real_ftruncate, "ftruncate");
  Find(&real_write, "write");
  Find(&real_close, "close");
  if (const char* fault = std::getenv("HUBGEN_FAULT")) {
    char kind[16] = "";
    long n = 0;
    int signal = 0;
    if (std::sscanf(fault, "%15s %ld %d", kind, &n, &signal) >= 2) {
      if (std::strcmp(kind, "alloc") == 0) fail_alloc_at = n;
      if (std::strcmp(kind, "io") == 0) fail_io_at = n;
      if (std::strcmp(kind, "signal") == 0) signal_io_at = n, signal_number = signal;
      if (std::strcmp(kind, "readerror") == 0) read_error_at = n;
    }
  }
  if (const char* e = std::getenv("HUBGEN_FAULT_ERRNO")) fail_errno = std::atoi(e);
  if (const char* seed = std::getenv("HUBGEN_SHORT_WRITES"))
    short_writes = std::strtoul(seed, nullptr, 10) | 1;
  if (const char* path = std::getenv("HUBGEN_FAULT_LOG")) {
    log_fd = real_open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
}

// The call site: the return addresses of the innermost frames, folded into one number, so
// that the same code reached by the same calls gives the same site each time round a loop.
struct Site {
  std::uint64_t hash = 1469598103934665603u;
  int frames = 0;
};

_Unwind_Reason_Code AddFrame(_Unwind_Context* context, void* data) {
  Site* site = static_cast<Site*>(data);
  site->hash = (site->hash ^ _Unwind_GetIP(context)) * 1099511628211u;
  return ++site->frames < 12 ? _URC_NO_REASON : _URC_END_OF_STACK;
}

// Writes one line of the log; `fd` is the descriptor the call works on, or -1.
void Log(const char* kind, long n, const char* call, int fd, const char* path) {
  if (log_fd < 0) return;
  inside = true;
  Site site;
  _Unwind_Backtrace(AddFrame, &site);
  char target[4096] = "-";
  if (fd >= 0) {
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t got = readlink(link, target, sizeof target - 1);
    target[got > 0 ? got : 0] = '\0';
  } else if (path != nullptr) {
    std::snprintf(target, sizeof target, "%s", path);
  }
  char line[4200];
  int length = call == nullptr
                   ? std::snprintf(line, sizeof line, "%s %ld %llx\n", kind, n,
                                   static_cast<unsigned long long>(site.hash))
                   : std::snprintf(line, sizeof line, "%s %ld %llx %s %s\n", kind, n,
                                   static_cast<unsigned long long>(site.hash), call, target);
  if (length > 0) real_write(log_fd, line, static_cast<size_t>(length));
  inside = false;
}

bool AllocFails() {
  if (!counting || inside) return false;
  Log("alloc", ++alloc_calls, nullptr, -1, nullptr);
  return alloc_calls == fail_alloc_at;
}

bool IoFails(const char* call, int fd, const char* path) {
  if (!counting || inside) return false;
  Log("io", ++io_calls, call, fd, path);
  if (io_calls == signal_io_at) raise(signal_number);
  return io_calls == fail_io_at;
}

int Fail(int error) { return errno = fail_errno != 0 ? fail_errno : error; }

int CountingMain(int argc, char** argv, char** envp) {
  counting = true;
  return program_main(argc, argv, envp);
}

}  // namespace

extern "C" {

int __libc_start_main(MainFunction main, int argc, char** argv, void (*init)(), void (*fini)(),
                      void (*rtld_fini)(), void* stack_end) {
  program_main = main;
  return real_start_main(CountingMain, argc, argv, init, fini, rtld_fini, stack_end);
}

void* malloc(size_t size) {
  if (AllocFails()) return Fail(ENOMEM), nullptr;
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
  if (AllocFails()) return Fail(ENOMEM), nullptr;
  return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size) {
  if (AllocFails()) return Fail(ENOMEM), nullptr;
  return __libc_realloc(pointer, size);
}

std::FILE* fopen(const char* path, const char* mode) {
  if (IoFails("fopen", -1, path)) return Fail(EIO), nullptr;
  return real_fopen(path, mode);
}

size_t fread(void* data, size_t size, size_t count, std::FILE* stream) {
  if (IoFails("fread", fileno(stream), nullptr)) {
    failed_stream = stream;
    Fail(EIO);
    return 0;
  }
  if (counting && !inside && io_calls == read_error_at) {
    // What a read that breaks off returns: the bytes before the break, and the stream's error.
    size_t got = real_fread(data, size, count, stream);
    failed_stream = stream;
    Fail(EIO);
    return got < count ? got : count - 1;
  }
  return real_fread(data, size, count, stream);
}

int ferror(std::FILE* stream) { return stream == failed_stream || real_ferror(stream); }

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & O_CREAT) {
    std::va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  if (IoFails("open", -1, path)) return Fail(EIO), -1;
  return real_open(path, flags, mode);
}

// The calls that check and empty an output file after its open; fcntl's third argument is an
// int or a pointer, and passing it on as a long keeps either.
int fcntl(int fd, int command, ...) {
  std::va_list args;
  va_start(args, command);
  long argument = va_arg(args, long);
  va_end(args);
  if (fd > 2 && fd != log_fd && IoFails("fcntl", fd, nullptr)) return Fail(EIO), -1;
  return real_fcntl(fd, command, argument);
}

int fstat(int fd, struct stat* status) {
  if (fd > 2 && fd != log_fd && IoFails("fstat", fd, nullptr)) return Fail(EIO), -1;
  return real_fstat(fd, status);
}

int ftruncate(int fd, off_t length) {
  if (fd > 2 && fd != log_fd && IoFails("ftruncate", fd, nullptr)) return Fail(EIO), -1;
  return real_ftruncate(fd, length);
}

ssize_t write(int fd, const void* data, size_t size) {
  if (fd > 2 && fd != log_fd && IoFails("write", fd, nullptr)) return Fail(ENOSPC), -1;
  if (short_writes != 0 && fd != log_fd && size > 1) {
    short_writes = short_writes * 6364136223846793005u + 1442695040888963407u;
    size = 1 + (short_writes >> 33) % size;
  }
  return real_write(fd, data, size);
}

int close(int fd) {
  if (fd > 2 && fd != log_fd && IoFails("close", fd, nullptr)) {
    real_close(fd);  // Linux frees the descriptor even when close reports an error
    return Fail(EIO), -1;
  }
  return real_close(fd);
}

}  // extern "C"
