#ifndef HUBGEN_TESTING_THROW_ON_FATAL_H_
#define HUBGEN_TESTING_THROW_ON_FATAL_H_

// For tests and fuzzers that see a fatal line in-process instead of the end of the process.

#include <stdexcept>
#include <string>

#include "messages/fatal.h"

namespace hubgen {

// A fatal line, thrown instead of ending the process, with its notes' lines as standard error
// would show them.
struct FatalLine : std::runtime_error {
  FatalLine(const char* line, const Notes& given) : std::runtime_error(line) {
    for (int i = 0; i < given.count; ++i) notes += NoteLine(given.items[i]);
  }
  std::string notes;
};

// While alive, every fatal line is thrown as FatalLine.
class ThrowOnFatal {
 public:
  ThrowOnFatal()
      : previous_(SetFatalHandler(
            [](const char* line, const Notes& notes) { throw FatalLine(line, notes); })) {}
  ~ThrowOnFatal() { SetFatalHandler(previous_); }
  ThrowOnFatal(const ThrowOnFatal&) = delete;
  ThrowOnFatal& operator=(const ThrowOnFatal&) = delete;

 private:
  FatalHandler previous_;
};

}  // namespace hubgen

#endif  // HUBGEN_TESTING_THROW_ON_FATAL_H_
