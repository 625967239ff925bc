#!/usr/bin/env bash
# Using the generators from a CMake build, as a user would.
# usage: run.sh SCENARIO HUBGEN_BUILD_DIR HUBGEN_SOURCE_DIR
set -euo pipefail
# The bounds of the runs: the generators' runs inside the builds through HUBGEN_RUN_SECONDS.
. "$(dirname "$0")/../bounds.sh"
scenario=$1 build=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
fail() { echo "FAIL: $*"; exit 1; }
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

case $scenario in
  find_package)
    install_prefix
    expected=(include/hubgen/CHANNEL.H share/doc/hubgen/devices.spec share/doc/hubgen/README.md
              share/doc/hubgen/copyright lib/cmake/hubgen/hubgenConfig.cmake
              lib/cmake/hubgen/hubgenConfigVersion.cmake)
    for generator in "${generators[@]}"; do
      expected+=("bin/$generator" "share/man/man1/$generator.1.gz")
    done
    for file in "${expected[@]}"; do
      [ -e "$work/prefix/$file" ] || fail "not installed: $file"
    done
    copies=$(find "$work/prefix" -name CHANNEL.H | wc -l)
    [ "$copies" = 1 ] || fail "CHANNEL.H installed $copies times"
    cp -r "$work/prefix/share/doc/hubgen/examples" "$work/examples"
    build_examples "$work/b"
    ctest --test-dir "$work/b" --output-on-failure --timeout "$HUBGEN_PROGRAM_SECONDS"
    ;;

  add_subdirectory)
    # hubgen inside a super-project: the examples build and run against its targets, and a
    # super-project that turns hubgen's install off installs nothing of it.
    mkdir "$work/super"
    cat > "$work/super/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(super LANGUAGES CXX)
enable_testing()
set(HUBGEN_INSTALL OFF)
add_subdirectory("$source" hubgen)
add_subdirectory("$source/examples" examples)
file(WRITE \${CMAKE_BINARY_DIR}/main.cc "int main() { return 0; }\n")
add_executable(app \${CMAKE_BINARY_DIR}/main.cc)
hubgen_generate(app GENERATOR peltix SPEC "$source/examples/roster_plugins/plugins.spec")
target_link_libraries(app PRIVATE hubgen::example_channel)
install(TARGETS app)
CMAKE
    cmake -S "$work/super" -B "$work/b" -DHUBGEN_EXAMPLE_LAUNCHER="$bounded;-" \
          > "$work/configure.log"
    cmake --build "$work/b" > "$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
    ctest --test-dir "$work/b" --output-on-failure --timeout "$HUBGEN_PROGRAM_SECONDS"
    cmake --install "$work/b" --prefix "$work/prefix" > "$work/install.log"
    installed=$(cd "$work/prefix" && find . -type f | sort)
    [ "$installed" = "./bin/app" ] || fail "installed more than the application: $installed"
    ;;

  incremental | incremental_ninja)
    build_installed_examples "$work/b"
    log="$work/b.build.log"
    cmake --build "$work/b" > "$log" 2>&1
    ! grep -E "Generating|Building" "$log" || fail "a second build did work"
    if [ "${CMAKE_GENERATOR:-}" = Ninja ] && [ "$(cat "$log")" != "ninja: no work to do." ]; then
      cat "$log"
      fail "a build with nothing to do said more than that"
    fi
    # Running the examples shows what they print, and no command line of the build's own.
    cmake --build "$work/b" --target run_examples > "$log" 2>&1 || { cat "$log"; exit 1; }
    grep -q -- "--- register_devices" "$log" || { cat "$log"; fail "the examples did not run"; }
    ! grep -E -- "-E echo|bounded_run" "$log" || fail "the examples' run shows its command line"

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

  error_lines | error_lines_ninja)
    # A failed generation shows one line an editor can jump to, and keeps the earlier files.
    install_prefix
    mkdir "$work/app"
    spec="$work/app/app.spec"
    printf 'int Open(int mode);\n' > "$spec"
    echo 'int main() { return 0; }' > "$work/app/main.cc"
    cat > "$work/app/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(app LANGUAGES CXX)
