#ifndef HUBGEN_MESSAGES_THROW_ON_FATAL_H_
#define HUBGEN_MESSAGES_THROW_ON_FATAL_H_

// For tests and fuzzers that see a fatal line in-process instead of the end of the process.

#include <stdexcept>

#include "messages/fatal.h"

namespace hubgen {

// A fatal line, thrown instead of ending the process.
struct FatalLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// While alive, every fatal line is thrown as FatalLine; its notes are dropped.
class ThrowOnFatal {
 public:
  ThrowOnFatal()
      : previous_(SetFatalHandler([](const char* line) {
          ClearNotes();
          throw FatalLine(line);
        })) {}
  ~ThrowOnFatal() { SetFatalHandler(previous_); }
  ThrowOnFatal(const ThrowOnFatal&) = delete;
  ThrowOnFatal& operator=(const ThrowOnFatal&) = delete;

 private:
  FatalHandler previous_;
};

}  // namespace hubgen

#endif  // HUBGEN_MESSAGES_THROW_ON_FATAL_H_
