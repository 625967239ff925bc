# Runs one generator in its staging folder, then copies each of its files to the output folder
# only where the bytes changed. Called by the rule that hubgen_generate() makes.
# Variables: GENERATOR (a program, or a command list), SPEC, STAGING, OUTPUT_DIR, FILES (names
# joined by commas), STAMP, STATUS.
#
# The script itself always succeeds, so that CMake adds no error of its own to the build log:
# it writes "ok" (HubgenSucceeded.status) or "failed" to STATUS, which the rule's next command
# compares. On failure it prints the generator's message as one
# line that editors and IDEs read,
#   <spec>:<line>:<column>: error: <text>
# then the notes the generator wrote on its standard error, in the same form
# ("<spec>:<line>:<column>: note: <text>"), and leaves the earlier outputs as they were.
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
# GENERATOR is a program, or a command list whose first word is one (an emulator).
execute_process(
  COMMAND ${GENERATOR} "${SPEC}"
  WORKING_DIRECTORY "${STAGING}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE notes
  RESULT_VARIABLE status
  ${bound})
if(NOT status EQUAL 0)
  # The message is the last line; the banner before it is left out.
  string(REGEX REPLACE "\n+$" "" output "${output}")
  string(REGEX REPLACE "^.*\n" "" text "${output}")
  if(text MATCHES "^\\*\\*\\* [A-Za-z]+ error: (.*)$")
    set(text "${CMAKE_MATCH_1}")
  endif()
  set(where "${SPEC}")
  if(text MATCHES "^\\(([0-9]+):([0-9]+)\\) (.*)$")
    set(line "${CMAKE_MATCH_1}")
    set(column "${CMAKE_MATCH_2}")
    set(text "${CMAKE_MATCH_3}")
    string(APPEND where ":${line}")
    if(NOT column EQUAL 0)
      string(APPEND where ":${column}")
    endif()
  endif()
  string(REGEX REPLACE " ?\\*\\*\\*$" "" text "${text}")
  string(STRIP "${text}" text)
  # A syntax error closes a text that ends in its own full stop with one more: keep one.
  string(REGEX REPLACE "\\.\\.$" "." text "${text}")
  if(text STREQUAL "")
    set(text "${GENERATOR} failed (${status})")
  endif()
  string(REGEX REPLACE "\n+$" "" notes "${notes}")
  if(notes STREQUAL "")
    message(NOTICE "${where}: error: ${text}")
  else()
    message(NOTICE "${where}: error: ${text}\n${notes}")
  endif()
  return()
endif()

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
foreach(file IN LISTS FILES)
  file(COPY_FILE "${STAGING}/${file}" "${OUTPUT_DIR}/${file}" ONLY_IF_DIFFERENT)
endforeach()
file(TOUCH "${STAMP}")
file(WRITE "${STATUS}" "ok\n")
