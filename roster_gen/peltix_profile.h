#ifndef HUBGEN_ROSTER_GEN_PELTIX_PROFILE_H_
#define HUBGEN_ROSTER_GEN_PELTIX_PROFILE_H_

#include "driver/program_profile.h"

namespace hubgen {

// The texts and writers of peltix.
extern const ProgramProfile kPeltixProfile;

}  // namespace hubgen

#endif  // HUBGEN_ROSTER_GEN_PELTIX_PROFILE_H_
