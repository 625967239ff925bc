# Two hubs of one kind define the same global names: refused at configure.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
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
