# Runs one generator in its staging folder, then copies each of its files to the output folder
# only where the bytes changed. Called by the rule that hubgen_generate() makes.
# Variables: GENERATOR (a program, or a command list), SPEC, STAGING, OUTPUT_DIR, FILES (names
# joined by commas), STAMP, STATUS.
#
# The script itself always succeeds, so that CMake adds no error of its own to the build log:
# it writes "ok" (HubgenSucceeded.status) or "failed" to STATUS, which the rule's next command
# compares. On failure it prints what the generator wrote on its standard error, where
# HUBGEN_EDITOR_FORM has it write its message as the one line that editors and IDEs read,
#   <spec>:<line>:<column>: error: <text>
# and the notes after it in the same form ("<spec>:<line>:<column>: note: <text>"); and it
# leaves the earlier outputs as they were.
#
# With CHECK_ONLY it only removes STAMP where an output file is missing, so that a build tool
# that does not track the rule's byproducts runs the rule again.

string(REPLACE "," ";" FILES "${FILES}")
if(CHECK_ONLY)
  foreach(file IN LISTS FILES)
    if(NOT EXISTS "${OUTPUT_DIR}/${file}")
      file(REMOVE "${STAMP}")
    endif()
  endforeach()
  return()
endif()

file(MAKE_DIRECTORY "${STAGING}")
file(WRITE "${STATUS}" "failed\n")
# A bound in seconds on the run where the environment gives one as HUBGEN_RUN_SECONDS, as
# hubgen's own tests do: a generator that hangs then fails the build instead of stopping it.
set(bound)
if("$ENV{HUBGEN_RUN_SECONDS}" MATCHES "^[1-9][0-9]*$")
  set(bound TIMEOUT "$ENV{HUBGEN_RUN_SECONDS}")
endif()
set(ENV{HUBGEN_EDITOR_FORM} 1)
# GENERATOR is a program, or a command list whose first word is one (an emulator). Its banner
# and its own line on standard output stay out of the build log.
execute_process(
  COMMAND ${GENERATOR} "${SPEC}"
  WORKING_DIRECTORY "${STAGING}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE notes
  RESULT_VARIABLE status
  ${bound})
if(NOT status EQUAL 0)
  string(REGEX REPLACE "\n+$" "" notes "${notes}")
  if(notes STREQUAL "")
    set(notes "${SPEC}: error: ${GENERATOR} failed (${status})")
  endif()
  message(NOTICE "${notes}")
  return()
endif()

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
foreach(file IN LISTS FILES)
  file(COPY_FILE "${STAGING}/${file}" "${OUTPUT_DIR}/${file}" ONLY_IF_DIFFERENT)
endforeach()
file(TOUCH "${STAMP}")
file(WRITE "${STATUS}" "ok\n")
