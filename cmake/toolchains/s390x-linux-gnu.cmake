# Linux on s390x with Debian's cross compiler (g++-s390x-linux-gnu); the programs and tests it
# builds run here under qemu-user (qemu-s390x from Debian's qemu-user), with the target's C
# library from /usr/s390x-linux-gnu: the CMAKE_CROSSCOMPILING_EMULATOR that ctest, the tests'
# own runs and hubgen_generate start them with.
find_program(HUBGEN_CROSS_CXX s390x-linux-gnu-g++)
if(NOT HUBGEN_CROSS_CXX)
  message(FATAL_ERROR "No s390x-linux-gnu-g++: install Debian's g++-s390x-linux-gnu.")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/s390x-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
find_program(HUBGEN_QEMU qemu-s390x)
if(HUBGEN_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${HUBGEN_QEMU} -L /usr/s390x-linux-gnu)
endif()
