# hubgen_generate(<target> GENERATOR <generator> SPEC <file> [OUTPUT_DIR <dir>]
#                 [OUT_VAR <var>] [TYPES <header>])
#
# Generates a hub from the channel specification <file> at build time, adds its hub source to
# <target> and its output directory to the include path of <target>, as a system folder, so that
# the warnings the target turns on do not fire on the generated headers in its own sources. The
# output directory is hubgen_<target>_<generator> in the current build folder unless OUTPUT_DIR
# names another; each call needs one of its own. OUT_VAR sets <var> to the full paths of the
# four generated files. TYPES names a header that the hub source includes first, for the types
# its channels take (std::string, size_t, your own). A SPEC or output directory whose path holds
# a character the build rule cannot carry (a control character, ';', '\', '|', '$', and the few
# the generator in use refuses besides) fails the configure, naming the argument and the
# character; so does a TYPES header's.
#
# The hub's class and object names are global, so a program holds at most one hub of each
# kind: a second call for the same generator on one target fails, and across libraries one
# library should own the hub and the others link it.
#
# The generator runs in a staging folder; a file is copied to the output directory only where
# its bytes changed, so a specification touched without a change in meaning recompiles nothing.
# A deleted output folder or file is made again by the next build. A specification error fails
# the build with one line "<spec>:<line>:<column>: error: <text>".
# The roster and broadcast hubs include "CHANNEL.H": link hubgen::example_channel for the
# example one, or put the folder of yours on the include path of <target>.
#
# <generator> is one of HUBGEN_GENERATORS: dunmak, peltix or holva. The generator that runs is,
# in this order: HUBGEN_<GENERATOR>_EXECUTABLE (HUBGEN_DUNMAK_EXECUTABLE and so on), a path or a
# command whose first word is a program ("wine;C:/hubgen/bin/dunmak.exe"); the package's (or the
# super-project's) generator, which in a cross build runs through CMAKE_CROSSCOMPILING_EMULATOR.
# A cross build with neither fails at the call: the target's generator cannot run on the build
# host.

include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/HubgenGenerators.cmake")

foreach(generator IN LISTS HUBGEN_GENERATORS)
  string(TOUPPER "${generator}" upper)
  set(HUBGEN_${upper}_EXECUTABLE "" CACHE STRING
      "${generator} to run at build time: a path, or a command list (for cross builds)")
endforeach()
unset(upper)

# Fails the configure where the path `value`, given to hubgen_generate(<target>) as `argument`,
# holds a character that the build rule cannot carry under the generator in use: a control
# character, which would end a rule's line; ';', which divides a CMake list; '\', '|' and '$',
# which the rules of Ninja and of the Makefiles read themselves; and the characters of
# `refused`, a regular expression's bracket list. Blanks, quotes, '#', "'" and letters outside
# ASCII are carried as they are, where `refused` does not name them.
function(_hubgen_check_path target argument value refused)
  set(found)
  set(codes 127)
  foreach(code RANGE 1 31)
    list(APPEND codes ${code})
  endforeach()
  foreach(code IN LISTS codes)
    string(ASCII ${code} character)
    string(FIND "${value}" "${character}" at)
    if(NOT at EQUAL -1)
      set(found "the control character ${code}")
      if(code EQUAL 9)
        set(found "a tab")
      elseif(code EQUAL 10)
        set(found "a line feed")
      elseif(code EQUAL 13)
        set(found "a carriage return")
      endif()
      break()
    endif()
  endforeach()
  string(FIND "${value}" ";" semicolon)
  string(REGEX MATCH "[\\|$${refused}]" character "${value}")
  if(NOT found AND NOT semicolon EQUAL -1)
    set(found "';'")
  elseif(NOT found AND NOT character STREQUAL "")
    set(found "'${character}'")
  endif()
  if(found)
    message(FATAL_ERROR "hubgen_generate(${target} ... ${argument} ...): the path \"${value}\" "
                        "holds ${found}, which the build rule cannot carry under the "
                        "${CMAKE_GENERATOR} generator; give the ${argument} a name without it.")
  endif()
endfunction()

# Sets `out` to the platform as a line shows it: "Windows (AMD64)", "Linux (aarch64)", or the
# system alone where no processor is set.
function(_hubgen_platform out system processor)
  if(processor STREQUAL "")
    set(${out} "${system}" PARENT_SCOPE)
  else()
    set(${out} "${system} (${processor})" PARENT_SCOPE)
  endif()
