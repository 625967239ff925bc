#ifndef HUBGEN_READER_LIMITS_H_
#define HUBGEN_READER_LIMITS_H_

// The limits of a channel specification.

#include <cstdint>

namespace hubgen {

// One declaration may take at most this many characters of the file, counted from the
// character after the previous declaration's ';'.
constexpr std::int16_t kBufferSize = 1000;
// Declarations in one specification.
constexpr std::int16_t kMaxChannels = 200;
// Argument names in one declaration.
constexpr std::int16_t kMaxArguments = 50;

}  // namespace hubgen

#endif  // HUBGEN_READER_LIMITS_H_
