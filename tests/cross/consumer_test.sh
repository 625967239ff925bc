#!/usr/bin/env bash
# hubgen built for another Linux processor, installed, and found by find_package(hubgen) from a
# project built for that processor too: its dunmak runs on the build host through the emulator,
# as CMAKE_CROSSCOMPILING_EMULATOR or as the command list of HUBGEN_DUNMAK_EXECUTABLE, and the
# application then runs under the emulator. Without either, the configure fails at the
# hubgen_generate call and says why.
# usage: consumer_test.sh BUILD_DIR COMPILER SYSROOT EMULATOR...
set -euo pipefail
. "$(dirname "$0")/../bounds.sh"
build=$1 compiler=$2 sysroot=$3
shift 3
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"
# The target's toolchain as a user writes it, without an emulator of its own.
cat > "$work/toolchain.cmake" <<CMAKE
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR target)
set(CMAKE_CXX_COMPILER $compiler)
set(CMAKE_FIND_ROOT_PATH $sysroot)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
CMAKE
mkdir "$work/app"
printf 'int Lookup(int key) [9];\n' > "$work/app/devices.spec"
cat > "$work/app/main.cc" <<'CC'
#include <stdio.h>

#include "REGISTER.H"

int main() {
  printf("%d\n", oRegister.ExecuteLookup(1));
  return 0;
}
CC
cat > "$work/app/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(app LANGUAGES CXX)
find_package(hubgen REQUIRED)
add_executable(app main.cc)
hubgen_generate(app GENERATOR dunmak SPEC devices.spec)
CMAKE
configure() {
  cmake -S "$work/app" -B "$work/b" -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
        -Dhubgen_DIR="$work/prefix/lib/cmake/hubgen" "$@" > "$work/configure.log" 2>&1
}

rm -rf "$work/b"
if configure; then fail "a cross build without a host generator configured"; fi
tr -s '\n ' ' ' < "$work/configure.log" | grep -qF "whose dunmak the build host cannot run" ||
  { cat "$work/configure.log"; fail "no message for a cross build without a host generator"; }

list=$(IFS=';'; echo "${emulator[*]}")
for way in "-DCMAKE_CROSSCOMPILING_EMULATOR=$list" "-DHUBGEN_DUNMAK_EXECUTABLE=$list;$work/prefix/bin/dunmak"; do
  rm -rf "$work/b"
  configure "$way" || { cat "$work/configure.log"; fail "configure with $way"; }
  cmake --build "$work/b" > "$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build with $way"; }
  out=$(timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_PROGRAM_SECONDS" "${emulator[@]}" "$work/b/app")
  [ "$out" = 9 ] || fail "the application printed '$out', not 9, with $way"
done
echo "the installed package works in a cross build, through the emulator both ways"
