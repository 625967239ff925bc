#ifndef HUBGEN_READER_BYTE_SOURCE_H_
#define HUBGEN_READER_BYTE_SOURCE_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "messages/fatal.h"

namespace hubgen {

// The characters of a specification file as the reader receives them: the file taken in
// blocks, without a UTF-8 byte-order mark at its very start, each CR LF folded to one LF, and
// nothing from the first Ctrl-Z on. A read error ends
// the characters; it is reported where they end, once those before it have been handed out.
//
// It counts the line feeds and characters it has handed out, in bulk and only when asked, so
// that handing out a character costs no counting.
class ByteSource {
 public:
  // The file is read this many bytes at a time.
  static constexpr std::size_t kBlockSize = 1 << 14;

  ByteSource() = default;
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;
  ~ByteSource();

  // Reads `file` from its start, closing any file read before; `fileName` is named in the
  // read-error message. Takes the stream.
  void Open(std::FILE* file, const char* fileName);

  // Whether a character can be handed out, reading the next block where the block is used up;
  // false at the end of the characters. Fatal ("Can't read file") where a read error ended them.
  bool More() { return next_ != end_ || Fill(); }

  // The characters that can be handed out without a read, for a caller that takes a run of
  // them at once: Take(n) hands out the first n.
  const char* Ahead() const { return next_; }
  std::size_t AheadCount() const { return static_cast<std::size_t>(end_ - next_); }
  void Take(std::size_t n) { next_ += n; }

  // The line and column of the newest character handed out: 1 plus the line feeds, and the
  // characters since the last of them.
  Position Here() const;
  // The name the messages give the file.
  const char* FileName() const { return fileName_; }

 private:
  // Reads blocks until a character can be handed out; false at the end of the characters.
  bool Fill();
  // Reads the next block of the file and folds it into characters.
  void ReadBlock();
  // Adds the characters from `counted_` to `next_` to the counts.
  void Count() const;

  std::FILE* file_ = nullptr;
  const char* fileName_ = "";
  // block_ holds the characters of one block; those from next_ to end_ are still to be handed
  // out, and those from counted_ to next_ are handed out but not counted yet.
  char block_[kBlockSize];
  const char* next_ = block_;
  const char* end_ = block_;
  mutable const char* counted_ = block_;
  mutable std::int32_t lineFeeds_ = 0;
  mutable std::int32_t column_ = 0;
  bool atEnd_ = false;       // the file has nothing more
  bool readFailed_ = false;  // the file failed after the characters in the block
  bool pendingCr_ = false;   // the block's last byte was a CR, which the next byte decides
  bool atStart_ = true;      // no block has been read yet
};

}  // namespace hubgen

#endif  // HUBGEN_READER_BYTE_SOURCE_H_
