/*
 * Lists the generators that the whole-program tests run, each with the path to start it by and the
 * exact text it must print. AllPrograms builds the list once, on its first call, and hands out the
 * same one afterwards. FilesOf takes the file names from each generator's profile, so the tests
 * look for the files the profile declares.
 */
#ifndef HUBGEN_TESTS_PROGRAMS_H_
#define HUBGEN_TESTS_PROGRAMS_H_

#include <ostream>
#include <string>
#include <vector>

#include "fixtures/all_profiles.h"

namespace hubgen {

// What a whole-program test needs to know of one generator.
struct Program {
  const ProgramProfile* profile;
  // Also the suffix of the test names, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* path;
  const char* product;
  const char* usage;
  const char* completion;
  std::vector<std::string> files;  // in the order they are written
};

inline std::ostream& operator<<(std::ostream& out, const Program& p) { return out << p.name; }

inline std::vector<std::string> FilesOf(const ProgramProfile& profile) {
  std::vector<std::string> names;
  for (const OutputFile& file : profile.files) names.push_back(file.name);
  return names;
}

inline const std::vector<Program>& AllPrograms() {
  static const std::vector<Program> kPrograms = {
      {&kDunmakProfile, "dunmak", DUNMAK_PATH, "Dunmak", "Usage: DUNMAK <channel spec file name>\n",
       "    *** Dunmak Completion ***\n", FilesOf(kDunmakProfile)},
      {&kPeltixProfile, "peltix", PELTIX_PATH, "Peltix", "Usage: PELTIX <server specs file name>\n",
       "    *** Peltix Completion ***\n", FilesOf(kPeltixProfile)},
      {&kHolvaProfile, "holva", HOLVA_PATH, "Holva", "Usage: HOLVA <channel spec file name>\n",
       "    *** Holva Completion ***\n", FilesOf(kHolvaProfile)},
  };
  return kPrograms;
}

}  // namespace hubgen

#endif  // HUBGEN_TESTS_PROGRAMS_H_
