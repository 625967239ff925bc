#ifndef HUBGEN_REGISTER_GEN_DUNMAK_PROFILE_H_
#define HUBGEN_REGISTER_GEN_DUNMAK_PROFILE_H_

#include "driver/program_profile.h"

namespace hubgen {

// The texts and writers of dunmak.
extern const ProgramProfile kDunmakProfile;

}  // namespace hubgen

#endif  // HUBGEN_REGISTER_GEN_DUNMAK_PROFILE_H_