endfunction()

# Sets `command` to an example of a command that runs `generator` of the platform on this build
# host, and `emulator` to the emulator such a command starts: wine for Windows, qemu for Linux
# on another processor.
function(_hubgen_runner generator system processor command emulator)
  if(system STREQUAL "Windows")
    set(${command} "wine;C:/hubgen/bin/${generator}.exe" PARENT_SCOPE)
    set(${emulator} "wine" PARENT_SCOPE)
  else()
    if(processor STREQUAL "")
      set(processor "<processor>")
    endif()
    set(${command} "qemu-${processor};-L;/usr/${processor}-linux-gnu;<prefix>/bin/${generator}"
        PARENT_SCOPE)
    set(${emulator} "qemu-${processor};-L;/usr/${processor}-linux-gnu" PARENT_SCOPE)
  endif()
endfunction()

function(hubgen_generate target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "GENERATOR;SPEC;OUTPUT_DIR;OUT_VAR;TYPES" "")
  # The list again, for callers in folders the first include did not reach.
  include("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/HubgenGenerators.cmake")
  set(run_script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/HubgenRun.cmake")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "hubgen_generate: unknown arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "hubgen_generate: ${target} is not a target")
  endif()
  if(NOT ARG_SPEC)
    message(FATAL_ERROR "hubgen_generate: SPEC is required")
  endif()

  if(NOT ARG_GENERATOR IN_LIST HUBGEN_GENERATORS)
    string(REPLACE ";" ", " known "${HUBGEN_GENERATORS}")
    message(FATAL_ERROR "hubgen_generate: GENERATOR must be one of ${known}")
  endif()
  list(GET HUBGEN_HUB_FILES_${ARG_GENERATOR} 0 hub_source)
  hubgen_output_files(${ARG_GENERATOR} files)

  string(TOUPPER "${ARG_GENERATOR}" upper)
  if(HUBGEN_${upper}_EXECUTABLE)
    # A path or a command list: the build depends on each of its words that is a file here.
    set(generator "${HUBGEN_${upper}_EXECUTABLE}")
    set(generator_depends)
    foreach(word IN LISTS generator)
      if(IS_ABSOLUTE "${word}" AND EXISTS "${word}" AND NOT IS_DIRECTORY "${word}")
        list(APPEND generator_depends "${word}")
      endif()
    endforeach()
  elseif(CMAKE_CROSSCOMPILING AND NOT (TARGET hubgen::${ARG_GENERATOR}
                                       AND CMAKE_CROSSCOMPILING_EMULATOR))
    _hubgen_platform(built_for "${CMAKE_SYSTEM_NAME}" "${CMAKE_SYSTEM_PROCESSOR}")
    _hubgen_runner(${ARG_GENERATOR} "${CMAKE_SYSTEM_NAME}" "${CMAKE_SYSTEM_PROCESSOR}" command
                   emulator)
    message(FATAL_ERROR
      "hubgen_generate(${target} GENERATOR ${ARG_GENERATOR} ...): ${target} is built for "
      "${built_for}, whose ${ARG_GENERATOR} the build host cannot run. Set "
      "HUBGEN_${upper}_EXECUTABLE to a ${ARG_GENERATOR} of the build host "
      "(\"/usr/bin/${ARG_GENERATOR}\"), or to a command that runs one (\"${command}\"); or "
      "find the package and set CMAKE_CROSSCOMPILING_EMULATOR to the command that runs the "
      "target's programs here (${emulator}).")
  elseif(NOT CMAKE_CROSSCOMPILING AND TARGET hubgen::${ARG_GENERATOR}
         AND DEFINED HUBGEN_PACKAGE_SYSTEM AND NOT CMAKE_CROSSCOMPILING_EMULATOR
         AND NOT (HUBGEN_PACKAGE_SYSTEM STREQUAL CMAKE_HOST_SYSTEM_NAME
                  AND (HUBGEN_PACKAGE_PROCESSOR STREQUAL ""
                       OR HUBGEN_PACKAGE_PROCESSOR STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)))
    # A package for another platform found by a build for this one: its programs cannot run
    # here, which the build would only find out at its first generation.
    _hubgen_platform(package "${HUBGEN_PACKAGE_SYSTEM}" "${HUBGEN_PACKAGE_PROCESSOR}")
    _hubgen_platform(host "${CMAKE_HOST_SYSTEM_NAME}" "${CMAKE_HOST_SYSTEM_PROCESSOR}")
    _hubgen_runner(${ARG_GENERATOR} "${HUBGEN_PACKAGE_SYSTEM}" "${HUBGEN_PACKAGE_PROCESSOR}"
                   command emulator)
    message(FATAL_ERROR
      "hubgen_generate(${target} GENERATOR ${ARG_GENERATOR} ...): the hubgen package found "
      "(${hubgen_DIR}) is built for ${package}, and this build runs on ${host}, where its "
      "${ARG_GENERATOR} cannot run. Point CMAKE_PREFIX_PATH or hubgen_DIR at a hubgen for "
      "${host}; or set HUBGEN_${upper}_EXECUTABLE to a ${ARG_GENERATOR} of this host, or to a "
      "command that runs the package's (\"${command}\"); or set CMAKE_CROSSCOMPILING_EMULATOR "
      "to one that runs its programs (${emulator}).")
  elseif(TARGET hubgen::${ARG_GENERATOR})
    # In a cross build, through the emulator that runs the target's programs here.
    set(generator ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:hubgen::${ARG_GENERATOR}>")
    if(NOT CMAKE_CROSSCOMPILING)
      set(generator "$<TARGET_FILE:hubgen::${ARG_GENERATOR}>")
    endif()
    set(generator_depends hubgen::${ARG_GENERATOR})
  else()
    message(FATAL_ERROR "hubgen_generate: no ${ARG_GENERATOR}: find_package(hubgen) first, "
                        "or set HUBGEN_${upper}_EXECUTABLE")
  endif()
  # One argument of the rule's command, its words kept apart for the script.
  string(REPLACE ";" "$<SEMICOLON>" generator "${generator}")

  # Two hubs of one kind would define the same global class and object.
  get_property(kinds TARGET ${target} PROPERTY HUBGEN_GENERATORS_USED)
  if(ARG_GENERATOR IN_LIST kinds)
    message(FATAL_ERROR "hubgen_generate: ${target} already has a ${ARG_GENERATOR} hub. The "
                        "hub's class and object names are global, so a program can hold one hub "
                        "of each kind: put all its channels in one specification, or let one "
                        "library own the hub and link it from the others.")
  endif()
  set_property(TARGET ${target} APPEND PROPERTY HUBGEN_GENERATORS_USED ${ARG_GENERATOR})

  cmake_path(ABSOLUTE_PATH ARG_SPEC BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
             NORMALIZE OUTPUT_VARIABLE spec)
  # Make reads a ':' in a rule's file names as the end of its targets, and CMake 3.25's
  # Makefiles fail on a quoted stretch in an include folder; CMake takes no '#', '<' or '>' in
  # a rule's outputs.
  set(makefiles_refuse "")
  if(CMAKE_GENERATOR MATCHES "Makefiles")
    set(makefiles_refuse ":")
  endif()
  _hubgen_check_path(${target} SPEC "${spec}" "${makefiles_refuse}")
  get_source_file_property(spec_generated "${spec}" GENERATED)
  if(NOT EXISTS "${spec}" AND NOT spec_generated)
    message(FATAL_ERROR "hubgen_generate(${target} ... SPEC ${ARG_SPEC}): ${spec} does not "
                        "exist, and no rule of this project generates it.")
  endif()
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR "hubgen_${target}_${ARG_GENERATOR}")
  endif()
  cmake_path(ABSOLUTE_PATH ARG_OUTPUT_DIR BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
             NORMALIZE OUTPUT_VARIABLE output_dir)
  if(CMAKE_GENERATOR MATCHES "Makefiles")
    string(APPEND makefiles_refuse "\"")
  endif()
  _hubgen_check_path(${target} OUTPUT_DIR "${output_dir}" "${makefiles_refuse}#<>")

  # The four file names are fixed, so two hubs in one folder would overwrite each other.
  get_property(used GLOBAL PROPERTY HUBGEN_OUTPUT_DIRS)
  if(output_dir IN_LIST used)
    message(FATAL_ERROR "hubgen_generate: ${output_dir} is already the output of another "
                        "hubgen_generate call; give this one its own OUTPUT_DIR")
  endif()
  set_property(GLOBAL APPEND PROPERTY HUBGEN_OUTPUT_DIRS "${output_dir}")

  # The generator runs in a staging folder beside the build's own files, so that the output
  # folder holds the four files alone. The build makes the staging folder and everything in it
  # itself, so that deleting it or the output folder needs no new configure. The script writes
  # its status there, and the rule compares it, silently, with the status of a run that
  # succeeded, which ships beside the script. Named after the output folder's place in the
  # list, as the rule is.
  list(LENGTH used rule)
  set(staging "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/hubgen_staging_${target}_${rule}")
  set(stamp "${staging}/stamp")
  set(status "${staging}/status")
  list(TRANSFORM files PREPEND "${output_dir}/" OUTPUT_VARIABLE outputs)
  # The script's arguments for both rules; the file names joined by commas, so that the list
  # stays one argument.
  list(JOIN files "," file_names)
  set(run_arguments "-DGENERATOR=${generator}" "-DSPEC=${spec}" "-DSTAGING=${staging}"
                    "-DOUTPUT_DIR=${output_dir}" "-DFILES=${file_names}" "-DSTAMP=${stamp}"
                    "-DSTATUS=${status}")

  add_custom_command(
    OUTPUT "${stamp}"
    BYPRODUCTS ${outputs}
    COMMAND "${CMAKE_COMMAND}" ${run_arguments} -P "${run_script}"
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${status}"
            "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/HubgenSucceeded.status"
    DEPENDS "${spec}" ${generator_depends} "${run_script}"
    COMMENT "Generating ${ARG_GENERATOR} hub from ${ARG_SPEC}"
    VERBATIM)
  # Named after the output folder's place in the list, so one target may take two hubs.
  add_custom_target(hubgen_${target}_${rule} DEPENDS "${stamp}")
  # Ninja runs the rule again when one of its byproducts is missing. Make and the others track
  # no byproducts: before each build of theirs, a missing output file drops the stamp, so that
  # the rule runs again. Ninja would announce such an always-run check in every build.
  if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    add_custom_target(hubgen_${target}_${rule}_check
      COMMAND "${CMAKE_COMMAND}" ${run_arguments} -DCHECK_ONLY=ON -P "${run_script}"
      VERBATIM)
    add_dependencies(hubgen_${target}_${rule} hubgen_${target}_${rule}_check)
  endif()
  add_dependencies(${target} hubgen_${target}_${rule})
  target_sources(${target} PRIVATE "${output_dir}/${hub_source}")
  target_include_directories(${target} SYSTEM PUBLIC "$<BUILD_INTERFACE:${output_dir}>")
  # The hub source takes the target's flags, less the warnings that its fixed text draws under
  # common strict sets: C casts, NULL, interface classes without a virtual destructor (its
  # headers sit beside it, so they are no system headers there) and the global hub object.
  set(msvc "$<CXX_COMPILER_ID:MSVC>")
  set(gnu_like "$<CXX_COMPILER_ID:GNU,Clang,AppleClang>")
  set_property(SOURCE "${output_dir}/${hub_source}" TARGET_DIRECTORY ${target}
    APPEND PROPERTY COMPILE_OPTIONS
    "$<${gnu_like}:-Wno-old-style-cast;-Wno-zero-as-null-pointer-constant;-Wno-non-virtual-dtor>"
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-useless-cast>"
    "$<$<CXX_COMPILER_ID:Clang,AppleClang>:-Wno-global-constructors;-Wno-exit-time-destructors>"
    "$<${msvc}:/wd4265>")
  if(ARG_TYPES)
    cmake_path(ABSOLUTE_PATH ARG_TYPES BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
               NORMALIZE OUTPUT_VARIABLE types)
    # The header goes into a compile option, where '<' and '>' would open or end a generator
    # expression, and into the depend files, where make reads a ':' as it does in a rule.
    set(types_refuse "<>")
    if(CMAKE_GENERATOR MATCHES "Makefiles")
      string(APPEND types_refuse ":")
    endif()
    _hubgen_check_path(${target} TYPES "${types}" "${types_refuse}")
    set_property(SOURCE "${output_dir}/${hub_source}" TARGET_DIRECTORY ${target}
      APPEND PROPERTY COMPILE_OPTIONS
      "$<${msvc}:/FI${types}>" "$<$<NOT:${msvc}>:-include>" "$<$<NOT:${msvc}>:${types}>")
  endif()
  if(ARG_OUT_VAR)
    set(${ARG_OUT_VAR} ${outputs} PARENT_SCOPE)
  endif()
endfunction()
