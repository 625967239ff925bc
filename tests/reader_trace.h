#ifndef HUBGEN_TESTS_READER_TRACE_H_
#define HUBGEN_TESTS_READER_TRACE_H_

// What a reader does with one input, operation by operation, as lines of text: the differential
// test and its fuzz target hold the reader to the plain reference with it.

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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

// One line per operation: what it returned and the counters after it; the last line is the
// message the input ended with, if any. Operations are chosen by `seed`, the same for both.
template <typename Reader, typename Length, typename Run>
std::vector<std::string> Trace(Reader& reader, std::uint32_t seed, Run run_guarded) {
  std::vector<std::string> lines;
  std::mt19937 choose(seed);
  run_guarded([&] {
    for (;;) {
      reader.Reset();
      for (int step = 0;; ++step) {
        int pick = choose() % 10;
        Length length = -1;
        const char* result = nullptr;
        const char* op = pick < 7 ? "token" : pick < 9 ? "number" : "name";
        if (pick < 7) {
          result = reader.NextToken(&length);
        } else if (pick < 9) {
          result = reader.NextNumber(&length);
        } else {
          result = reader.NameBefore(&length);
        }
        std::ostringstream line;
        line << op << " ";
        if (result == nullptr) {
          line << "end";
        } else {
          line << (result - StateOf(reader).buffer) << "+" << length << " '"
               << std::string(result, length > 0 ? length : 0) << "'";
        }
        ReaderState state = StateOf(reader);
        line << " fill " << state.fillCount << " pos " << state.position << " len "
             << state.tokenLength << " depth " << state.bracketDepth << " at " << state.at.line
             << ":" << state.at.column;
        lines.push_back(line.str());
        if (result == nullptr) return;
        if (pick < 7 && *result == ';') break;
        if (step > 2000) break;
      }
      ReaderState state = StateOf(reader);
      lines.push_back("text '" + std::string(state.buffer, state.fillCount) + "'");
    }
  });
  return lines;
}

inline std::vector<std::string> RealTrace(const std::string& input, std::uint32_t seed) {
  ThrowOnFatal throw_on_fatal;
  SpecReader reader;
  reader.OpenStream(StreamOf(input), "test.spec");
  std::vector<std::string> lines;
  std::string message;
  lines = Trace<SpecReader, std::int16_t>(reader, seed, [&](auto body) {
    try {
      body();
    } catch (const FatalLine& line) {
      message = line.what();
    }
  });
  lines.push_back(message);
  return lines;
}

inline std::vector<std::string> ReferenceTrace(const std::string& input, std::uint32_t seed) {
  ReferenceReader reader(input);
  std::string message;
  std::vector<std::string> lines = Trace<ReferenceReader, int>(reader, seed, [&](auto body) {
    try {
      body();
    } catch (const ReferenceError& line) {
      message = line.what();
    }
  });
  lines.push_back(message);
  return lines;
}

// The index of the first line in which the two traces differ, or -1 when they are the same.
inline long FirstDifference(const std::vector<std::string>& real,
                            const std::vector<std::string>& reference) {
  std::size_t n = std::min(real.size(), reference.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (real[i] != reference[i]) return static_cast<long>(i);
  }
  return real.size() == reference.size() ? -1 : static_cast<long>(n);
}

// The lines of both traces at step `i`, for a report of the first difference.
inline std::string DescribeStep(long i, const std::vector<std::string>& real,
                                const std::vector<std::string>& reference) {
  auto at = [&](const std::vector<std::string>& trace) {
    return static_cast<std::size_t>(i) < trace.size() ? trace[i] : std::string("(no more steps)");
  };
  return "step " + std::to_string(i) + ":\n  reader:    " + at(real) +
         "\n  reference: " + at(reference);
}

}  // namespace hubgen

#endif  // HUBGEN_TESTS_READER_TRACE_H_
