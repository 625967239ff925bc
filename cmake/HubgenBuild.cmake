# Shared build helpers: the warning set of every target, the hardening of the programs' own
# code, and the test executables.

find_program(HUBGEN_GZIP gzip REQUIRED)

function(hubgen_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall
    -Wextra
    -Wformat=2
    -Wshadow
  )
endfunction()

# A library or program of the generators themselves: the warning set, and in optimised builds
# the C library's checks of the sizes of its string and buffer calls where they are known
# (_FORTIFY_SOURCE), as a distribution's builds have them; the checks need the optimiser, and
# a C library that has them (MinGW's would need a library of its own linked).
function(hubgen_product target)
  hubgen_warnings(${target})
  if(NOT WIN32)
    target_compile_options(${target} PRIVATE
      "$<$<CONFIG:Release,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
endfunction()

# The programs carry their C++ runtime: loading the shared one would cost a generator run more
# time and memory than reading and writing a whole specification. They are linked with the
# hardening each platform's loader honours: on ELF, relocations read-only and bound at
# start-up; on Windows, a movable image and no executable data, and every library linked in,
# so that a program copied alone runs without MinGW's DLLs.
function(hubgen_program target)
  if(WIN32)
    target_link_options(${target} PRIVATE -static -Wl,--dynamicbase,--nxcompat)
  else()
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc -Wl,-z,relro,-z,now)
  endif()
  hubgen_product(${target})
endfunction()

