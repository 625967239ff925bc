#!/usr/bin/env bash
# Using the generators from a CMake build, as a user would.
# usage: run.sh SCENARIO HUBGEN_BUILD_DIR HUBGEN_SOURCE_DIR
# The bounds of the runs: the generators' runs inside the builds through HUBGEN_RUN_SECONDS.
. "$(dirname "$0")/../prologue.sh"
scenario=$1 build=$2 source=$3
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Whether the log $work/log holds TEXT, however CMake wrapped its lines.
log_holds() { tr -s '\n ' ' ' < "$work/log" | grep -qF -- "$1"; }
# Every program built from generated code runs within bounds of time and output.
bounded="$source/tests/bounded_run.sh"
# The generators, as the build lists them, joined by commas.
IFS=',' read -r -a generators <<< "${HUBGEN_GENERATORS:?the test sets HUBGEN_GENERATORS}"
[ "${#generators[@]}" -ge 3 ] || fail "the generators were not handed over: $HUBGEN_GENERATORS"

# Installs hubgen, and builds a copy of its examples against it in folder $1.
build_installed_examples() {
  install_prefix
  cp -r "$source/examples" "$work/examples"
  build_examples "$1"
}

# Configures the project in folder $1 against the installed package, which must fail; the output
# is left in $work/log.
configure_fails() {
  if cmake -S "$1" -B "$work/b" -DCMAKE_PREFIX_PATH="$work/prefix" > "$work/log" 2>&1; then
    fail "configure passed"
  fi
}

install_prefix() {
  cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"
}

# Configures and builds a copy of the examples against the installed package, in folder $1;
# each of their runs is bounded.
build_examples() {
  cmake -S "$work/examples" -B "$1" -DCMAKE_PREFIX_PATH="$work/prefix" \
        -DHUBGEN_EXAMPLE_LAUNCHER="$bounded;-" > "$1.configure.log"
  cmake --build "$1" > "$1.build.log" 2>&1 || { cat "$1.build.log"; return 1; }
}

# Builds and runs, with each compiler of $3 (default: g++ and clang++), a project against the
# hubgen installed under prefix $1, in folder $2: three hubs on one target, whose every source,
# the hub sources included, is compiled with strict warnings as errors, and a CHANNEL.H of its
# own that includes hubgen's.
build_strict_app() {
  local prefix=$1 app=$2 compilers=0 compiler
  mkdir -p "$app"
  printf 'int* Open(const char *name, int mode) [0];\ndouble Level(int a);\nReset();\n' \
    > "$app/a.spec"
  cat > "$app/CHANNEL.H" <<'CC'
#ifndef APP_CHANNEL_H
#define APP_CHANNEL_H
#include <hubgen/CHANNEL.H>
#endif
CC
  cat > "$app/register.cc" <<'CC'
#include "REGISTER.H"
int RegisterStatus() { return oRegister.ChannelStatus(static_cast<Level *>(nullptr)); }
CC
  cat > "$app/roster.cc" <<'CC'
#include "ROSTER.H"
int RosterStatus() { return oRoster.ChannelStatus(static_cast<Level *>(nullptr)); }
CC
  cat > "$app/broadcast.cc" <<'CC'
#include "BRDCASTR.H"
int BroadcastStatus() { return oBroadcaster.ChannelStatus(static_cast<Level *>(nullptr)); }
CC
  cat > "$app/main.cc" <<'CC'
int RegisterStatus();
int RosterStatus();
int BroadcastStatus();
int main() { return RegisterStatus() + RosterStatus() + BroadcastStatus(); }
CC
  cat > "$app/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(app LANGUAGES CXX)
find_package(hubgen REQUIRED)
add_executable(app main.cc register.cc roster.cc broadcast.cc)
hubgen_generate(app GENERATOR dunmak SPEC a.spec)
hubgen_generate(app GENERATOR peltix SPEC a.spec)
hubgen_generate(app GENERATOR holva SPEC a.spec)
target_include_directories(app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(app PRIVATE hubgen::example_channel)
target_compile_options(app PRIVATE -Wall -Wextra -Wpedantic -Wold-style-cast -Wcast-qual
                       -Wshadow -Wzero-as-null-pointer-constant -Werror
                       $<$<CXX_COMPILER_ID:GNU>:-Wuseless-cast>)
CMAKE
  for compiler in ${3:-g++ clang++}; do
    command -v $compiler > /dev/null || continue
    compilers=$((compilers + 1))
    cmake -S "$app" -B "$app/b-$compiler" -DCMAKE_PREFIX_PATH="$prefix" \
          -DCMAKE_CXX_COMPILER=$compiler > "$app/configure.log"
    cmake --build "$app/b-$compiler" > "$app/build.log" 2>&1 ||
      { cat "$app/build.log"; fail "strict warnings fired with $compiler"; }
    "$bounded" "$app/run.log" "$app/b-$compiler/app" ||
      { tail -c 4000 "$app/run.log"; fail "the application failed with $compiler"; }
  done
  [ $compilers -gt 0 ] || { echo "no compiler here"; exit 77; }
}

# A scenario named NAME_ninja is NAME under Ninja.
if [[ $scenario == *_ninja ]]; then
  command -v ninja > /dev/null || { echo "no ninja here"; exit 77; }
  export CMAKE_GENERATOR=Ninja
fi

# The scenario, from its file of scenarios/; NAME_ninja runs NAME under Ninja, where the file
# says it runs under Ninja too.
file="$(dirname "$0")/scenarios/${scenario%_ninja}.sh"
[ -f "$file" ] || fail "unknown scenario $scenario"
if [[ $scenario == *_ninja ]] && ! grep -q '^# Also run under Ninja' "$file"; then
  fail "unknown scenario $scenario"
fi
# shellcheck source=/dev/null
. "$file"
echo "$scenario: passed"
