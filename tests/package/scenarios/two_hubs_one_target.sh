# Default folders per generator, OUT_VAR, and the example CHANNEL.H from the installed prefix.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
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
