#!/usr/bin/env bash
# The Windows .zip as a user takes it: unpacked anywhere, under a folder of any name, found by
# find_package(hubgen) from a project that MinGW-w64 builds, whose hub the unpacked dunmak.exe
# generates, run under the emulator as the build host's generator; the application then runs
# under the emulator.
# usage: zip_consumer_test.sh BUILD_DIR EMULATOR TOOLCHAIN_FILE
set -euo pipefail
. "$(dirname "$0")/../bounds.sh"
build=$1 emulator=$2 toolchain=$3
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
# Unpacked and built under a folder whose name is outside the ANSI code page, as a user's home
# folder may be; wine hands such names on in the locale's character set, UTF-8 here.
export LC_ALL=C.UTF-8
work="$base/Jürgen 李"
mkdir "$work"
fail() { echo "FAIL: $*"; exit 1; }

(cd "$work" && cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/pack" > cpack.log) ||
  { cat "$work/cpack.log"; fail "cpack"; }
zip=$(ls "$work"/pack/hubgen-*.zip)
mkdir "$work/unpacked" && (cd "$work/unpacked" && cmake -E tar xf "$zip")
root=$(ls -d "$work"/unpacked/hubgen-*)
for file in bin/dunmak.exe bin/peltix.exe bin/holva.exe include/hubgen/CHANNEL.H \
            lib/cmake/hubgen/hubgenConfig.cmake share/doc/hubgen/README.md; do
  [ -e "$root/$file" ] || fail "not in the .zip: $file"
done

# The generator of the build host: the unpacked one, under the emulator.
cat > "$work/host-dunmak" <<SH
#!/bin/sh
exec "$emulator" "$root/bin/dunmak.exe" "\$@"
SH
chmod +x "$work/host-dunmak"

mkdir "$work/app"
printf 'int Lookup(int key) [9];\n' > "$work/app/a.spec"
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
hubgen_generate(app GENERATOR dunmak SPEC a.spec)
target_link_options(app PRIVATE -static)
CMAKE
cmake -S "$work/app" -B "$work/b" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -Dhubgen_DIR="$root/lib/cmake/hubgen" -DHUBGEN_DUNMAK_EXECUTABLE="$work/host-dunmak" \
      > "$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$work/b" > "$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
out=$(timeout "$HUBGEN_PROGRAM_SECONDS" "$emulator" "$work/b/app.exe" 2> /dev/null | tr -d '\r')
[ "$out" = 9 ] || fail "the application printed '$out', not 9"
echo "the .zip works from where it was unpacked"
