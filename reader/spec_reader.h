#ifndef HUBGEN_READER_SPEC_READER_H_
#define HUBGEN_READER_SPEC_READER_H_

#include <cstdint>
#include <cstdio>

#include "messages/fatal.h"
#include "reader/byte_source.h"
#include "reader/char_class.h"
#include "reader/limits.h"
#include "reader/note_places.h"

namespace hubgen {

struct ReaderProbe;

// The tokenizer over a channel specification file. It keeps the text of the declaration being
// read in a buffer of its own; every token it hands out is a pointer into that buffer plus a
// length, valid until the next Reset. It reads one character beyond an identifier or a run of
// digits, and none beyond any other token.
class SpecReader final : public NotePlaces {
 public:
  SpecReader() = default;
  SpecReader(const SpecReader&) = delete;
  SpecReader& operator=(const SpecReader&) = delete;

  // Opens the named file for reading; fatal when it cannot be opened, with `notFound` after the
  // line, or when there is no memory for the stream.
  void Open(const char* fileName, const Notes& notFound = {});
  // Reads from a stream the caller opened (a test or fuzz harness), closing any earlier one;
  // the reader closes it in turn.
  void OpenStream(std::FILE* stream, const char* fileName);

  // Empties the buffer for the next declaration; the position in the file stays.
  void Reset();

  // Returns the next token, stepping over blanks and nested groups; null at end of input.
  const char* NextToken(std::int16_t* length);

  // Returns the next token that is one of kListStops (",)=<>&"), stepping over every other
  // token exactly as NextToken calls would, nested groups included: the reader is left as
  // those calls leave it. Null at end of input.
  const char* NextListToken(std::int16_t* length);

  // Returns the run of digits after the blanks; length 0 and the character found there when it
  // is no digit. Null at end of input.
  const char* NextNumber(std::int16_t* length);

  // Returns the identifier characters that end at the last non-blank character before the
  // current token; never null, length 0 when there are none. Reads nothing.
  const char* NameBefore(std::int16_t* length) const;

  // The line and column of the newest character read, for messages.
  Position Here() const override { return source_.Here(); }

  // True when every character read since Reset is a blank.
  bool ReadOnlyBlanks() const;

  // The line and column of a character of the buffer, at or before the newest one read.
  Position PositionOf(const char* character) const;
  // A note at a character of the buffer, or at a place of the file, for a fatal line.
  Note NoteAt(const char* character, const char* text, const char* word = nullptr,
              int wordLength = 0) const override {
    return NoteAt(PositionOf(character), text, word, wordLength);
  }
  Note NoteAt(Position at, const char* text, const char* word = nullptr,
              int wordLength = 0) const override;
  // The note a declaration gets where the input ends, or the declaration outgrows the buffer,
  // before the parser comes back to it: kept until the next Reset or SetCutNote (null for
  // none), and added by AddCutNote, where its character is not the newest read, at which the
  // error points already.
  void SetCutNote(const char* character, const char* text) {
    cutNoteAt_ = character;
    cutNoteText_ = text;
  }
  void AddCutNote(Notes* notes) const;

 private:
  friend struct ReaderProbe;  // the tests' view of the counters

  // Makes the buffer hold the character at `index`, reading as far as it; false at end of
  // input. Fatal when the declaration would need more than kBufferSize characters.
  bool FillTo(int index) {
    if (index < fillCount_) return true;
    if (index >= staged_) return ReadThrough(index);
    source_.Take(static_cast<std::size_t>(index + 1 - fillCount_));
    fillCount_ = static_cast<std::int16_t>(index + 1);
    return true;
  }
  // FillTo for an index past the characters staged: stages the source's next characters.
  bool ReadThrough(int index);
  // NextListToken by NextToken calls, for a list token that is not among the staged
  // characters or that a group may stand before.
  const char* NextTokenToListStop(std::int16_t* length);
  // Steps `position_` over blanks; false at end of input.
  bool SkipBlanks();
  // Steps over the group whose '(' is at `position_`; false at end of input.
  bool SkipGroup();
  // The index of the first character at or after `from` that `InRun` does not accept, with
  // the buffer read as far as that character; -1 at end of input. A run of blanks may be
  // padding, which is stepped over eight spaces at a time.
  template <bool (*InRun)(char), bool kBlanks = false>
  int RunEnd(int from);
  // Ends a token of `n` characters at `position_`.
  const char* Token(int n, std::int16_t* length);

  ByteSource source_;
  // Every character read since Reset, each at the index at which it was read, and after them
  // the characters staged: copied from the source's block at once, and read only when a rule
  // needs them, so that a run is found in place. The cursors in it stand in this order
  // whenever a token has been returned:
  //   position_ <= position_ + tokenLength_ <= fillCount_ <= staged_ <= kBufferSize
  // position_ is where the token returned last begins (while a token operation runs, the
  // character it looks at), tokenLength_ that token's length, fillCount_ the number of
  // characters read, and staged_ that of the characters in the buffer; the source has handed
  // out the characters read, and holds the staged ones as its next. A NUL always follows the
  // staged characters, so that a scan over them needs no test of its end at each character, and
  // 16 bytes more than the characters are kept, so that a scan may read 16 at a time.
  char buffer_[kBufferSize + 16] = {};
  std::int16_t position_ = 0;
  std::int16_t tokenLength_ = 0;
  std::int16_t fillCount_ = 0;
  std::int16_t staged_ = 0;
  // The depth of '(' in the declaration: 1 from the '(' of the parameter list on, more only
  // inside a nested group.
  std::int16_t bracketDepth_ = 0;
  // The line and column of the character before the buffer's first, for PositionOf.
  Position start_ = {1, 0};
  // The cut note, where there is one: its character and its text.
  const char* cutNoteAt_ = nullptr;
  const char* cutNoteText_ = nullptr;
};

// The tokens NextToken would step over before a list token hold none of its characters, and no
// '(': outside groups, the next list token is the next of those characters. The staged
// characters are searched for it in place; where a '(' comes first, or the staged characters
// end, NextToken reads on token by token. The NUL kept after the staged characters ends the
// search there; a NUL among them is a token of its own, stepped over.
inline const char* SpecReader::NextListToken(std::int16_t* length) {
  const char* p = buffer_ + position_ + tokenLength_;
  const char* const end = buffer_ + staged_;
  for (;;) {
    p = FindListStop(p);
    if (*p != '\0' || p == end) break;
    ++p;
  }
  if (*p == '(' || p == end) return NextTokenToListStop(length);
  position_ = static_cast<std::int16_t>(p - buffer_);
  source_.Take(static_cast<std::size_t>(position_ + 1 - fillCount_));
  fillCount_ = static_cast<std::int16_t>(position_ + 1);
  tokenLength_ = 1;
  *length = 1;
  return p;
}

inline const char* SpecReader::NameBefore(std::int16_t* length) const {
  const char* end = buffer_ + position_;
  if (end > buffer_ && !IsIdentifierChar(end[-1])) {
    end = SkipSpacesBack(buffer_, end);
    while (end > buffer_ && IsBlank(end[-1])) --end;
  }
  // Here `end` is one past the name, if there is one.
  const char* start = end;
  while (start > buffer_ && IsIdentifierChar(start[-1])) --start;
  *length = static_cast<std::int16_t>(end - start);
  if (end == buffer_) return buffer_;
  return *length == 0 ? end - 1 : start;
}

}  // namespace hubgen

#endif  // HUBGEN_READER_SPEC_READER_H_
