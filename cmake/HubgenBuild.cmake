# Shared build helpers: the warning set of every target, and the test executables.

function(hubgen_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall
    -Wextra
    -Wformat=2
    -Wshadow
  )
endfunction()

# The programs carry their C++ runtime: loading the shared one would cost a generator run more
# time and memory than reading and writing a whole specification. They are linked with the
# hardening a distribution expects: relocations read-only and bound at start-up.
function(hubgen_program target)
  target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc -Wl,-z,relro,-z,now)
  hubgen_warnings(${target})
endfunction()

# hubgen_test(<name> SOURCES <file>... LIBS <target>...)
function(hubgen_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBS")
  add_executable(${name} ${ARG_SOURCES})
  hubgen_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# Every test is bounded in time: a test that hangs fails, and the run still ends with its
# summary. Called at the end of each folder that adds tests (cmake_language(DEFER)); fails the
# configure where a test of the folder has no TIMEOUT.
function(hubgen_require_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      message(FATAL_ERROR "The test ${test} has no TIMEOUT.")
    endif()
  endforeach()
endfunction()

# hubgen_gzip(<file> <output>): a rule that compresses <file> as a distribution wants it:
# gzip -9n, so that the bytes do not depend on the time or the file name.
function(hubgen_gzip file output)
  find_program(HUBGEN_GZIP gzip REQUIRED)
  add_custom_command(OUTPUT ${output}
    COMMAND ${HUBGEN_GZIP} -9n -c ${file} > ${output}
    DEPENDS ${file} VERBATIM)
endfunction()

# hubgen_generator(<program> SOURCES <file>... LINKS <target>...): the library
# hubgen_<program>_generator, all of the program but its entry point (its profile and its writers, for
# the tests, fuzzers and benchmarks that run it in-process), and the program itself from
# main.cc, known as hubgen::<program> too, as the installed package names it.
function(hubgen_generator program)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS")
  add_library(hubgen_${program}_generator STATIC ${ARG_SOURCES})
  add_library(hubgen::${program}_generator ALIAS hubgen_${program}_generator)
  target_link_libraries(hubgen_${program}_generator PUBLIC ${ARG_LINKS})
  hubgen_warnings(hubgen_${program}_generator)
  add_executable(${program} main.cc)
  add_executable(hubgen::${program} ALIAS ${program})
  target_link_libraries(${program} PRIVATE hubgen_${program}_generator)
  hubgen_program(${program})
endfunction()