find_package(hubgen REQUIRED)
add_executable(app main.cc)
hubgen_generate(app GENERATOR dunmak SPEC app.spec)
CMAKE
    cmake -S "$work/app" -B "$work/b" -DCMAKE_PREFIX_PATH="$work/prefix" > "$work/configure.log"
    cmake --build "$work/b" > "$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
    out="$work/b/hubgen_app_dunmak"
    before=$(cat "$out"/CHNNLDEF.H "$out"/REGISTER.CPP "$out"/REGISTER.H "$out"/APP.CPP | md5sum)
    arguments=$(for i in $(seq 0 50); do printf 'int a%d, ' "$i"; done)
    arguments="${arguments%, }"

    # Each case: how to spoil the specification, the line the build must show, and the note
    # that must follow it, if any.
    expect() {
      if cmake --build "$work/b" > "$work/error.log" 2>&1; then fail "the build passed"; fi
      grep -qxF -- "$1" "$work/error.log" || { cat "$work/error.log"; fail "no line: $1"; }
      if [ -n "${2:-}" ]; then
        [ "$(grep -A1 -xF -- "$1" "$work/error.log" | sed -n 2p)" = "$2" ] ||
          { cat "$work/error.log"; fail "the line is not followed by the note: $2"; }
      elif grep -q ": note: " "$work/error.log"; then
        cat "$work/error.log"
        fail "a note where the error points at the mistake"
      fi
      ! grep -qE "Version 1.0|CMake Error|\*\*\* (Syntax|Execution) error" "$work/error.log" ||
        { cat "$work/error.log"; fail "more than the one line"; }
      after=$(cat "$out"/CHNNLDEF.H "$out"/REGISTER.CPP "$out"/REGISTER.H "$out"/APP.CPP | md5sum)
      [ "$before" = "$after" ] || fail "the generated files changed"
    }
    printf 'int Open(int mode);\n\nint Broken(int a) [x];\n' > "$spec"
    expect "$spec:3:20: error: [] has no argument."
    printf 'int Open(int mode)\nint Close(int a);\n' > "$spec"
    expect "$spec:2:4: error: Expected ;." "$spec:1:18: note: a ';' is missing after this"
    printf 'int Level(int a;\nvoid Other(int c);\n' > "$spec"
    expect "$spec:3: error: Unexpected end-of-file." "$spec:1:10: note: this '(' is never closed"
    { printf 'int Level(int a;\n'; for i in $(seq 0 59); do printf 'void channel%d(int a);\n' "$i"; done; } \
      > "$spec"
    expect "$spec:45:4: error: Channel spec too long." "$spec:1:10: note: this '(' is never closed"
    printf 'int Count()\n' > "$spec"
    expect "$spec:2: error: Unexpected end-of-file." "$spec:1:11: note: a ';' is missing after this"
    printf '// logging channels\nint A();\n' > "$spec"
    expect "$spec:1:1: error: Can't find function name." \
           "$spec:1:1: note: the specification has no comments"
    printf 'unsinged Count();\n' > "$spec"
    expect "$spec:1:15: error: Expected '('." "$spec:1:1: note: 'unsinged' is read as the channel's name: a return type is int, long, float, double or void"
    printf 'int Ch(void(*cb)(void));\n' > "$spec"
    expect "$spec:1:23: error: Expected ;." "$spec:1:12: note: a function pointer parameter needs a type name: a typedef in CHANNEL.H or the TYPES header"
    printf 'void f(int n, const char *s = "");\n' > "$spec"
    expect "$spec:1:33: error: Invalid argument name." "$spec:1:29: note: a parameter's name is its last word, and this one ends in its default value; a named constant (= kEmpty) works"
    printf 'int Open(int mode);\nint Close(int a,\n)' > "$spec"
    expect "$spec:3:1: error: Invalid argument name."
    printf 'int Open(int mode);\nint Open(int mode);\n' > "$spec"
    expect "$spec:2:19: error: Open is declared twice." "$spec:1:5: note: 'Open' is declared first here"
    printf 'f(%s);\n' "$arguments" > "$spec"
    expect "$spec:1:$(( ${#arguments} + 3 )): error: Too many arguments."
    { printf 'f('; printf '%997s' ''; printf ');\n'; } > "$spec"
    expect "$spec:1:1000: error: Channel spec too long."
    { printf 'f();'; printf '%999s' ''; printf '\n'; } > "$spec"
    expect "$spec:2: error: Channel spec too long."
    rm "$spec" && mkdir "$spec"
    expect "$spec: error: Can't read file $spec."
    ;;

  reproducible)
    install_prefix
    cp -r "$source/examples" "$work/examples"
    build_examples "$work/first"
    build_examples "$work/second-with-a-longer-name"
    hubs=0
    for hub in "$work"/first/*/hubgen_*; do
      hubs=$((hubs + 1))
      diff -r "$hub" "$work/second-with-a-longer-name/${hub#"$work/first/"}" ||
        fail "$hub differs between build folders"
    done
    [ $hubs -eq 3 ] || fail "$hubs hub folders, not 3"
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
    configure_fails "$work/twice"
    log_holds "is already the output of another" || { cat "$work/log"; fail "no message"; }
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

  hostile_names | hostile_names_ninja)
    # A SPEC or OUTPUT_DIR whose name no build rule can carry fails the configure, naming the
    # argument and the character; every other name builds. The names are read from files, so
    # that they reach hubgen_generate byte for byte.
    install_prefix
    mkdir "$work/app"
    echo 'int main() { return 0; }' > "$work/app/main.cc"
    cat > "$work/app/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(app LANGUAGES CXX)
find_package(hubgen REQUIRED)
add_executable(app main.cc)
file(READ spec.name spec)
file(READ output.name output)
file(READ types.name types)
if(types STREQUAL "")
  hubgen_generate(app GENERATOR dunmak SPEC "${spec}" OUTPUT_DIR "${output}")
else()
  hubgen_generate(app GENERATOR dunmak SPEC "${spec}" OUTPUT_DIR "${output}" TYPES "${types}")
endif()
CMAKE
    names() {
      printf '%s' "$1" > "$work/app/spec.name"
      printf '%s' "$2" > "$work/app/output.name"
      printf '%s' "${3:-}" > "$work/app/types.name"
    }
    printf 'int Lookup(int key) [9];\n' > "$work/app/a.spec"
    refused=($'\n' $'\t' $'\r' $'\x01' $'\x7f' ';' '\' '|' '$')
    shown=("a line feed" "a tab" "a carriage return" "the control character 1"
           "the control character 127" "';'" "'\\'" "'|'" "'\$'")
    # Check that the name of ARGUMENT with a character shown as SHOWN fails the configure.
    refused() {
      configure_fails "$work/app"
      log_holds "$1 ...): the path" && log_holds "holds $2, which the build rule" ||
        { cat "$work/log"; fail "$1 with $2: no message"; }
    }
    for i in "${!refused[@]}"; do
      c=${refused[$i]}
      names "a${c}b.spec" out
      refused SPEC "${shown[$i]}"
      names a.spec "out${c}\$(touch hacked)"
      refused OUTPUT_DIR "${shown[$i]}"
      names a.spec out "t${c}x.h"
      refused TYPES "${shown[$i]}"
    done
    # A TYPES header goes into a compile option, where '<' and '>' are a generator expression's.
    for c in '<' '>'; do
      names a.spec out "a${c}b.h"
      refused TYPES "'$c'"
    done
    # CMake takes no '#', '<' or '>' in a rule's output; make no ':' in a rule's files, and
    # CMake's Makefiles no quotes in an include folder.
    for c in '#' '<' '>'; do
      names a.spec "out${c}"
      refused OUTPUT_DIR "'$c'"
    done
    output=$'out dir \'x\' ü'
    if [ "${CMAKE_GENERATOR:-}" = Ninja ]; then
      output=$'out dir "q" \'x\' ü'
    else
      names "a:b.spec" out
      refused SPEC "':'"
      names a.spec "o:b"
      refused OUTPUT_DIR "':'"
      names a.spec 'o"q"'
      refused OUTPUT_DIR "'\"'"
      names a.spec out "t:x.h"
      refused TYPES "':'"
    fi
    spec=$'my "odd" #1 \'spec\' é.spec'
    cp "$work/app/a.spec" "$work/app/$spec"
    types=$'my "odd" #1 \'types\' é.h'
    printf 'typedef int Key;\n' > "$work/app/$types"
    printf 'int Lookup(Key key) [9];\n' > "$work/app/$spec"
    names "$spec" "$output" "$types"
    cmake -S "$work/app" -B "$work/b" -DCMAKE_PREFIX_PATH="$work/prefix" > "$work/log" 2>&1 ||
      { cat "$work/log"; fail "configure with an accepted name"; }
    cmake --build "$work/b" > "$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
    for file in CHNNLDEF.H REGISTER.CPP REGISTER.H APP.CPP; do
      [ -f "$work/b/$output/$file" ] || fail "no $file in '$output'"
    done
    grep -q ExecuteLookup "$work/b/$output/REGISTER.H" || fail "another specification was read"
    ! find "$work" -name hacked | grep -q . || fail "a name ran a command"
    ;;

  meson_and_make)
    # The README's meson.build and Makefile build the register example through hubgen.pc, from
    # an installed prefix and from the unpacked .tar.gz, and it prints what the CMake build of
    # it prints.
    command -v meson > /dev/null && command -v pkg-config > /dev/null ||
      { echo "no meson or pkg-config here"; exit 77; }
    install_prefix
    cp -r "$source/examples" "$work/examples"
    build_examples "$work/cmake"
    expected=$("$work/cmake/register_devices/register_devices")
    awk -v dir="$work" '
      /^```meson meson\.build$/ { file = dir "/meson.build"; next }
      /^```make Makefile$/ { file = dir "/Makefile"; next }
      /^```/ { file = ""; next }
      file != "" { print > file }
    ' "$source/README.md"
    [ -s "$work/meson.build" ] && [ -s "$work/Makefile" ] || fail "the README has no meson.build or Makefile"
    (cd "$work/cmake" && cpack -G TGZ --config "$build/CPackConfig.cmake" -B "$work/pack" > cpack.log) ||
      { cat "$work/cmake/cpack.log"; fail "cpack"; }
    # The archive unpacked, and the prefix moved, into folders with a blank and a letter
    # outside ASCII in their names: the package finds itself from where it is.
    mkdir "$work/tgz dir é" && tar xzf "$work"/pack/hubgen-*.tar.gz -C "$work/tgz dir é"
    mkdir "$work/my tools é" && cp -r "$work/prefix" "$work/my tools é/"
    for pkgconfig in "$work/my tools é/prefix/share/pkgconfig" \
                     "$(ls -d "$work/tgz dir é"/hubgen-*)/share/pkgconfig"; do
      for tool in meson make; do
        app="$work/app-$tool-$(basename "$(dirname "$(dirname "$pkgconfig")")")"
        app=${app// /-}
        cp -r "$source/examples/register_devices" "$app"
        rm "$app/CMakeLists.txt"
        if [ $tool = meson ]; then
          cp "$work/meson.build" "$app/"
          (cd "$app" && PKG_CONFIG_PATH="$pkgconfig" meson setup build > setup.log 2>&1 &&
             meson compile -C build > compile.log 2>&1) ||
            { cat "$app"/*.log; fail "meson with $pkgconfig"; }
          program="$app/build/register_devices"
        else
          cp "$work/Makefile" "$app/"
          # The generator through a script that counts its runs: one a build under make -j8,
          # each time.
          dunmak=$(PKG_CONFIG_PATH="$pkgconfig" pkg-config --variable=dunmak hubgen)
          printf '#!/bin/sh\necho run >> "%s/runs"\nexec %s "$@"\n' "$app" "$dunmak" > "$app/counted"
          chmod +x "$app/counted"
          for round in 1 2 3; do
            rm -rf "$app/hub" "$app/runs" "$app"/*.o
            (cd "$app" && PKG_CONFIG_PATH="$pkgconfig" make -j8 DUNMAK="$app/counted" > make.log 2>&1) ||
              { cat "$app/make.log"; fail "make with $pkgconfig"; }
            [ "$(wc -l < "$app/runs")" = 1 ] || fail "make -j8 ran dunmak $(wc -l < "$app/runs") times"
          done
          program="$app/register_devices"
        fi
        "$bounded" "$app/run.log" "$program" || { cat "$app/run.log"; fail "$tool's build failed to run"; }
        [ "$(cat "$app/run.log")" = "$expected" ] ||
          fail "$tool's build with $pkgconfig printed: $(cat "$app/run.log")"
      done
    done
    ;;

  two_hubs_one_target)
    # Default folders per generator, OUT_VAR, and the example CHANNEL.H from the installed prefix.
    install_prefix
    [ -f "$work/prefix/include/hubgen/CHANNEL.H" ] || fail "CHANNEL.H is not in include/hubgen"
    mkdir "$work/app"
    printf 'int Lookup(int key) [9];\n' > "$work/app/devices.spec"
    printf 'Tick(long now);\n' > "$work/app/clock.spec"
    cat > "$work/app/main.cc" <<'CC'
#include "REGISTER.H"
long Ticks();
int main() { return oRegister.ExecuteLookup(1) == 9 && Ticks() == 0 ? 0 : 1; }
CC
    cat > "$work/app/clock.cc" <<'CC'
#include "BRDCASTR.H"
long Ticks() { oBroadcaster.BroadcastTick(5); return oBroadcaster.ChannelStatus((Tick *)NULL); }
CC
    cat > "$work/app/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(app LANGUAGES CXX)
find_package(hubgen REQUIRED)
add_executable(app main.cc clock.cc)
hubgen_generate(app GENERATOR dunmak SPEC devices.spec OUT_VAR register_files)
hubgen_generate(app GENERATOR holva SPEC clock.spec OUT_VAR broadcast_files)
target_link_libraries(app PRIVATE hubgen::example_channel)
file(WRITE ${CMAKE_BINARY_DIR}/files.txt "${register_files}\n${broadcast_files}\n")
CMAKE
    cmake -S "$work/app" -B "$work/b" -DCMAKE_PREFIX_PATH="$work/prefix" > "$work/configure.log"
    b="$work/b"
    expected="$b/hubgen_app_dunmak/CHNNLDEF.H;$b/hubgen_app_dunmak/REGISTER.CPP;"
    expected+="$b/hubgen_app_dunmak/REGISTER.H;$b/hubgen_app_dunmak/APP.CPP
$b/hubgen_app_holva/CHNNLDEF.H;$b/hubgen_app_holva/BRDCASTR.CPP;"
    expected+="$b/hubgen_app_holva/BRDCASTR.H;$b/hubgen_app_holva/APP.CPP"
    [ "$(cat "$b/files.txt")" = "$expected" ] || { cat "$b/files.txt"; fail "OUT_VAR"; }
    cmake --build "$b" > "$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
    for file in ${expected//;/ }; do [ -f "$file" ] || fail "not generated: $file"; done
    "$bounded" "$work/app.log" "$b/app" ||
      { tail -c 4000 "$work/app.log"; fail "the application failed"; }
    ;;

  release)
    # The README's install: the release preset needs no GoogleTest and builds optimised, and
    # cpack packs the installed tree.
    cmake -S "$source" --preset release -B "$work/rel" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
      > "$work/configure.log" || { cat "$work/configure.log"; exit 1; }
    grep -qx "CMAKE_BUILD_TYPE:STRING=Release" "$work/rel/CMakeCache.txt" || fail "not Release"
    cmake --build "$work/rel" > "$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
    (cd "$work/rel" && cpack -G "TGZ;DEB" > "$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
    listing=$(tar tzf "$work"/rel/hubgen-*.tar.gz)
    for generator in "${generators[@]}"; do
      for file in "bin/$generator" "share/man/man1/$generator.1.gz"; do
        grep -q "/$file\$" <<< "$listing" || fail "not in the archive: $file"
      done
    done
    # The .deb says which C library it needs, its pages name its README, and a project builds
    # against its unpacked tree as against any install.
    deb=$(ls "$work"/rel/hubgen_*.deb)
    dpkg-deb -f "$deb" Depends | grep -qE '^libc6 \(>= [0-9.]+\)$' ||
      fail "Depends carries no version: $(dpkg-deb -f "$deb" Depends)"
    dpkg-deb -x "$deb" "$work/unpacked"
    for generator in "${generators[@]}"; do
      zcat "$work/unpacked/usr/share/man/man1/$generator.1.gz" |
        grep -qxF ".IR /usr/share/doc/hubgen/README.md ." || fail "$generator.1 names no README"
    done
    # The .tar.gz, unpacked anywhere: each page names the README by its place in the unpacked
    # folder, where it stands; no page, script or CMake file of either package names the build
    # folder.
    mkdir "$work/tgz" && tar xzf "$work"/rel/hubgen-*.tar.gz -C "$work/tgz"
    tgz=$(ls -d "$work"/tgz/hubgen-*)
    for generator in "${generators[@]}"; do
      page=$(zcat "$tgz/share/man/man1/$generator.1.gz")
      grep -qxF '.IR share/doc/hubgen/README.md " in the folder the archive was unpacked into" .' \
        <<< "$page" || fail "the archive's $generator.1 names no README of the unpacked folder"
      MANWIDTH=200 man -l "$tgz/share/man/man1/$generator.1.gz" 2> /dev/null |
        grep -qF "share/doc/hubgen/README.md in the folder the archive was unpacked into" ||
        fail "the archive's $generator.1 does not show where its README is"
    done
    [ -f "$tgz/share/doc/hubgen/README.md" ] || fail "the archive holds no share/doc/hubgen/README.md"
    for tree in "$tgz" "$work/unpacked"; do
      for file in $(find "$tree" -name '*.gz' -path '*man*') $(find "$tree" -name '*.cmake' -o -name '*.sh'); do
        if { [[ $file == *.gz ]] && zcat "$file" || cat "$file"; } | grep -qF "$work/rel"; then
          fail "$file names the build folder"
        fi
      done
    done
    # One compiler here: the strict_warnings scenario builds the same project with both.
    build_strict_app "$work/unpacked/usr" "$work/app" g++
    # The .deb is one a distribution would take: lintian, pedantic and with its informational
    # tags, reports nothing at all. CI installs lintian; elsewhere this part is left out.
    if command -v lintian > /dev/null; then
      lintian --pedantic -I --tag-display-limit 0 --fail-on error,warning,info,pedantic \
        "$deb" > "$work/lintian.out" 2> "$work/lintian.err" ||
        fail "lintian: $(cat "$work/lintian.out" "$work/lintian.err")"
      ! grep -E '^[EWIPX]: ' "$work/lintian.out" || fail "lintian reports tags"
    else
      echo "no lintian here: the .deb was not judged"
    fi
    # Without a preset, a single-config build without a build type is a Release build too.
    cmake -S "$source" -B "$work/plain" -DHUBGEN_BUILD_TESTS=OFF > "$work/plain.log"
    grep -qx "CMAKE_BUILD_TYPE:STRING=Release" "$work/plain/CMakeCache.txt" ||
      fail "no default build type"
    ;;

  readme_samples)
    # Every tagged sample of the README builds and runs, with g++ and clang++ under strict
    # warnings as errors. A block fenced as "```LANGUAGE NAME" goes to NAME.LANGUAGE; NAME is a
    # generator, or a generator and a word ("dunmak-two"). A sample with a cmake block builds
    # through it; an h block is its TYPES header there, and its CHANNEL.H otherwise.
    install_prefix
    mkdir "$work/samples"
    awk -v dir="$work/samples" '
      /^```[a-z]+ [a-z-]+$/ { split(substr($0, 4), tag, " "); file = dir "/" tag[2] "." tag[1]; next }
      /^```/ { file = ""; next }
      file != "" { print > file }
    ' "$source/README.md"
    # What each sample prints, as its comments say.
    declare -A prints=([dunmak]=$'273\n292\n1\n0' [peltix]=$'2 plugins\nhandled'
                       [holva]=$'1: 20.5\n1: 20.5\n2 consumers'
                       [dunmak-struct]=$'1 hello\nring 7' [dunmak-types]=$'13'
                       [holva-callback]=$'done 40' [dunmak-two]=$'open disk\nclose 3')
    strict="target_compile_options(app PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast
                       -Wconversion -Werror)"
    compilers=()
    for compiler in g++ clang++; do
      command -v $compiler > /dev/null && compilers+=("$compiler")
    done
    [ ${#compilers[@]} -gt 0 ] || { echo "no compiler here"; exit 77; }
    samples=0
    for program in "$work"/samples/*.cpp; do
      name=$(basename "$program" .cpp)
      generator=${name%%-*}
      [ -n "${prints[$name]+set}" ] || fail "no expected output for the sample $name"
      samples=$((samples + 1))
      dir="$work/$name"
      mkdir "$dir"
      if [ -f "$work/samples/$name.cmake" ]; then
        # The README's CMake sample, around its specification and its program.
        spec=$(sed -n 's/.*SPEC \([^ )]*\).*/\1/p' "$work/samples/$name.cmake")
        types=$(sed -n 's/.*TYPES \([^ )]*\).*/\1/p' "$work/samples/$name.cmake")
        cp "$work/samples/$name.spec" "$dir/$spec"
        [ -z "$types" ] || cp "$work/samples/$name.h" "$dir/$types"
        cp "$program" "$dir/main.cc"
        { echo "cmake_minimum_required(VERSION 3.25)"; echo "project(app LANGUAGES CXX)"
          cat "$work/samples/$name.cmake"; echo "$strict"; } > "$dir/CMakeLists.txt"
      else
        # A sample without CMake, built as the README says: the hub, and hubgen's CHANNEL.H
        # through its target alone, or the sample's own CHANNEL.H from its folder.
        cp "$work/samples/$name.spec" "$dir/input.spec"
        [ ! -f "$work/samples/$name.h" ] || cp "$work/samples/$name.h" "$dir/CHANNEL.H"
        cp "$program" "$dir/main.cc"
        cat > "$dir/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(app LANGUAGES CXX)
