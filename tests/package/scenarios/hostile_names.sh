# A SPEC or OUTPUT_DIR whose name no build rule can carry fails the configure, naming the
# argument and the character; every other name builds. The names are read from files, so
# that they reach hubgen_generate byte for byte.
# Also run under Ninja, as hostile_names_ninja.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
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
