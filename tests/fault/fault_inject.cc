// Loaded into a generator with LD_PRELOAD, it counts the calls that can fail, and makes one of
// them fail. Only calls made from main on count: a failure inside the dynamic loader or the
// C library's start-up is outside the program.
//
//   HUBGEN_FAULT="alloc N"   the Nth malloc, calloc or realloc returns null (ENOMEM)
//   HUBGEN_FAULT="io N"      the Nth fopen, fread, open, write or close fails: write with
//                            ENOSPC, the others with EIO
//   HUBGEN_FAULT_COUNTS=FILE at exit, "alloc A io I": how many of each the run made
//
// Calls on standard input, output and error do not count: the one message line goes there.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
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
long alloc_calls = 0;
long io_calls = 0;
long fail_alloc_at = 0;
long fail_io_at = 0;
std::FILE* failed_stream = nullptr;  // the stream whose fread failed, for ferror

// The functions this library stands in front of, found before main so that no lookup runs
// while faults are made.
StartMain real_start_main;
std::FILE* (*real_fopen)(const char*, const char*);
size_t (*real_fread)(void*, size_t, size_t, std::FILE*);
int (*real_ferror)(std::FILE*);
int (*real_open)(const char*, int, ...);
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
  Find(&real_write, "write");
  Find(&real_close, "close");
  if (const char* fault = std::getenv("HUBGEN_FAULT")) {
    char kind[8] = "";
    long n = 0;
    if (std::sscanf(fault, "%7s %ld", kind, &n) == 2) {
      if (std::strcmp(kind, "alloc") == 0) fail_alloc_at = n;
      if (std::strcmp(kind, "io") == 0) fail_io_at = n;
    }
  }
}

__attribute__((destructor)) void Report() {
  const char* path = std::getenv("HUBGEN_FAULT_COUNTS");
  if (path == nullptr) return;
  counting = false;
  if (std::FILE* out = real_fopen(path, "w")) {
    std::fprintf(out, "alloc %ld io %ld\n", alloc_calls, io_calls);
    std::fclose(out);
  }
}

bool AllocFails() { return counting && ++alloc_calls == fail_alloc_at; }
bool IoFails() { return counting && ++io_calls == fail_io_at; }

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
  if (AllocFails()) return errno = ENOMEM, nullptr;
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
  if (AllocFails()) return errno = ENOMEM, nullptr;
  return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size) {
  if (AllocFails()) return errno = ENOMEM, nullptr;
  return __libc_realloc(pointer, size);
}

std::FILE* fopen(const char* path, const char* mode) {
  if (IoFails()) return errno = EIO, nullptr;
  return real_fopen(path, mode);
}

size_t fread(void* data, size_t size, size_t count, std::FILE* stream) {
  if (IoFails()) {
    failed_stream = stream;
    errno = EIO;
    return 0;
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
  if (IoFails()) return errno = EIO, -1;
  return real_open(path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
  if (fd > 2 && IoFails()) return errno = ENOSPC, -1;
  return real_write(fd, data, size);
}

int close(int fd) {
  if (fd > 2 && IoFails()) {
    real_close(fd);  // Linux frees the descriptor even when close reports an error
    return errno = EIO, -1;
  }
  return real_close(fd);
}

}  // extern "C"
