#ifndef HUBGEN_PLATFORM_PLATFORM_H_
#define HUBGEN_PLATFORM_PLATFORM_H_

#include <cstddef>
#include <cstdio>

// Every call whose form differs between Linux and Windows, each in one form a platform, so that
// the rest of the programs reads the same on both: the start of a run, the specification's
// file, an output file's descriptor and a backward search for a byte. A port to another
// platform is this unit and a toolchain file.

namespace hubgen::platform {

// Readies the process before its first console line:
// - each of standard input, output and error that is closed is opened on the null device, so
//   that no file the run opens later takes its number and receives the console lines;
// - the console is in the platform's text mode (on Windows each "\n" ends a line as CR LF);
// - a write past a file-size limit, or to a pipe whose reader has gone, fails like any write
//   instead of a signal ending the run without a word;
// - a signal that ends the run removes the output file being written (RemoveOnSignal), where
//   the signal has its default action: one ignored or handled already stays so.
void StartRun();

// The program's arguments as UTF-8 texts, the first the program's own name, in `*count` and the
// result: `argv` itself on Linux, where a name is the bytes the system gives; on Windows the
// command line as the system holds it, in UTF-16, so that a name outside the ANSI code page
// reaches the program whole; an argument that is no UTF-16, with a surrogate that has no
// partner, is shown with U+FFFD in its place, and opens no file (OpenToRead fails with ENOENT),
// never the file of the name it is shown with. Null when there is no memory for them.
char** Arguments(int argc, char** argv, int* count);

// Opens the named file to be read as bytes; the name is UTF-8 on every platform. Null, with
// errno set, where it cannot be opened.
std::FILE* OpenToRead(const char* name);
// True where the name is a folder. Linux opens a folder as a stream that fails at its first
// read; Windows opens none, and asks here to tell that case from a missing file.
bool IsFolder(const char* name);

// An output file's descriptor. Texts are written as bytes; where kCrLf holds, the writer makes
// each "\n" the platform's CR LF itself.
#if defined(_WIN32)
inline constexpr bool kCrLf = true;
#else
inline constexpr bool kCrLf = false;
#endif
// Opens `name` in the current folder for writing, creating it where it does not exist and
// saying so in `*created`; an existing file is not cut. It opens without waiting, so that a
// FIFO nobody reads fails at once. -1, with errno set, where it cannot be opened.
int OpenOutput(const char* name, bool* created);
// Makes the writes on `fd` wait as usual; false where that fails.
bool MakeBlocking(int fd);
// Says in `*regular` whether `fd` is a regular file; false where that cannot be told.
bool IsRegularFile(int fd, bool* regular);
// Cuts a regular file to no bytes; false where that fails.
bool Empty(int fd);
// Writes up to `n` bytes; the count written, or -1 with errno set.
long WriteSome(int fd, const char* data, std::size_t n);
// Closes `fd`; 0, or -1 where the close reports an error.
int Close(int fd);
// Removes the file `name` of the current folder, as far as the system lets it.
void Remove(const char* name);
// Names the output file being written, a text that lasts the run, or null once none is: a
// signal that ends the run (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, as
// StartRun sets them up) removes that file before the run ends by it, as a compiler removes
// the output it was writing. Linux only: on Windows it names nothing.
void RemoveOnSignal(const char* name);

// The last `byte` of the `n` bytes from `begin`, or null.
const char* FindLast(const char* begin, std::size_t n, char byte);

}  // namespace hubgen::platform

#endif  // HUBGEN_PLATFORM_PLATFORM_H_