find_package(hubgen REQUIRED)
add_executable(app main.cc)
hubgen_generate(app GENERATOR $generator SPEC input.spec)
target_link_libraries(app PRIVATE hubgen::example_channel)
$strict
CMAKE
        if [ -f "$dir/CHANNEL.H" ]; then
          echo 'target_include_directories(app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})' \
            >> "$dir/CMakeLists.txt"
        fi
      fi
      for compiler in "${compilers[@]}"; do
        b="$dir/b-$compiler"
        cmake -S "$dir" -B "$b" -DCMAKE_PREFIX_PATH="$work/prefix" \
              -DCMAKE_CXX_COMPILER=$compiler > "$dir/configure.log"
        cmake --build "$b" > "$dir/build.log" 2>&1 ||
          { cat "$dir/build.log"; fail "the $name sample does not compile with $compiler"; }
        "$bounded" "$dir/run.log" "$b/app" || fail "the $name sample failed with $compiler"
        [ "$(cat "$dir/run.log")" = "${prints[$name]}" ] ||
          { cat "$dir/run.log"; fail "the $name sample printed other lines with $compiler"; }
      done
    done
    [ $samples -eq ${#prints[@]} ] || fail "$samples samples, not ${#prints[@]}"
    ;;

  repair | repair_ninja)
    # What a user deletes in the build folder is made again by the next build, with no configure.
    build_installed_examples "$work/b"
    out="$work/b/register_devices/hubgen_register_devices_dunmak"
    rebuild() {
      cmake --build "$work/b" > "$work/rebuild.log" 2>&1 ||
        { cat "$work/rebuild.log"; fail "the build after $1 failed"; }
      for file in CHNNLDEF.H REGISTER.CPP REGISTER.H APP.CPP; do
        [ -f "$out/$file" ] || fail "$file not made again after $1"
      done
      # The output folder holds the four files and nothing else.
      [ "$(ls -A "$out" | sort | tr '\n' ' ')" = "APP.CPP CHNNLDEF.H REGISTER.CPP REGISTER.H " ] ||
        fail "the output folder holds more than the files after $1: $(ls -A "$out")"
    }
    rm -rf "$out"
    rebuild "deleting the output folder"
    for file in CHNNLDEF.H REGISTER.CPP REGISTER.H APP.CPP; do
      rm "$out/$file"
      rebuild "deleting $file"
    done
    "$bounded" "$work/run.log" "$work/b/register_devices/register_devices" ||
      { tail -c 4000 "$work/run.log"; fail "the example failed"; }
    ;;

  same_kind_twice)
    # Two hubs of one kind define the same global names: refused at configure.
    install_prefix
    mkdir "$work/app"
    printf 'f();\n' > "$work/app/a.spec"
    printf 'g();\n' > "$work/app/b.spec"
    cat > "$work/app/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(app LANGUAGES CXX)
