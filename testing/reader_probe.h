#ifndef HUBGEN_TESTING_READER_PROBE_H_
#define HUBGEN_TESTING_READER_PROBE_H_

#include "reader/spec_reader.h"

namespace hubgen {

// The reader's buffer and counters, which tests compare and the parser never reads: the
// reader names this probe its friend.
struct ReaderProbe {
  explicit ReaderProbe(const SpecReader& r) : reader(r) {}
  const char* buffer() const { return reader.buffer_; }
  int fillCount() const { return reader.fillCount_; }
  int position() const { return reader.position_; }
  int tokenLength() const { return reader.tokenLength_; }
  int bracketDepth() const { return reader.bracketDepth_; }
  const SpecReader& reader;
};

}  // namespace hubgen

#endif  // HUBGEN_TESTING_READER_PROBE_H_
