# Two hubs that name one output folder stop the configure.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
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
