# Linux on aarch64 with Debian's cross compiler (g++-aarch64-linux-gnu); the programs and tests it
# builds run here under qemu-user (qemu-aarch64 from Debian's qemu-user), with the target's C
# library from /usr/aarch64-linux-gnu: the CMAKE_CROSSCOMPILING_EMULATOR that ctest, the tests'
# own runs and hubgen_generate start them with.
find_program(HUBGEN_CROSS_CXX aarch64-linux-gnu-g++)
if(NOT HUBGEN_CROSS_CXX)
  message(FATAL_ERROR "No aarch64-linux-gnu-g++: install Debian's g++-aarch64-linux-gnu.")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
find_program(HUBGEN_QEMU qemu-aarch64)
if(HUBGEN_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${HUBGEN_QEMU} -L /usr/aarch64-linux-gnu)
endif()
