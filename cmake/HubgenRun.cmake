# Runs one generator in its staging folder, then copies each of its files to the output folder
# only where the bytes changed. Called by the rule that hubgen_generate() makes.
# Variables: GENERATOR, SPEC, STAGING, OUTPUT_DIR, FILES (a list), STAMP.

execute_process(
  COMMAND "${GENERATOR}" "${SPEC}"
  WORKING_DIRECTORY "${STAGING}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  # The generator's last line says what went wrong; shown as it stands, and the earlier
  # outputs stay as they were.
  message(NOTICE "${output}")
  message(FATAL_ERROR "${GENERATOR} failed on ${SPEC}")
endif()

foreach(file IN LISTS FILES)
  file(COPY_FILE "${STAGING}/${file}" "${OUTPUT_DIR}/${file}" ONLY_IF_DIFFERENT)
endforeach()
file(TOUCH "${STAMP}")
