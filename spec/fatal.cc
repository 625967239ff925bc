#include "spec/fatal.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace hubgen {
namespace {

[[noreturn]] void PrintAndExit(const char* line) {
  std::fputs(line, stdout);
  // std::exit flushes standard output and every stream still open.
  std::exit(1);
}

FatalHandler installed_handler = nullptr;

// Room for the longest line: a command-line argument is at most 128 KiB on Linux, and every
// other text in a line is a declaration's, at most 1000 characters. Static, so that a line
// needs no allocation; one fatal line ends the run, so one buffer serves.
char line_buffer[(128 << 10) + 1024];

[[noreturn]] __attribute__((format(printf, 1, 2))) void Fatal(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(line_buffer, sizeof line_buffer, format, args);
  va_end(args);
  if (installed_handler != nullptr) installed_handler(line_buffer);
  PrintAndExit(line_buffer);
}

// "(L:C)": the one place a position is formatted.
struct Where {
  explicit Where(Position at) { std::snprintf(text, sizeof text, "(%d:%d)", at.line, at.column); }
  char text[32];
};

}  // namespace

FatalHandler SetFatalHandler(FatalHandler handler) {
  FatalHandler previous = installed_handler;
  installed_handler = handler;
  return previous;
}

void ExecutionError(const char* text) { Fatal("*** Execution error: %s ***\n", text); }

void FileError(const char* text, const char* fileName) {
  Fatal("*** Execution error: %s %s. ***\n", text, fileName);
}

void ExecutionErrorAt(Position at, const char* text) {
  Fatal("*** Execution error: %s %s\n", Where(at).text, text);
}

void SyntaxErrorAt(Position at, const char* text) {
  Fatal("*** Syntax error: %s %s. ***\n", Where(at).text, text);
}

void NameErrorAt(Position at, const char* name, const char* text) {
  Fatal("*** Syntax error: %s %s %s. ***\n", Where(at).text, name, text);
}

void OutputFileError(const char* text, const char* fileName) {
  Fatal("*** Execution error: %s %s.\n", text, fileName);
}

void FormatError(const char* text, const char* format) {
  // Row formats are short literals of the writers; a longer one is cut.
  char shown[256];
  std::size_t n = 0;
  for (; *format != '\0' && n + 2 < sizeof shown; ++format) {
    if (*format == '\n') shown[n++] = '\\';
    shown[n++] = *format == '\n' ? 'n' : *format;
  }
  shown[n] = '\0';
  Fatal("*** Execution error: %s %s ***\n", text, shown);
}

void UsageError(const char* usageText) { Fatal("%s", usageText); }

}  // namespace hubgen
