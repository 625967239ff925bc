#ifndef HUBGEN_TESTS_READER_TRACE_H_
#define HUBGEN_TESTS_READER_TRACE_H_

// The reader and the plain reference run side by side over one input, operation by operation:
// the differential test and its fuzz target hold the reader to the reference with it.

#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "spec/spec_reader.h"
#include "spec/test_support.h"
#include "tests/reference_reader.h"

namespace hubgen {

// What a trace shows of a reader besides its results.
struct ReaderState {
  const char* buffer;
  int fillCount, position, tokenLength, bracketDepth;
  Position at;
};

inline ReaderState StateOf(const SpecReader& reader) {
  SpecReaderProbe probe(reader);
  return {probe.buffer(),      probe.fillCount(),    probe.position(),
          probe.tokenLength(), probe.bracketDepth(), reader.Here()};
}
inline ReaderState StateOf(const ReferenceReader& reader) {
  return {reader.buffer,
          reader.fillCount,
          reader.position,
          reader.tokenLength,
          reader.bracketDepth,
          {static_cast<std::int32_t>(reader.line), static_cast<std::int32_t>(reader.column)}};
}

// What one operation returned, and the counters after it.
struct Step {
  const char* op = "";
  long offset = -1;  // of the result in the buffer; -1 for the end of input
  int length = -1;
  ReaderState state = {};
  std::string message;  // the line the operation ended the input with, if any
};

// After a message only the message counts: the counters of an ended reading are nobody's.
inline bool SameStep(const Step& a, const Step& b) {
  if (!a.message.empty() || !b.message.empty()) return a.message == b.message;
  const ReaderState& x = a.state;
  const ReaderState& y = b.state;
  // At the end of input no length is handed out.
  return a.offset == b.offset && (a.offset < 0 || a.length == b.length) &&
         x.fillCount == y.fillCount && x.position == y.position && x.tokenLength == y.tokenLength &&
         x.bracketDepth == y.bracketDepth && x.at.line == y.at.line && x.at.column == y.at.column &&
         (a.offset < 0 || a.length <= 0 ||
          std::memcmp(x.buffer + a.offset, y.buffer + b.offset, a.length) == 0);
}

inline std::string Show(const Step& step) {
  std::ostringstream line;
  const ReaderState& state = step.state;
  line << step.op << " ";
  if (!step.message.empty()) return line.str() + "ended: " + step.message;
  if (step.offset < 0) {
    line << "end";
  } else {
    line << step.offset << "+" << step.length << " '"
         << std::string(state.buffer + step.offset, step.length > 0 ? step.length : 0) << "'";
  }
  line << " fill " << state.fillCount << " pos " << state.position << " len " << state.tokenLength
       << " depth " << state.bracketDepth << " at " << state.at.line << ":" << state.at.column;
  return line.str();
}

// The reference's NextListToken: NextToken until a token a parameter list stops at.
inline const char* NextListToken(ReferenceReader& reader, int* length) {
  for (;;) {
    const char* token = reader.NextToken(length);
    if (token == nullptr || (*token != 0 && std::strchr(",)=<>&", *token) != nullptr)) return token;
  }
}
inline const char* NextListToken(SpecReader& reader, std::int16_t* length) {
  return reader.NextListToken(length);
}

// The operations, chosen by `pick` (0 to 11): mostly tokens, some list tokens and numbers, a few
// names.
constexpr int kPicks = 12;
inline bool IsTokenPick(int pick) { return pick < 7; }

template <typename Length, typename Reader, typename Error>
Step Apply(Reader& reader, int pick) {
  Step step;
  step.op = IsTokenPick(pick) ? "token" : pick < 9 ? "list token" : pick < 11 ? "number" : "name";
  Length length = -1;
  const char* result = nullptr;
  try {
    if (IsTokenPick(pick)) {
      result = reader.NextToken(&length);
    } else if (pick < 9) {
      result = NextListToken(reader, &length);
    } else if (pick < 11) {
      result = reader.NextNumber(&length);
    } else {
      result = reader.NameBefore(&length);
    }
  } catch (const Error& line) {
    step.message = line.what();
  }
  step.state = StateOf(reader);
  if (result != nullptr) step.offset = result - step.state.buffer;
  step.length = length;
  return step;
}

// Runs the reader and the plain reference side by side over `input`, the same operations for
// both as `seed` chooses them, and compares them after every operation and at the end of every
// declaration. Returns "" when they agree to the end, otherwise the first step that differs.
inline std::string FirstDifference(const std::string& input, std::uint32_t seed) {
  ThrowOnFatal throw_on_fatal;
  SpecReader real;
  real.OpenStream(StreamOf(input), "test.spec");
  ReferenceReader reference(input);
  std::mt19937 choose(seed);
  auto differ = [](long step, const std::string& a, const std::string& b) {
    return "step " + std::to_string(step) + ":\n  reader:    " + a + "\n  reference: " + b;
  };
  for (long step = 0;;) {
    real.Reset();
    reference.Reset();
    for (int k = 0;; ++k, ++step) {
      int pick = static_cast<int>(choose() % kPicks);
      Step a = Apply<std::int16_t, SpecReader, FatalLine>(real, pick);
      Step b = Apply<int, ReferenceReader, ReferenceError>(reference, pick);
      if (!SameStep(a, b)) return differ(step, Show(a), Show(b));
      if (!a.message.empty() || a.offset < 0) return "";
      if (IsTokenPick(pick) && a.state.buffer[a.offset] == ';') break;
      if (k > 2000) break;
    }
    ReaderState x = StateOf(real);
    ReaderState y = StateOf(reference);
    if (std::memcmp(x.buffer, y.buffer, x.fillCount) != 0) {
      return differ(step, "text '" + std::string(x.buffer, x.fillCount) + "'",
                    "text '" + std::string(y.buffer, y.fillCount) + "'");
    }
  }
}

}  // namespace hubgen

#endif  // HUBGEN_TESTS_READER_TRACE_H_
