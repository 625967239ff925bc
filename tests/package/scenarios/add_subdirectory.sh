# hubgen inside a super-project: the examples build and run against its targets, and a
# super-project that turns hubgen's install off installs nothing of it.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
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
