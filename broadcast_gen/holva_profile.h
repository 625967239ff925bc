#ifndef HUBGEN_BROADCAST_GEN_HOLVA_PROFILE_H_
#define HUBGEN_BROADCAST_GEN_HOLVA_PROFILE_H_

#include "driver/program_profile.h"

namespace hubgen {

// The texts and writers of holva.
extern const ProgramProfile kHolvaProfile;

}  // namespace hubgen

#endif  // HUBGEN_BROADCAST_GEN_HOLVA_PROFILE_H_
