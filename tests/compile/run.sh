#!/usr/bin/env bash
# Generates a hub from a specification, compiles it with a test program and runs that program.
# Each generated header must also compile as the first and only include of a source file, and
# nothing may draw a warning.
# The test program runs within the bounds of bounded_run.sh beside this folder, through
# EMULATOR where one is given (a cross compiler's programs under wine).
# usage: run.sh GENERATOR SPEC HUB_SOURCE HUB_HEADER TEST_PROGRAM COMPILER STANDARD INCLUDE_DIR
#               [EMULATOR]
set -eu
. "$(dirname "$0")/../bounds.sh"
# COMPILER may carry flags of its own after the command ("g++ -static").
generator=$1 spec=$2 hub=$3 header=$4 program=$5 standard=$7 include=$8
read -r -a compiler <<< "$6"
emulator=(${9:-})
bounded=$(cd "$(dirname "$0")/.." && pwd)/bounded_run.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$bounded" -g generator.out "$generator" "$spec" || { cat generator.out; exit 1; }
flags=(-std="$standard" -Wall -Wextra -Werror -I. -I"$include")
for first in CHNNLDEF.H "$header"; do
  printf '#include "%s"\n' "$first" > "first_$first.cc"
  "${compiler[@]}" "${flags[@]}" -fsyntax-only "first_$first.cc"
done
"${compiler[@]}" "${flags[@]}" "$hub" "$program" -o app.exe
"$bounded" app.out "${emulator[@]}" ./app.exe || { tail -c 4000 app.out; exit 1; }
tail -c 4000 app.out
