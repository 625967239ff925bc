#ifndef HUBGEN_SPEC_FATAL_H_
#define HUBGEN_SPEC_FATAL_H_

// Every error of the programs ends the run with one line on standard output.
// That line passes through Fatal, which hands it to the installed handler.

namespace hubgen {

// Receives one finished message line, its "\n" included.
using FatalHandler = void (*)(const char* line);

// Installs the handler for later fatal lines and returns the previous one; nullptr restores the
// default, which prints the line on standard output and exits with status 1.
FatalHandler SetFatalHandler(FatalHandler handler);

// Formats one message line and gives it to the handler. Never returns: when a handler returns,
// the default handler runs after it and ends the process.
[[noreturn]] void Fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace hubgen

#endif  // HUBGEN_SPEC_FATAL_H_
