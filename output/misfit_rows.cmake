# Compiles output/misfit_row.cc once for each of its cases, with each compiler of COMPILERS
# (joined by commas) and unoptimised as well as optimised: the row that fits must build, and
# each row that does not must fail with the row's message.
string(REPLACE "," ";" COMPILERS "${COMPILERS}")
foreach(compiler IN LISTS COMPILERS)
  foreach(level IN ITEMS -O0 -O2)
    foreach(case RANGE 5)
      execute_process(
        COMMAND ${compiler} -std=c++17 ${level} -I${ROOT} -DCASE=${case} -c
                ${ROOT}/output/misfit_row.cc -o ${OUT}/misfit_row_${case}.o
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
      set(what "${compiler} ${level}, case ${case}")
      if(case EQUAL 0 AND NOT status EQUAL 0)
        message(FATAL_ERROR "${what}: the row that fits did not build:\n${out}")
      elseif(case GREATER 0 AND status EQUAL 0)
        message(FATAL_ERROR "${what}: a row that does not fit its arguments built")
      elseif(case GREATER 0 AND NOT out MATCHES "a row's conversions are")
        message(FATAL_ERROR "${what} failed for another reason:\n${out}")
      endif()
    endforeach()
  endforeach()
endforeach()