# The bounds of the tests' runs, in seconds, from tests/bounds.sh, their one home:
# HUBGEN_RUN_SECONDS for a generator run, HUBGEN_CASE_SECONDS for a GoogleTest case, and the
# others that file names.
file(STRINGS ${PROJECT_SOURCE_DIR}/tests/bounds.sh hubgen_bounds REGEX "^HUBGEN_[A-Z_]+=[0-9]+$")
foreach(bound IN LISTS hubgen_bounds)
  string(REGEX MATCH "^([A-Z_]+)=([0-9]+)$" bound "${bound}")
  set(${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
if(NOT HUBGEN_RUN_SECONDS OR NOT HUBGEN_CASE_SECONDS OR NOT HUBGEN_EMULATED_FACTOR)
  message(FATAL_ERROR "tests/bounds.sh lacks HUBGEN_RUN_SECONDS, HUBGEN_CASE_SECONDS or "
                      "HUBGEN_EMULATED_FACTOR")
endif()
# Under an emulator a case, and a generator run it starts, may take that many times longer.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  math(EXPR HUBGEN_CASE_SECONDS "${HUBGEN_CASE_SECONDS} * ${HUBGEN_EMULATED_FACTOR}")
  math(EXPR HUBGEN_RUN_SECONDS "${HUBGEN_RUN_SECONDS} * ${HUBGEN_EMULATED_FACTOR}")
endif()

# hubgen_test(<name> SOURCES <file>... LIBS <target>...)
function(hubgen_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBS")
  add_executable(${name} ${ARG_SOURCES})
  # A test: it stands above the product, whatever room holds it.
  set_property(TARGET ${name} PROPERTY HUBGEN_TEST TRUE)
  hubgen_warnings(${name})
  if(WIN32)
    # Runs where the MinGW runtime's DLLs are not: under the emulator, or copied alone.
    target_link_options(${name} PRIVATE -static)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT ${HUBGEN_CASE_SECONDS} RESOURCE_GROUPS "cores:1")
endfunction()

# hubgen_write_layering(<file>): writes, for each room of the project (a top-level folder that
# holds targets), the rooms its targets link, directly or through others, itself included, as
# "ROOM ALLOWED...", and the rooms its tests link as "TESTS ROOM ALLOWED...": what
# tests/layering/check.cmake holds each room's links and its files' includes to; and first, as
# "ORDER ROOM...", the order of HUBGEN_ROOMS, in which a room links only rooms before it. A test
# (hubgen_test) stands above the product: its links are its own. Fails where a room stands in
# no place of that list. Called once every target exists.
function(hubgen_write_layering file)
  set(pending ${PROJECT_SOURCE_DIR})
  set(rooms)
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${dir})
    string(REGEX REPLACE "/.*" "" room "${relative}")
    if(room STREQUAL "")
      continue()
    endif()
    foreach(target IN LISTS targets)
      get_target_property(is_test ${target} HUBGEN_TEST)
      set(kind rooms)
      if(is_test)
        set(kind tests)
      endif()
      # The rooms of every target this one links, through the links of those.
      set(seen)
      set(walk ${target})
      while(walk)
        list(POP_FRONT walk t)
        if(NOT TARGET ${t} OR t IN_LIST seen)
          continue()
        endif()
        get_target_property(aliased ${t} ALIASED_TARGET)
        if(aliased)
          set(t ${aliased})
        endif()
        list(APPEND seen ${t})
        get_target_property(imported ${t} IMPORTED)
        if(imported)
          continue()
        endif()
        get_target_property(source_dir ${t} SOURCE_DIR)
        file(RELATIVE_PATH linked ${PROJECT_SOURCE_DIR} ${source_dir})
        string(REGEX REPLACE "/.*" "" linked "${linked}")
        list(APPEND ${kind}_${room} ${linked})
        get_target_property(type ${t} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
          get_target_property(links ${t} LINK_LIBRARIES)
        endif()
        get_target_property(interface_links ${t} INTERFACE_LINK_LIBRARIES)
        foreach(link IN LISTS links interface_links)
          if(link AND TARGET ${link})
            list(APPEND walk ${link})
          endif()
        endforeach()
      endwhile()
    endforeach()
    list(APPEND rooms ${room})
  endwhile()
  list(REMOVE_DUPLICATES rooms)
  foreach(room IN LISTS rooms)
    if(NOT room IN_LIST HUBGEN_ROOMS)
      message(FATAL_ERROR "The room ${room}/ holds targets but stands in no place of "
                          "HUBGEN_ROOMS, the order of the rooms in the top CMakeLists.txt.")
    endif()
  endforeach()
  list(JOIN HUBGEN_ROOMS " " order)
  set(text "ORDER ${order}\n")
  foreach(room IN LISTS rooms)
    list(APPEND rooms_${room} ${room})
    list(REMOVE_DUPLICATES rooms_${room})
    list(JOIN rooms_${room} " " allowed)
    string(APPEND text "${room} ${allowed}\n")
    if(tests_${room})
      list(APPEND tests_${room} ${rooms_${room}})
      list(REMOVE_DUPLICATES tests_${room})
      list(JOIN tests_${room} " " allowed)
      string(APPEND text "TESTS ${room} ${allowed}\n")
    endif()
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

# The cores the tests may take at once: all the machine has. The test presets hand ctest a
# resource file that offers that many; every test takes one, and a test that starts jobs of
# its own takes HUBGEN_TEST_JOBS of them and starts that many, so that the machine is kept busy
# and never oversubscribed.
# nproc counts the cores this process may run on, where the machine's count would not.
find_program(HUBGEN_NPROC nproc)
if(HUBGEN_NPROC)
  execute_process(COMMAND ${HUBGEN_NPROC} OUTPUT_VARIABLE HUBGEN_CORES
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT HUBGEN_CORES MATCHES "^[1-9][0-9]*$")
  cmake_host_system_information(RESULT HUBGEN_CORES QUERY NUMBER_OF_LOGICAL_CORES)
endif()
if(HUBGEN_CORES LESS 4)
  set(HUBGEN_TEST_JOBS ${HUBGEN_CORES})
else()
  set(HUBGEN_TEST_JOBS 4)
endif()
function(hubgen_write_test_resources)
  file(WRITE ${PROJECT_BINARY_DIR}/test_resources.json
       "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"cores\": "
       "[{\"id\": \"0\", \"slots\": ${HUBGEN_CORES}}]}]}\n")
endfunction()

# Every test is bounded in time: a test that hangs fails, and the run still ends with its
# summary. Called at the end of each folder that adds tests (cmake_language(DEFER)); fails the
# configure where a test of the folder has no TIMEOUT, and gives a test that names no share of
# the cores one.
function(hubgen_check_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      message(FATAL_ERROR "The test ${test} has no TIMEOUT.")
    endif()
    get_test_property(${test} RESOURCE_GROUPS groups)
    if(NOT groups)
      set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "cores:1")
    endif()
  endforeach()
endfunction()

# hubgen_gzip(<file> <output>): a rule that compresses <file> as a distribution wants it:
# gzip -9n, so that the bytes do not depend on the time or the file name.
function(hubgen_gzip file output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${HUBGEN_GZIP} -9n -c ${file} > ${output}
    DEPENDS ${file} VERBATIM)
endfunction()

# hubgen_generator(<program> SOURCES <file>... LINKS <target>...): the library
# hubgen_<program>_generator, all of the program but its entry point (its profile and its
# writers, for the tests, fuzzers and benchmarks that run it in-process), and the program itself
# from main.cc, known as hubgen::<program> too, as the installed package names it.
function(hubgen_generator program)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS")
  add_library(hubgen_${program}_generator STATIC ${ARG_SOURCES})
  add_library(hubgen::${program}_generator ALIAS hubgen_${program}_generator)
  target_link_libraries(hubgen_${program}_generator PUBLIC ${ARG_LINKS})
  hubgen_product(hubgen_${program}_generator)
  add_executable(${program} main.cc)
  add_executable(hubgen::${program} ALIAS ${program})
  target_link_libraries(${program} PRIVATE hubgen_${program}_generator)
  hubgen_program(${program})
endfunction()
