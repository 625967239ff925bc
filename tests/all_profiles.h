#ifndef HUBGEN_TESTS_ALL_PROFILES_H_
#define HUBGEN_TESTS_ALL_PROFILES_H_

#include "broadcast_gen/holva_profile.h"
#include "register_gen/dunmak_profile.h"
#include "roster_gen/peltix_profile.h"

namespace hubgen {

// Every program's profile, for the tests, the fuzzers and the benchmarks.
inline const ProgramProfile* const kAllProfiles[] = {&kDunmakProfile, &kPeltixProfile,
                                                     &kHolvaProfile};

}  // namespace hubgen

#endif  // HUBGEN_TESTS_ALL_PROFILES_H_
