# A failed generation shows one line an editor can jump to, and keeps the earlier files.
# Also run under Ninja, as error_lines_ninja.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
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
