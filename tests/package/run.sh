#!/usr/bin/env bash
# Using the generators from a CMake build, as a user would.
# usage: run.sh SCENARIO HUBGEN_BUILD_DIR HUBGEN_SOURCE_DIR
set -euo pipefail
scenario=$1 build=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CMAKE_BUILD_PARALLEL_LEVEL=4
fail() { echo "FAIL: $*"; exit 1; }
# The generators, as the build lists them (a CMake list).
IFS=';' read -r -a generators <<< "${HUBGEN_GENERATORS:?the test sets HUBGEN_GENERATORS}"

install_prefix() {
  cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"
}

# Configures and builds a copy of the examples against the installed package, in folder $1.
build_examples() {
  cmake -S "$work/examples" -B "$1" -DCMAKE_PREFIX_PATH="$work/prefix" > "$1.configure.log"
  cmake --build "$1" > "$1.build.log" 2>&1 || { cat "$1.build.log"; return 1; }
}

case $scenario in
  find_package)
    install_prefix
    expected=(share/doc/hubgen/CHANNEL.H share/doc/hubgen/devices.spec
              lib/cmake/hubgen/hubgenConfig.cmake lib/cmake/hubgen/hubgenConfigVersion.cmake)
    for generator in "${generators[@]}"; do
      expected+=("bin/$generator" "share/man/man1/$generator.1")
    done
    for file in "${expected[@]}"; do
      [ -e "$work/prefix/$file" ] || fail "not installed: $file"
    done
    cp -r "$work/prefix/share/doc/hubgen/examples" "$work/examples"
    build_examples "$work/b"
    ctest --test-dir "$work/b" --output-on-failure
    ;;

  add_subdirectory)
    mkdir "$work/super"
    cat > "$work/super/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(super LANGUAGES CXX)
enable_testing()
add_subdirectory("$source" hubgen)
add_subdirectory("$source/examples" examples)
CMAKE
    cmake -S "$work/super" -B "$work/b" > "$work/configure.log"
    cmake --build "$work/b" > "$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
    ctest --test-dir "$work/b" --output-on-failure
    ;;

  incremental | incremental_ninja)
    if [ "$scenario" = incremental_ninja ]; then
      command -v ninja > /dev/null || { echo "no ninja here"; exit 77; }
      export CMAKE_GENERATOR=Ninja
    fi
    install_prefix
    cp -r "$source/examples" "$work/examples"
    build_examples "$work/b"
    log="$work/b.build.log"
    cmake --build "$work/b" > "$log" 2>&1
    ! grep -E "Generating|Building" "$log" || fail "a second build did work"

    touch "$work/examples/register_devices/devices.spec"
    cmake --build "$work/b" > "$log" 2>&1
    grep -q "Generating dunmak hub" "$log" || fail "touching the spec did not rerun dunmak"
    ! grep "Building" "$log" || fail "touching the spec recompiled something"

    echo "int Count(int device);" >> "$work/examples/register_devices/devices.spec"
    cmake --build "$work/b" > "$log" 2>&1
    grep -q "Generating dunmak hub" "$log" || fail "editing the spec did not rerun dunmak"
    grep -q "REGISTER.CPP.o" "$log" || fail "the hub source was not recompiled"
    grep -q "main.cc.o" "$log" || fail "a source including the hub header was not recompiled"
    ! grep "report.cc.o" "$log" || fail "a source not including the hub was recompiled"
    ! grep -E "(Building|Generating).*(roster|broadcast|peltix|holva)" "$log" ||
      fail "another example was rebuilt"
    ;;

  syntax_error)
    install_prefix
    cp -r "$source/examples" "$work/examples"
    build_examples "$work/b"
    out="$work/b/register_devices/hubgen_register_devices"
    before=$(cat "$out"/CHNNLDEF.H "$out"/REGISTER.CPP "$out"/REGISTER.H "$out"/APP.CPP | md5sum)
    echo "int Broken(int a) [x];" >> "$work/examples/register_devices/devices.spec"
    if cmake --build "$work/b" > "$work/error.log" 2>&1; then fail "the build passed"; fi
    grep -qF "*** Syntax error: (6:20) [] has no argument. ***" "$work/error.log" ||
      { cat "$work/error.log"; fail "the error line is not in the build output"; }
    after=$(cat "$out"/CHNNLDEF.H "$out"/REGISTER.CPP "$out"/REGISTER.H "$out"/APP.CPP | md5sum)
    [ "$before" = "$after" ] || fail "the generated files changed"
    ;;

  reproducible)
    install_prefix
    cp -r "$source/examples" "$work/examples"
    build_examples "$work/first"
    build_examples "$work/second-with-a-longer-name"
    for example in register_devices roster_plugins broadcast_sensors; do
      diff -r -x .staging "$work/first/$example/hubgen_$example" \
                          "$work/second-with-a-longer-name/$example/hubgen_$example" ||
        fail "$example differs between build folders"
    done
    ;;

  output_dir_used_twice)
    install_prefix
    mkdir "$work/twice"
    printf 'f();\n' > "$work/twice/a.spec"
    cat > "$work/twice/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(twice LANGUAGES CXX)
find_package(hubgen REQUIRED)
file(WRITE ${CMAKE_BINARY_DIR}/main.cc "int main() { return 0; }\n")
add_executable(one ${CMAKE_BINARY_DIR}/main.cc)
add_executable(two ${CMAKE_BINARY_DIR}/main.cc)
hubgen_generate(one GENERATOR dunmak SPEC a.spec OUTPUT_DIR hub)
hubgen_generate(two GENERATOR holva SPEC a.spec OUTPUT_DIR hub)
CMAKE
    if cmake -S "$work/twice" -B "$work/b" -DCMAKE_PREFIX_PATH="$work/prefix" > "$work/log" 2>&1
    then fail "configure passed"; fi
    grep -q "is already the output of another" "$work/log" || { cat "$work/log"; fail "no message"; }
    ;;

  host_executable)
    # A cross build names generators that run on the build host.
    install_prefix
    cp -r "$source/examples" "$work/examples"
    cat > "$work/host-dunmak" <<SH
#!/bin/sh
echo ran >> "$work/host-dunmak.log"
exec "$work/prefix/bin/dunmak" "\$@"
SH
    chmod +x "$work/host-dunmak"
    cmake -S "$work/examples" -B "$work/b" -DCMAKE_PREFIX_PATH="$work/prefix" \
          -DHUBGEN_DUNMAK_EXECUTABLE="$work/host-dunmak" > "$work/configure.log"
    cmake --build "$work/b" > "$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
    [ "$(cat "$work/host-dunmak.log")" = ran ] || fail "the host executable did not run"
    ;;

  man_pages)
    install_prefix
    for page in "${generators[@]}"; do
      warnings=$(groff -man -Tutf8 -ww -z "$work/prefix/share/man/man1/$page.1" 2>&1)
      [ -z "$warnings" ] || fail "$page.1: $warnings"
      MANWIDTH=80 man -l "$work/prefix/share/man/man1/$page.1" | grep -q "EXIT STATUS" ||
        fail "$page.1 does not render"
    done
    ;;

  *) fail "unknown scenario $scenario" ;;
esac
echo "$scenario: passed"
