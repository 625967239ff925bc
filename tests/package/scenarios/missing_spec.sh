# A SPEC that does not exist is named at configure, at the call that named it.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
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
