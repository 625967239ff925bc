# Compiles output/misfit_row.cc once for each of its cases, optimized as a release build is: the
# row that fits must build, and each row that does not must fail with the row's message.
foreach(case RANGE 4)
  execute_process(
    COMMAND ${COMPILER} -std=c++17 -O2 -I${ROOT} -DCASE=${case} -c ${ROOT}/output/misfit_row.cc
            -o ${OUT}/misfit_row_${case}.o
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
  if(case EQUAL 0 AND NOT status EQUAL 0)
    message(FATAL_ERROR "the row that fits did not build:\n${out}")
  elseif(case GREATER 0 AND status EQUAL 0)
    message(FATAL_ERROR "case ${case}: a row that does not fit its arguments built")
  elseif(case GREATER 0 AND NOT out MATCHES "a row's conversions are")
    message(FATAL_ERROR "case ${case} failed for another reason:\n${out}")
  endif()
endforeach()
