// Writes the largest legal specification to the file named by its argument.

#include <cstdio>

#include "tests/largest_spec.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_largest_spec FILE\n", stderr);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  std::string text = hubgen::LargestSpec();
  bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written ? 0 : 1;
}
