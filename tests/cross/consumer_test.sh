#!/usr/bin/env bash
# hubgen built for another Linux processor, installed, and found by find_package(hubgen) from a
# project built for that processor too, as the README's walkthrough for aarch64 writes it, line
# for line, with this build's processor for aarch64: its toolchain file, and each configure
# line (the package's dunmak through CMAKE_CROSSCOMPILING_EMULATOR, and a dunmak that runs here
# as HUBGEN_DUNMAK_EXECUTABLE: the package's through the emulator stands in for the host's),
# after which the application runs under the emulator. Without either, the configure fails at
# the hubgen_generate call and says why.
# usage: consumer_test.sh BUILD_DIR SOURCE_DIR COMPILER SYSROOT EMULATOR...
. "$(dirname "$0")/../prologue.sh"
build=$1 source=$2 compiler=$3 sysroot=$4
shift 4
emulator=("$@")

export HOME=$work
arch=$(basename "$compiler")
arch=${arch%-linux-gnu-g++}
cmake --install "$build" --prefix "$HOME/hubgen-aarch64" > "$work/install.log"
mkdir "$work/app"
# The README's blocks, aarch64 made this build's processor, the target's emulator and its
# C library as this build has them.
awk -v dir="$work/app" '
  /^```cmake aarch64\.cmake$/ { file = dir "/aarch64.cmake"; next }
  /^```cmake CMakeLists\.txt$/ { file = dir "/CMakeLists.txt"; next }
  /^```sh cross-linux$/ { file = dir "/cross.sh"; next }
  /^```/ { file = ""; next }
  file != "" { print > file }
' "$source/README.md"
for file in aarch64.cmake CMakeLists.txt cross.sh; do
  [ -s "$work/app/$file" ] || fail "the README has no $file block"
done
list=$(IFS=';'; echo "${emulator[*]}")
sed -i "/-static/d" "$work/app/CMakeLists.txt"
sed -i "s|aarch64-linux-gnu-g++|$compiler|; s|/usr/aarch64-linux-gnu|$sysroot|; s|aarch64|$arch|g" \
  "$work/app/aarch64.cmake"
sed -i "s|\"-DCMAKE_CROSSCOMPILING_EMULATOR=[^\"]*\"|\"-DCMAKE_CROSSCOMPILING_EMULATOR=$list\"|;
        s|-DHUBGEN_DUNMAK_EXECUTABLE=/usr/bin/dunmak|\"-DHUBGEN_DUNMAK_EXECUTABLE=$list;\$HOME/hubgen-aarch64/bin/dunmak\"|" \
  "$work/app/cross.sh"
printf 'int Lookup(int key) [9];\n' > "$work/app/devices.spec"
cat > "$work/app/main.cc" <<'CC'
#include <stdio.h>

#include "REGISTER.H"

int main() {
  printf("%d\n", oRegister.ExecuteLookup(1));
  return 0;
}
CC

# Neither a host generator nor an emulator: the configure says what is missing, and offers a
# command for this processor.
if (cd "$work/app" && cmake -S . -B none -DCMAKE_TOOLCHAIN_FILE=aarch64.cmake \
      -Dhubgen_DIR="$HOME/hubgen-aarch64/lib/cmake/hubgen" > "$work/configure.log" 2>&1); then
  fail "a cross build without a host generator configured"
fi
tr -s '\n ' ' ' < "$work/configure.log" | grep -qF "whose dunmak the build host cannot run" ||
  { cat "$work/configure.log"; fail "no message for a cross build without a host generator"; }
tr -s '\n ' ' ' < "$work/configure.log" | grep -qF "built for Linux ($arch)" &&
  grep -qF "qemu-$arch" "$work/configure.log" ||
  { cat "$work/configure.log"; fail "the message does not fit the target"; }

build_line=$(grep '^cmake --build ' "$work/app/cross.sh")
configures=0
while read -r line; do
  configures=$((configures + 1))
  rm -rf "$work/app/build"
  (cd "$work/app" && bash -c "$line" > "$work/configure.log" 2>&1) ||
    { cat "$work/configure.log"; fail "configure: $line"; }
  (cd "$work/app" && bash -c "$build_line" > "$work/build.log" 2>&1) ||
    { cat "$work/build.log"; fail "build after: $line"; }
  out=$(timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_PROGRAM_SECONDS" "${emulator[@]}" "$work/app/build/app")
  [ "$out" = 9 ] || fail "the application printed '$out', not 9, after: $line"
done < <(grep '^cmake -S ' "$work/app/cross.sh")
[ $configures = 2 ] || fail "$configures configure lines in the README, not 2"
echo "the installed package works in a cross build as the README writes it, both ways"
