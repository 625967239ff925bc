/*
 * Record texts live in a chain of heap blocks: DupText cuts each from a TextStore, and Release
 * ends them all at once.
 */
#include "reader/parse_support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "messages/fatal.h"

namespace hubgen {

namespace {

// A block holds this many bytes, its link to the block before included, unless one text needs
// more: a declaration's texts take a few kilobytes at most.
constexpr std::size_t kStoreBlockSize = std::size_t{1} << 16;

}  // namespace

char* TextStore::AllocateInNewBlock(std::size_t size) {
  // With 8-byte pointers a text of 70000 bytes gets a block of 70008, which leaves room_ at 0.
  std::size_t blockSize = std::max(kStoreBlockSize, size + sizeof(char*));
  char* block = static_cast<char*>(std::malloc(blockSize));
  if (block == nullptr) ExecutionError(message::kOutOfMemory);
  std::memcpy(block, &newest_, sizeof(char*));
  newest_ = block;
  next_ = block + sizeof(char*) + size;
  room_ = blockSize - sizeof(char*) - size;
  return block + sizeof(char*);
}

void TextStore::Release() {
  while (newest_ != nullptr) {
    char* before = nullptr;
    // The link lies inside the block, so it is read before the block is freed.
    std::memcpy(&before, newest_, sizeof(char*));
    std::free(newest_);
    newest_ = before;
  }
  next_ = nullptr;
  // No room left makes the next text open a new block, so the store can be used again.
  room_ = 0;
}

std::size_t DupText(TextStore* store, char** field, const char* source, int n, int spare) {
  std::size_t length = n > 0 ? n : 0;
  // The search stops at n, so `source` needs no terminator.
  if (const void* nul = std::memchr(source, '\0', length)) {
    length = static_cast<const char*>(nul) - source;
  }
  *field = store->Allocate(length + spare + 1);
  std::memcpy(*field, source, length);
  (*field)[length] = '\0';
  return length;
}

// Each call uses up one byte of the `spare` given to DupText.
void AppendChar(char* text, char c) {
  std::size_t end = std::strlen(text);
  text[end] = c;
  text[end + 1] = '\0';
}

int IsTypeKeyword(const char* text) {
  for (const char* keyword : kTypeKeywords) {
    if (std::strcmp(text, keyword) == 0) return 1;
  }
  return 0;
}

void ClearVoidName(const char* name, std::int16_t* length) {
  // The length test comes first, so memcmp never reads past a shorter name.
  if (*length == 4 && std::memcmp(name, "void", 4) == 0) *length = 0;
}

}  // namespace hubgen
