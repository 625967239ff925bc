# The generators, and the two hub files each writes between CHNNLDEF.H and APP.CPP: its hub
# source, then its hub header. The CMake code that names the generators (hubgen_generate,
# install, the manual pages, the tests' CMake lists) iterates over this list; the writers name
# the same files in their headers, and bench/whole_run.sh, tests/programs.h,
# tests/all_profiles.h and the generated-specification test keep lists of their own. Only sets variables, so it may be included
# again wherever they are needed.

set(HUBGEN_GENERATORS dunmak peltix holva)
set(HUBGEN_HUB_FILES_dunmak REGISTER.CPP REGISTER.H)
set(HUBGEN_HUB_FILES_peltix ROSTER.CPP ROSTER.H)
set(HUBGEN_HUB_FILES_holva BRDCASTR.CPP BRDCASTR.H)

# hubgen_output_files(<generator> <var>): the four files <generator> writes, in their order.
function(hubgen_output_files generator var)
  set(${var} CHNNLDEF.H ${HUBGEN_HUB_FILES_${generator}} APP.CPP PARENT_SCOPE)
endfunction()
