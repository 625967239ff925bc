#ifndef HUBGEN_TESTS_PROGRAMS_H_
#define HUBGEN_TESTS_PROGRAMS_H_

#include <ostream>
#include <string>
#include <vector>

namespace hubgen {

// What a whole-program test needs to know of one generator.
struct Program {
  const char* name;
  const char* path;
  const char* product;
  const char* usage;
  const char* completion;
  std::vector<std::string> files;  // in the order they are written
};

inline std::ostream& operator<<(std::ostream& out, const Program& p) { return out << p.name; }

inline const std::vector<Program>& AllPrograms() {
  static const std::vector<Program> kPrograms = {
      {"dunmak",
       DUNMAK_PATH,
       "Dunmak",
       "Usage: DUNMAK <channel spec file name>\n",
       "    *** Dunmak Completion ***\n",
       {"CHNNLDEF.H", "REGISTER.CPP", "REGISTER.H", "APP.CPP"}},
      {"peltix",
       PELTIX_PATH,
       "Peltix",
       "Usage: PELTIX <server specs file name>\n",
       "    *** Peltix Completion ***\n",
       {"CHNNLDEF.H", "ROSTER.CPP", "ROSTER.H", "APP.CPP"}},
      {"holva",
       HOLVA_PATH,
       "Holva",
       "Usage: HOLVA <channel spec file name>\n",
       "    *** Holva Completion ***\n",
       {"CHNNLDEF.H", "BRDCASTR.CPP", "BRDCASTR.H", "APP.CPP"}},
  };
  return kPrograms;
}

}  // namespace hubgen

#endif  // HUBGEN_TESTS_PROGRAMS_H_
