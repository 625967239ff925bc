# Linux on aarch64, under qemu-aarch64: see linux-gnu-cross.cmake.
set(HUBGEN_CROSS_ARCH aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
