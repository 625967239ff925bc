#!/usr/bin/env bash
# The Windows programs, run under the emulator: every golden case and example gives the files
# the Linux build gives once each line feed becomes CR LF, the console lines end in CR LF, and
# the faults and rules whose form could differ between the platforms give the Linux lines.
# With a Linux build's programs in HOST_BIN (a folder, or "-" for none), each example's files and
# lines are compared with theirs too.
# usage: crlf_test.sh EMULATOR SOURCE_DIR HOST_BIN GENERATOR=EXE:EXAMPLE...
. "$(dirname "$0")/../prologue.sh"
emulator=$1 source=$2 host_bin=$3
shift 3
first_program=${1%%:*}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
crlf() { sed 's/$/\r/' "$1"; }

# Runs EXE on SPEC in folder DIR, bounded; standard output goes to DIR/out.
run() {
  local exe=$1 dir=$2 spec=$3
  (cd "$dir" && timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$emulator" "$exe" "$spec" > out 2> /dev/null) || true
}

# The console lines of a run, as Linux prints them with LF: the banner and the LINE.
banner() {
  local product=$1
  printf '\n    Velmoran  (R)  %-27sVersion 1.0\n    Copyright (C) The hubgen authors. MIT licence.\n\n' "$product"
}

for pair in "$@"; do
  generator=${pair%%=*} rest=${pair#*=}
  exe=${rest%%:*} example=${rest#*:}
  product="$(tr '[:lower:]' '[:upper:]' <<< "${generator:0:1}")${generator:1}"
  for case_dir in "$source/tests/golden/$generator"/*/; do
    name=$(basename "$case_dir")
    dir="$work/$generator-$name"
    mkdir "$dir"
    cp "$case_dir/input.spec" "$dir/"
    run "$exe" "$dir" input.spec
    { banner "$product"; echo "    *** $product Completion ***"; } > "$work/expected"
    cmp -s "$dir/out" <(crlf "$work/expected") || fail "$generator $name: the console lines"
    for file in "$case_dir"/*; do
      [ "$(basename "$file")" = input.spec ] && continue
      cmp -s "$dir/$(basename "$file")" <(crlf "$file") || fail "$generator $name: $(basename "$file")"
    done
  done
  # The example, against the Linux program's run of it.
  if [ "$host_bin" = - ] || [ ! -x "$host_bin/$generator" ]; then
    echo "SKIP: no Linux build of $generator here, so its example is not compared"
    continue
  fi
  mkdir "$work/$generator-example-linux" "$work/$generator-example"
  cp "$source/examples/$example" "$work/$generator-example-linux/input.spec"
  cp "$source/examples/$example" "$work/$generator-example/input.spec"
  (cd "$work/$generator-example-linux" && timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$host_bin/$generator" input.spec > out)
  run "$exe" "$work/$generator-example" input.spec
  for file in "$work/$generator-example-linux"/*; do
    [ "$(basename "$file")" = input.spec ] && continue
    cmp -s "$work/$generator-example/$(basename "$file")" <(crlf "$file") ||
      fail "$generator example: $(basename "$file")"
  done
done

# One generator for the cases that hold in every program.
generator=${first_program%%=*} exe=${first_program#*=}
product="$(tr '[:lower:]' '[:upper:]' <<< "${generator:0:1}")${generator:1}"
expect_line() {
  local what=$1 line=$2
  { banner "$product"; echo "$line"; } > "$work/expected"
  cmp -s "$work/case/out" <(crlf "$work/expected") ||
    fail "$what: $(tr -d '\r' < "$work/case/out" | tail -n 1) where '$line' was due"
}
fresh() { rm -rf "$work/case" && mkdir "$work/case"; }

# A CR before a CR LF stays a CR: the C library's text mode used to fold it a second time.
fresh
printf 'int f(int a,\r\r\n int b);\n' > "$work/case/crcr.spec"
run "$exe" "$work/case" crcr.spec
printf '#ifndef _chnnldef_h_\n#define _chnnldef_h_\n\n//  Module: CHNNLDEF.H\n\nclass f {\npublic:\nvirtual int Servef (int a,\r\n int b)=0;\n};\n\n#endif\n' > "$work/expected"
cmp -s "$work/case/CHNNLDEF.H" <(crlf "$work/expected") || fail "CR CR LF: CHNNLDEF.H"

# A long default beyond 32 bits is refused on every platform.
fresh
printf 'long big() [3000000000];\n' > "$work/case/long.spec"
if [ "$generator" = dunmak ]; then
  run "$exe" "$work/case" long.spec
  expect_line "a long default" "*** Syntax error: (1:24) [3000000000] can't be returned as written. ***"
fi

# A folder named as the specification, and a folder where an output file belongs.
fresh
mkdir "$work/case/specs"
run "$exe" "$work/case" specs
expect_line "a folder as the specification" "*** Execution error: Can't read file specs. ***"
fresh
cp "$source/tests/golden/$generator/three/input.spec" "$work/case/"
mkdir "$work/case/CHNNLDEF.H"
run "$exe" "$work/case" input.spec
expect_line "a folder as an output" "*** Execution error: Unable to open CHNNLDEF.H."

# Ctrl-Z ends the input, and what follows it is never read.
fresh
printf 'int f(int a);\r\n\x1a junk (' > "$work/case/ctrlz.spec"
run "$exe" "$work/case" ctrlz.spec
expect_line "Ctrl-Z" "    *** $product Completion ***"

# A file name outside the ANSI code page is the file opened, and the one the line names: the
# program takes its arguments in UTF-16, as the system holds them, and shows them in UTF-8.
# Wine hands on the names in the locale's character set, UTF-8 here.
fresh
echo 'int Unicode(int a);' > "$work/case/Ωmega.spec"
echo 'int Ascii(int a);' > "$work/case/Omega.spec"
LC_ALL=C.UTF-8 run "$exe" "$work/case" Ωmega.spec
grep -q Unicode "$work/case/CHNNLDEF.H" || fail "Ωmega.spec beside Omega.spec: another file was read"
fresh
echo 'int f(int a);' > "$work/case/日本語.spec"
LC_ALL=C.UTF-8 run "$exe" "$work/case" 日本語.spec
expect_line "日本語.spec" "    *** $product Completion ***"
fresh
mkdir -p "$work/case/été/李"
echo 'int f(int a);' > "$work/case/été/李/input.spec"
LC_ALL=C.UTF-8 run "$exe" "$work/case" "$work/case/été/李/input.spec"
expect_line "a path under été/李/" "    *** $product Completion ***"
fresh
LC_ALL=C.UTF-8 run "$exe" "$work/case" Ωmega.spec
expect_line "a missing Ωmega.spec" "*** Execution error: Can't open file Ωmega.spec. ***"

echo "$failures failed"
[ "$failures" = 0 ]
