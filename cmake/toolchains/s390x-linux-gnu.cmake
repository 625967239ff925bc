# Linux on s390x, under qemu-s390x: see linux-gnu-cross.cmake.
set(HUBGEN_CROSS_ARCH s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
