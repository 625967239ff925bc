# Installs the programs, their manual pages (man/), the example CHANNEL.H as
# hubgen::example_channel, the examples and the CMake package; `cpack` packs the same tree.

include(CMakePackageConfigHelpers)

set(HUBGEN_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/hubgen")

install(TARGETS ${HUBGEN_GENERATORS} example_channel EXPORT hubgenTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES examples/CHANNEL.H DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/hubgen)
add_subdirectory(man)
install(FILES examples/CHANNEL.H examples/register_devices/devices.spec
              examples/roster_plugins/plugins.spec examples/broadcast_sensors/sensors.spec
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

install(EXPORT hubgenTargets NAMESPACE hubgen:: DESTINATION ${HUBGEN_PACKAGE_DIR})
configure_package_config_file(cmake/hubgenConfig.cmake.in
  ${PROJECT_BINARY_DIR}/hubgenConfig.cmake INSTALL_DESTINATION ${HUBGEN_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/hubgenConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/hubgenConfig.cmake
              ${PROJECT_BINARY_DIR}/hubgenConfigVersion.cmake
              cmake/HubgenGenerators.cmake cmake/HubgenGenerate.cmake cmake/HubgenRun.cmake
        DESTINATION ${HUBGEN_PACKAGE_DIR})

set(CPACK_PACKAGE_NAME hubgen)
set(CPACK_PACKAGE_VENDOR "Velmoran")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Code generators for C++ hubs: dunmak, peltix and holva")
set(CPACK_PACKAGE_CONTACT "hubgen maintainers")
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
include(CPack)