find_package(hubgen REQUIRED)
file(WRITE ${CMAKE_BINARY_DIR}/main.cc "int main() { return 0; }\n")
add_executable(app ${CMAKE_BINARY_DIR}/main.cc)
hubgen_generate(app GENERATOR dunmak SPEC a.spec)
hubgen_generate(app GENERATOR dunmak SPEC b.spec OUTPUT_DIR other)
CMAKE
    configure_fails "$work/app"
    log_holds "app already has a dunmak hub" || { cat "$work/log"; fail "no message"; }
    log_holds "names are global" || { cat "$work/log"; fail "the message says not why"; }
    ;;

  missing_spec)
    # A SPEC that does not exist is named at configure, at the call that named it.
    install_prefix
    mkdir "$work/app"
    cat > "$work/app/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(app LANGUAGES CXX)
find_package(hubgen REQUIRED)
file(WRITE ${CMAKE_BINARY_DIR}/main.cc "int main() { return 0; }\n")
add_executable(app ${CMAKE_BINARY_DIR}/main.cc)
hubgen_generate(app GENERATOR dunmak SPEC does_not_exist.spec)
CMAKE
    configure_fails "$work/app"
    grep -q "^CMake Error at " "$work/log" || { cat "$work/log"; fail "not a CMake error"; }
    log_holds "$work/app/does_not_exist.spec does not exist" ||
      { cat "$work/log"; fail "the path is not named"; }
    log_holds "CMakeLists.txt:6 (hubgen_generate)" ||
      { cat "$work/log"; fail "the call is not named"; }
    ;;

  strict_warnings)
    install_prefix
    build_strict_app "$work/prefix" "$work/app"
    ;;

  man_pages)
    install_prefix
    for page in "${generators[@]}"; do
      file="$work/prefix/share/man/man1/$page.1.gz"
      # A line as long as the README's path, which names the test's own folder, so that no
      # TMPDIR makes a line that groff cannot fill.
      warnings=$(zcat "$file" | groff -man -Tutf8 -rLL=250n -ww -z 2>&1)
      [ -z "$warnings" ] || fail "$page.1: $warnings"
      MANWIDTH=80 man -l "$file" 2> /dev/null | grep -q "EXIT STATUS" || fail "$page.1 does not render"
      MANWIDTH=80 man -l "$file" 2> /dev/null | grep -q "hubgen_generate" || fail "$page.1 has no CMake section"
      # The example shows what a run of the page's own specification prints.
      example=$(zcat "$file" | sed -n '/^\$ cat channels.spec$/,/^\.fi$/p')
      sed -n '2,/^\$ /p' <<< "$example" | sed '$d' > "$work/channels.spec"
      (cd "$work" && timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$work/prefix/bin/$page" channels.spec > run.out) ||
        fail "$page.1: its example does not run"
      [ "$(sed -n '/^\$ '"$page"' channels.spec$/,/^\.fi$/p' <<< "$example" | sed '1d;$d')" = \
        "$(cat "$work/run.out")" ] || { echo "$example"; cat "$work/run.out"; fail "$page.1: its example shows another run"; }
      zcat "$file" | grep -qxF ".IR $work/prefix/share/doc/hubgen/README.md ." ||
        fail "$page.1 does not name the installed README"
    done
    ;;

  *) fail "unknown scenario $scenario" ;;
esac
echo "$scenario: passed"
