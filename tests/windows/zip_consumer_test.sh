#!/usr/bin/env bash
# The Windows .zip as a user takes it: unpacked into a home folder of any name, found by
# find_package(hubgen) from a project that MinGW-w64 builds, as the README's "Cross-building a
# project of your own" writes it, line for line: its toolchain file, its CMakeLists.txt, and
# each of its configure lines (the package's dunmak.exe through CMAKE_CROSSCOMPILING_EMULATOR,
# or as the command list of HUBGEN_DUNMAK_EXECUTABLE), each in a fresh build folder, whose
# application then runs under the emulator. Without either, the configure fails at the
# hubgen_generate call and says why; and so does a native build pointed at the package.
# usage: zip_consumer_test.sh BUILD_DIR EMULATOR SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/../bounds.sh"
build=$1 emulator=$2 source=$3
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
# A home folder whose name is outside the ANSI code page, as a user's may be; wine hands such
# names on in the locale's character set, UTF-8 here.
export LC_ALL=C.UTF-8
export HOME="$base/Jürgen 李"
mkdir "$HOME"
work=$HOME
fail() { echo "FAIL: $*"; exit 1; }

(cd "$work" && cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/pack" > cpack.log) ||
  { cat "$work/cpack.log"; fail "cpack"; }
zip=$(ls "$work"/pack/hubgen-*.zip)
(cd "$HOME" && cmake -E tar xf "$zip")
root="$HOME/hubgen-1.0-win64"
for file in bin/dunmak.exe bin/peltix.exe bin/holva.exe include/hubgen/CHANNEL.H \
            lib/cmake/hubgen/hubgenConfig.cmake share/doc/hubgen/README.md; do
  [ -e "$root/$file" ] || fail "not in the .zip at $root: $file"
done

# Each page names the README by its place in the unpacked folder; nothing names the build folder.
for page in "$root"/share/man/man1/*.1.gz; do
  gzip -dc "$page" | grep -qxF '.IR share/doc/hubgen/README.md " in the folder the archive was unpacked into" .' ||
    fail "$(basename "$page") names no README of the unpacked folder"
done
named=$(find "$root" \( -name '*.cmake' -o -name '*.sh' \) -exec grep -lF "$build" {} +) || true
[ -z "$named" ] || fail "these name the build folder: $named"

# The README's blocks: "```cmake mingw.cmake", "```cmake CMakeLists.txt" and "```sh cross".
app="$work/app"
mkdir "$app"
awk -v dir="$app" '
  /^```cmake mingw\.cmake$/ { file = dir "/mingw.cmake"; next }
  /^```cmake CMakeLists\.txt$/ { file = dir "/CMakeLists.txt"; next }
  /^```sh cross$/ { file = dir "/cross.sh"; next }
  /^```/ { file = ""; next }
  file != "" { print > file }
' "$source/README.md"
for file in mingw.cmake CMakeLists.txt cross.sh; do
  [ -s "$app/$file" ] || fail "the README has no $file block"
done
printf 'int Lookup(int key) [9];\n' > "$app/devices.spec"
cat > "$app/main.cc" <<'CC'
#include <stdio.h>

#include "REGISTER.H"

int main() {
  printf("%d\n", oRegister.ExecuteLookup(1));
  return 0;
}
CC

# Neither a host generator nor an emulator: the configure says what is missing.
if (cd "$app" && cmake -S . -B none -DCMAKE_TOOLCHAIN_FILE=mingw.cmake \
      -Dhubgen_DIR="$root/lib/cmake/hubgen" > "$work/none.log" 2>&1); then
  fail "a cross build without a host generator configured"
fi
tr -s '\n ' ' ' < "$work/none.log" | grep -qF "whose dunmak the build host cannot run" ||
  { cat "$work/none.log"; fail "no message for a cross build without a host generator"; }
grep -qF "HUBGEN_DUNMAK_EXECUTABLE" "$work/none.log" &&
  grep -qF "CMAKE_CROSSCOMPILING_EMULATOR" "$work/none.log" ||
  { cat "$work/none.log"; fail "the message names neither way out"; }

# A native Linux build pointed at the Windows package stops at configure, naming both platforms.
mkdir "$work/native"
cp "$app/CMakeLists.txt" "$app/devices.spec" "$app/main.cc" "$work/native/"
if (cd "$work/native" && cmake -S . -B b -Dhubgen_DIR="$root/lib/cmake/hubgen" \
      > "$work/native.log" 2>&1); then
  fail "a native build with the Windows package configured"
fi
tr -s '\n ' ' ' < "$work/native.log" | grep -qF "is built for Windows (x86_64), and this build runs on Linux" ||
  { cat "$work/native.log"; fail "no line that names both platforms"; }

# Each configure line, then the build line, in a fresh build folder.
build_line=$(grep '^cmake --build ' "$app/cross.sh")
configures=0
while read -r line; do
  configures=$((configures + 1))
  rm -rf "$app/build"
  (cd "$app" && bash -c "$line" > "$work/configure.log" 2>&1) ||
    { cat "$work/configure.log"; fail "configure: $line"; }
  (cd "$app" && bash -c "$build_line" > "$work/build.log" 2>&1) ||
    { cat "$work/build.log"; fail "build after: $line"; }
  out=$(timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_PROGRAM_SECONDS" "$emulator" "$app/build/app.exe" 2> /dev/null | tr -d '\r')
  [ "$out" = 9 ] || fail "the application printed '$out', not 9, after: $line"
done < <(grep '^cmake -S ' "$app/cross.sh")
[ $configures = 2 ] || fail "$configures configure lines in the README, not 2"
echo "the .zip works from where it was unpacked, both ways the README gives"
