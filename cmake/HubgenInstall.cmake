# Installs the programs, their manual pages (man/), the example CHANNEL.H as
# hubgen::example_channel, the examples and the CMake package; `cpack` packs the same tree.

include(CMakePackageConfigHelpers)

set(HUBGEN_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/hubgen")

install(TARGETS ${HUBGEN_GENERATORS} example_channel EXPORT hubgenTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped program keeps no compiler notes either, as a distribution strips them (ELF's).
if(CMAKE_OBJCOPY AND NOT WIN32)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program IN ITEMS ${HUBGEN_GENERATORS})
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endif()")
endif()
# CHANNEL.H once, where hubgen::example_channel points; the installed examples link that target.
install(FILES examples/CHANNEL.H DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/hubgen)
add_subdirectory(man)
set(example_specs)
foreach(generator IN LISTS HUBGEN_GENERATORS)
  list(APPEND example_specs examples/${HUBGEN_EXAMPLE_${generator}})
endforeach()
install(FILES README.md ${example_specs} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        PATTERN CHANNEL.H EXCLUDE)

# The licence as a distribution wants it: a machine-readable copyright file, and a changelog,
# both in the documentation folder.
file(READ LICENSE LICENSE_TEXT)
# The text after the title and the copyright line, each line indented, empty ones as " .".
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" LICENSE_TEXT "${LICENSE_TEXT}")
string(STRIP "${LICENSE_TEXT}" LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" LICENSE_TEXT "${LICENSE_TEXT}")
string(REPLACE "\n" "\n " LICENSE_TEXT " ${LICENSE_TEXT}")
configure_file(cmake/package/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
configure_file(cmake/package/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
hubgen_gzip(${PROJECT_BINARY_DIR}/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_target(hubgen_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# For Meson, make and the other builds that find programs with pkg-config; in share/, since the
# file's place, two folders below the prefix, is where it works out the prefix from.
configure_file(cmake/package/hubgen.pc.in ${PROJECT_BINARY_DIR}/hubgen.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/hubgen.pc DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/pkgconfig)

install(EXPORT hubgenTargets NAMESPACE hubgen:: DESTINATION ${HUBGEN_PACKAGE_DIR})
configure_package_config_file(cmake/hubgenConfig.cmake.in
  ${PROJECT_BINARY_DIR}/hubgenConfig.cmake INSTALL_DESTINATION ${HUBGEN_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/hubgenConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/hubgenConfig.cmake
              ${PROJECT_BINARY_DIR}/hubgenConfigVersion.cmake
              cmake/HubgenGenerators.cmake cmake/HubgenGenerate.cmake cmake/HubgenRun.cmake
              cmake/HubgenSucceeded.status
        DESTINATION ${HUBGEN_PACKAGE_DIR})

set(CPACK_PACKAGE_NAME hubgen)
set(CPACK_PACKAGE_VENDOR "The hubgen authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Code generators for C++ hubs: dunmak, peltix and holva")
set(CPACK_PACKAGE_CONTACT "The hubgen authors <hubgen@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_PACKAGE_DESCRIPTION "\
Each program reads a plain-text file of C-like channel declarations and writes
four C++ files that let clients reach servers only through one global hub
object: dunmak a register with one server per channel, peltix a roster of
servers per channel, holva a broadcaster that calls every consumer. The
package holds the programs, their manual pages, an example CHANNEL.H, example
applications and a CMake package with hubgen_generate().")
# A .zip of the tree for Windows; a .tar.gz and a .deb elsewhere.
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# An archive's manual pages name the README where the unpacked folder holds it.
list(JOIN HUBGEN_GENERATORS " " HUBGEN_GENERATORS_TEXT)
configure_file(${CMAKE_CURRENT_LIST_DIR}/HubgenArchivePages.cmake.in
               ${PROJECT_BINARY_DIR}/HubgenArchivePages.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/HubgenArchivePages.cmake)
# The dependencies are those of the programs, as dpkg-shlibdeps finds them (libc6 and the
# version its symbols need); without it, on a machine that lacks dpkg-dev, only the name.
find_program(HUBGEN_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(HUBGEN_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()
include(CPack)
