/*
 * Copies pieces of text into heap storage, extends them in place and records arguments as pointer
 * and length pairs, ending the run through the fatal functions when memory or argument slots run
 * out.
 */
#include "spec/parse_support.h"

#include <cstdlib>
#include <cstring>

#include "spec/fatal.h"
#include "spec/spec_reader.h"

namespace hubgen {

void ArgumentList::AddArgument(const char* text, std::int16_t length) {
  if (count >= kMaxArguments) ExecutionErrorAt(reader->Here(), message::kTooManyArguments);
  entries[count].text = text;
  entries[count].length = length;
  ++count;
}

char* AllocateText(std::size_t size) {
  char* text = static_cast<char*>(std::malloc(size));
  if (text == nullptr) ExecutionError(message::kOutOfMemory);
  return text;
}

// Copies up to n characters, stopping early at a NUL; a negative n counts as 0. The spare room is
// what AppendChar later writes into: "int*xyz" with n 3 and spare 1 takes 5 bytes.
void DupText(char** field, const char* source, int n, int spare) {
  std::size_t length = n > 0 ? n : 0;
  if (const void* nul = std::memchr(source, '\0', length)) {
    length = static_cast<const char*>(nul) - source;
  }
  *field = AllocateText(length + spare + 1);
  std::memcpy(*field, source, length);
  (*field)[length] = '\0';
}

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
  if (*length == 4 && std::memcmp(name, "void", 4) == 0) *length = 0;
}

}  // namespace hubgen
