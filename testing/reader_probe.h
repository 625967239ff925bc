#ifndef HUBGEN_TESTING_READER_PROBE_H_
#define HUBGEN_TESTING_READER_PROBE_H_

namespace hubgen {

// The reader's buffer and counters, which tests compare and the parser never reads: the
// reader names this template its friend. A template, so that this room needs nothing of the
// reader's.
template <typename Reader>
struct ReaderProbe {
  explicit ReaderProbe(const Reader& r) : reader(r) {}
  const char* buffer() const { return reader.buffer_; }
  int fillCount() const { return reader.fillCount_; }
  int position() const { return reader.position_; }
  int tokenLength() const { return reader.tokenLength_; }
  int bracketDepth() const { return reader.bracketDepth_; }
  const Reader& reader;
};

}  // namespace hubgen

#endif  // HUBGEN_TESTING_READER_PROBE_H_
