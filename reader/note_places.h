#ifndef HUBGEN_READER_NOTE_PLACES_H_
#define HUBGEN_READER_NOTE_PLACES_H_

#include "messages/fatal.h"

namespace hubgen {

// Where the declaration being read stands in the file: what the checks of a declaration need
// of the reader, to report a refusal where it stands and to place the notes that point into it.
class NotePlaces {
 public:
  // The line and column of the newest character read, the declaration's ';'.
  virtual Position Here() const = 0;
  // A note at a byte of the declaration, which the reader still holds.
  virtual Note NoteAt(const char* character, const char* text, const char* word = nullptr,
                      int wordLength = 0) const = 0;
  // A note at a place of the file.
  virtual Note NoteAt(Position at, const char* text, const char* word = nullptr,
                      int wordLength = 0) const = 0;

 protected:
  ~NotePlaces() = default;
};

}  // namespace hubgen

#endif  // HUBGEN_READER_NOTE_PLACES_H_
