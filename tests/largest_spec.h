#ifndef HUBGEN_TESTS_LARGEST_SPEC_H_
#define HUBGEN_TESTS_LARGEST_SPEC_H_

#include <cstdio>
#include <string>

namespace hubgen {

// The largest legal specification: 200 declarations of exactly 1000 characters each, every one
// with 50 named arguments. Declaration k (0 to 199) stands on line k + 2, after its line feed:
//   "\nlong cNNN(int a00, ..., int a49<531 blanks>) [7] {9};"
// `extra_blanks` more blanks go into the last declaration; `extra_argument` turns its last
// parameter "int a49" into "int a49,b", two blanks fewer, so its length stays 1000.
inline std::string LargestSpec(int extra_blanks = 0, bool extra_argument = false) {
  std::string text;
  for (int k = 0; k < 200; ++k) {
    bool last = k == 199;
    char name[8];
    std::snprintf(name, sizeof name, "c%03d", k);
    text += std::string("\nlong ") + name + "(";
    for (int a = 0; a < 50; ++a) {
      char parameter[16];
      std::snprintf(parameter, sizeof parameter, "%sint a%02d", a > 0 ? ", " : "", a);
      text += parameter;
    }
    int blanks = 531;
    if (last && extra_argument) {
      text += ",b";
      blanks -= 2;
    }
    if (last) blanks += extra_blanks;
    text += std::string(blanks, ' ') + ") [7] {9};";
  }
  return text;
}

}  // namespace hubgen

#endif  // HUBGEN_TESTS_LARGEST_SPEC_H_
