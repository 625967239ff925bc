#ifndef HUBGEN_SPEC_SPEC_READER_H_
#define HUBGEN_SPEC_SPEC_READER_H_

#include <cstdint>
#include <cstdio>

#include "spec/char_class.h"
#include "spec/fatal.h"

namespace hubgen {

// One declaration may take at most this many characters of the file, counted from the
// character after the previous declaration's ';'.
constexpr std::int16_t kBufferSize = 1000;

// The tokenizer over a channel specification file. It keeps the text of the declaration being
// read in `buffer`; every token it hands out is a pointer into that buffer plus a length, valid
// until the next Reset. `line` and `column` describe the newest character read into `buffer`.
//
// The file is taken in blocks into a block buffer of the reader's own, where CR LF is
// folded to LF and the first Ctrl-Z ends the input; a character counts as read, for `buffer`,
// the limit and the position, only when a token operation needs it, exactly as if the file were
// read one character at a time.
struct SpecReader {
  SpecReader() = default;
  SpecReader(const SpecReader&) = delete;
  SpecReader& operator=(const SpecReader&) = delete;
  ~SpecReader();

  // Opens the named file for reading; fatal when it cannot be opened, or when there is no
  // memory for the stream.
  void Open(const char* fileName);
  // Reads from a stream the caller opened (a test or fuzz harness), closing any earlier one;
  // the reader closes it in turn.
  void OpenStream(std::FILE* stream, const char* fileName);

  // Empties the buffer for the next declaration; keeps `line` and `column`.
  void Reset();

  // Returns the next token, stepping over blanks and nested groups; null at end of input.
  const char* NextToken(std::int16_t* length);

  // Returns the run of digits after the blanks; length 0 and the character found there when it
  // is no digit. Null at end of input.
  const char* NextNumber(std::int16_t* length);

  // Returns the identifier characters that end at the last non-blank character before the
  // current token; never null, length 0 when there are none. Reads nothing.
  const char* NameBefore(std::int16_t* length) const;

  // The line and column of the newest character read, for messages.
  Position Here() const;

  // True when every character read since Reset is a blank.
  bool ReadOnlyBlanks() const;

  // The file is taken this many bytes at a time into a block of the reader's own, with CR LF
  // folded to LF and nothing from the first Ctrl-Z on.
  static constexpr int kBlockSize = 1 << 14;

  std::FILE* file = nullptr;
  char buffer[kBufferSize] = {};
  std::int16_t fillCount = 0;
  std::int16_t position = 0;
  // 1 plus the line feeds read since Open, and the characters read since the last one. They are
  // counted in bulk: Here() and Reset bring them up to date, so read them through Here(). A
  // file may hold far more lines than 16 bits count; messages show the true position.
  mutable std::int32_t line = 1;
  mutable std::int32_t column = 0;
  std::int16_t tokenLength = 0;
  std::int16_t bracketDepth = 0;
  // Named in the read-error message.
  const char* fileName = "";

 private:
  // Steps over the group whose '(' is at `position`; 0 at end of input.
  std::int16_t SkipGroup();
  // The index of the first character from `from` on for which `stop` holds, read as far as that
  // character; -1 at end of input, with every character before it read. Fatal when the
  // declaration would need more than kBufferSize characters, or on a read error.
  template <typename Stop>
  int ScanUntil(int from, Stop stop);
  // Counts the characters of `buffer` up to `end` as read.
  void ReadTo(int end) {
    if (end > fillCount) fillCount = static_cast<std::int16_t>(end);
  }
  // Brings `line` and `column` up to `fillCount`.
  void CountLines() const;
  // Copies more characters of the file behind those of `buffer`; false at end of input or
  // when `buffer` is full.
  bool CopyAhead();
  // Reads the next block of the file and folds it into the characters the reader delivers.
  void ReadBlock();

  // Characters of the file are copied into `buffer` ahead of their reading, as far as
  // `copied`: those from `fillCount` on are not read yet and move to the front on Reset.
  int copied_ = 0;
  // The characters of `buffer` that `line` and `column` count.
  mutable int counted_ = 0;
  char block_[kBlockSize];
  const char* next_ = block_;  // the first character of the block not yet copied
  const char* end_ = block_;
  bool atEnd_ = false;       // nothing more comes from the file
  bool readFailed_ = false;  // the file failed after the characters in the block
  bool pendingCr_ = false;   // the block's last byte was a CR, which the next byte decides
};

}  // namespace hubgen

#endif  // HUBGEN_SPEC_SPEC_READER_H_
