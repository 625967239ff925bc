#include "spec/fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace hubgen {
namespace {

[[noreturn]] void PrintAndExit(const char* line) {
  std::fputs(line, stdout);
  // std::exit flushes standard output and every stream still open.
  std::exit(1);
}

FatalHandler installed_handler = nullptr;

}  // namespace

FatalHandler SetFatalHandler(FatalHandler handler) {
  FatalHandler previous = installed_handler;
  installed_handler = handler;
  return previous;
}

void Fatal(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list sizing;
  va_copy(sizing, args);
  int length = std::vsnprintf(nullptr, 0, format, sizing);
  va_end(sizing);
  std::string line(length > 0 ? length : 0, '\0');
  std::vsnprintf(&line[0], line.size() + 1, format, args);
  va_end(args);
  if (installed_handler != nullptr) installed_handler(line.c_str());
  PrintAndExit(line.c_str());
}

}  // namespace hubgen
