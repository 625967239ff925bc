#include "reader/spec_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace hubgen {

void SpecReader::Open(const char* name, const Notes& notFound) {
  // As bytes on every platform: the reader folds CR LF and ends at Ctrl-Z itself, once.
  std::FILE* stream = platform::OpenToRead(name);
  if (stream == nullptr && errno == ENOMEM) ExecutionError(message::kOutOfMemory);
  // A folder is opened where Linux opens it, and fails at its first read: where a platform
  // opens none, the same fault gives the same line.
  if (stream == nullptr && platform::IsFolder(name)) FileError(message::kCantReadFile, name);
  if (stream == nullptr) FileError(message::kCantOpenFile, name, notFound);
  OpenStream(stream, name);
}

void SpecReader::OpenStream(std::FILE* stream, const char* name) {
  source_.Open(stream, name);
  Reset();
}

void SpecReader::Reset() {
  std::memset(buffer_, 0, sizeof buffer_);
  position_ = 0;
  tokenLength_ = 0;
  fillCount_ = 0;
  staged_ = 0;
  bracketDepth_ = 0;
  cutNoteAt_ = nullptr;
  // Nothing is read between one declaration's ';' and the next Reset, so this costs no count.
  start_ = source_.Here();
}

Position SpecReader::PositionOf(const char* character) const {
  Position at = start_;
  for (const char* c = buffer_; c <= character; ++c) {
    if (*c == '\n') {
      ++at.line;
      at.column = 0;
    } else {
      ++at.column;
    }
  }
  return at;
}

Note SpecReader::NoteAt(Position at, const char* text, const char* word, int wordLength) const {
  Note note;
  note.where = source_.FileName();
  note.at = at;
  note.text = text;
  note.word = word;
  note.wordLength = wordLength;
  return note;
}

void SpecReader::AddCutNote(Notes* notes) const {
  // A note at the newest character read would point where the error does.
  if (cutNoteAt_ != nullptr && cutNoteAt_ != buffer_ + fillCount_ - 1) {
    notes->Add(NoteAt(cutNoteAt_, cutNoteText_));
  }
}

bool SpecReader::ReadOnlyBlanks() const {
  return std::all_of(buffer_, buffer_ + fillCount_, IsBlank);
}

// The limit comes before any read: an index past the buffer fails even at the end of input.
bool SpecReader::ReadThrough(int index) {
  do {
    // Every staged character is read now; the next ones come from the source's block.
    source_.Take(static_cast<std::size_t>(staged_ - fillCount_));
    fillCount_ = staged_;
    if (fillCount_ >= kBufferSize) {
      Notes notes;
      AddCutNote(&notes);
      ExecutionErrorAt(Here(), message::kSpecTooLong, notes);
    }
    if (!source_.More()) return false;
    std::size_t n = std::min<std::size_t>(source_.AheadCount(), kBufferSize - staged_);
    std::memcpy(buffer_ + staged_, source_.Ahead(), n);
    staged_ = static_cast<std::int16_t>(staged_ + n);
    buffer_[staged_] = '\0';
  } while (index >= staged_);
  return FillTo(index);
}

// The staged characters from `from` on are looked at in place, and only the one that ends the
// run is read; padding, the longest run of a specification, is stepped over eight spaces at a
// time.
template <bool (*InRun)(char), bool kBlanks>
inline int SpecReader::RunEnd(int from) {
  for (int i = from;;) {
    if (!FillTo(i)) return -1;
    const char* p = buffer_ + i;
    const char* end = buffer_ + staged_;
    if constexpr (kBlanks) p = SkipSpaces(p, end);
    while (p < end && InRun(*p)) ++p;
    i = static_cast<int>(p - buffer_);
    if (i < staged_) return FillTo(i) ? i : -1;
  }
}

bool SpecReader::SkipBlanks() {
  int end = RunEnd<IsBlank, true>(position_);
  position_ = static_cast<std::int16_t>(end < 0 ? fillCount_ : end);
  return end >= 0;
}

const char* SpecReader::Token(int n, std::int16_t* length) {
  tokenLength_ = static_cast<std::int16_t>(n);
  *length = tokenLength_;
  return buffer_ + position_;
}

// token: blanks, then an optional skipped group, then an identifier or any one character
const char* SpecReader::NextToken(std::int16_t* length) {
  position_ = static_cast<std::int16_t>(position_ + tokenLength_);
  if (!SkipBlanks()) return nullptr;
  if (buffer_[position_] == '(' && !SkipGroup()) return nullptr;
  if (!IsIdentifierStart(buffer_[position_])) return Token(1, length);
  int end = RunEnd<IsIdentifierChar>(position_ + 1);
  if (end < 0) return nullptr;
  return Token(end - position_, length);
}

const char* SpecReader::NextTokenToListStop(std::int16_t* length) {
  for (;;) {
    const char* token = NextToken(length);
    if (token == nullptr || IsListStop(*token)) return token;
  }
}

// group: '(' ... ')' with inner pairs counted, then the blanks after it; the first '(' of a
// declaration is no group but the start of its parameter list
bool SpecReader::SkipGroup() {
  for (;;) {
    char c = buffer_[position_];
    if (c == '(' && ++bracketDepth_ < 2) return true;
    if (c == ')' && --bracketDepth_ < 2) {
      ++position_;
      return SkipBlanks();
    }
    ++position_;
    if (!FillTo(position_)) return false;
  }
}

// number: blanks, then a run of decimal digits; no digit there gives length 0
const char* SpecReader::NextNumber(std::int16_t* length) {
  position_ = static_cast<std::int16_t>(position_ + tokenLength_);
  if (!SkipBlanks()) return nullptr;
  if (!IsDigit(buffer_[position_])) return Token(0, length);
  int end = RunEnd<IsDigit>(position_ + 1);
  if (end < 0) return nullptr;
  return Token(end - position_, length);
}

}  // namespace hubgen
