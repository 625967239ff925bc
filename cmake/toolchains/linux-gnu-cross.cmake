# Linux on the processor HUBGEN_CROSS_ARCH with Debian's cross compiler
# (g++-<arch>-linux-gnu); the programs and tests it builds run here under qemu-user
# (qemu-<arch> from Debian's qemu-user), with the target's C library from /usr/<arch>-linux-gnu:
# the CMAKE_CROSSCOMPILING_EMULATOR that ctest, the tests' own runs and hubgen_generate start
# them with. Included by the toolchain file of each processor, which names it.
find_program(HUBGEN_CROSS_CXX ${HUBGEN_CROSS_ARCH}-linux-gnu-g++)
if(NOT HUBGEN_CROSS_CXX)
  message(FATAL_ERROR "No ${HUBGEN_CROSS_ARCH}-linux-gnu-g++: install Debian's "
                      "g++-${HUBGEN_CROSS_ARCH}-linux-gnu.")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${HUBGEN_CROSS_ARCH})
set(CMAKE_C_COMPILER ${HUBGEN_CROSS_ARCH}-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER ${HUBGEN_CROSS_ARCH}-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${HUBGEN_CROSS_ARCH}-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
find_program(HUBGEN_QEMU qemu-${HUBGEN_CROSS_ARCH})
if(HUBGEN_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${HUBGEN_QEMU} -L /usr/${HUBGEN_CROSS_ARCH}-linux-gnu)
endif()
