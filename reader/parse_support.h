#ifndef HUBGEN_READER_PARSE_SUPPORT_H_
#define HUBGEN_READER_PARSE_SUPPORT_H_

// What the parser builds a record with: the text operations on record texts, and TextStore, the
// blocks the texts are taken from.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "reader/limits.h"

namespace hubgen {

// The words that may stand before a channel's name as its return type, in the same case. The
// README and the manual pages list them too, marked TYPE-KEYWORDS.
inline constexpr const char* kTypeKeywords[] = {"int", "long", "float", "double", "void"};

// Heap storage for texts that are kept until the end: taken in large blocks, so that a text
// costs no allocation of its own, and given back all at once.
class TextStore {
 public:
  TextStore() = default;
  TextStore(const TextStore&) = delete;
  TextStore& operator=(const TextStore&) = delete;
  ~TextStore() { Release(); }

  // Fresh storage of `size` bytes, which no other text shares; fatal when none can be had.
  char* Allocate(std::size_t size) {
    if (size > room_) return AllocateInNewBlock(size);
    char* text = next_;
    next_ += size;
    room_ -= size;
    return text;
  }
  // Gives back the storage of every text.
  void Release();

 private:
  char* AllocateInNewBlock(std::size_t size);

  // The newest block, whose first bytes point to the block taken before it.
  char* newest_ = nullptr;
  char* next_ = nullptr;
  std::size_t room_ = 0;
};

// Points `*field` at fresh storage from `store` holding the first n characters of `source`
// (fewer when a NUL comes first), with room for `spare` characters more, and returns how many
// it holds. Fatal when no storage can be had.
std::size_t DupText(TextStore* store, char** field, const char* source, int n, int spare = 0);
// Writes `c` over the terminator of `text` and terminates it again.
void AppendChar(char* text, char c);
// 1 when `text` is one of kTypeKeywords.
int IsTypeKeyword(const char* text);
// Sets `*length` to 0 when the name is "void".
void ClearVoidName(const char* name, std::int16_t* length);
// Copies n characters and returns the position after them; writes no terminator. Most texts
// copied are a few characters long: up to 32 go as two moves of a fixed size, which overlap
// where n is less than twice it and touch no byte outside the n.
inline char* CopyBytes(char* destination, const char* source, int n) {
  if (n <= 0) return destination;
  char* to = destination;
  const char* from = source;
  if (n < 4) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  } else if (n < 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n < 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n <= 32) {
    std::memcpy(to, from, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else {
    std::memcpy(to, from, static_cast<std::size_t>(n));
  }
  return destination + n;
}

}  // namespace hubgen

#endif  // HUBGEN_READER_PARSE_SUPPORT_H_
