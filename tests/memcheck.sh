#!/usr/bin/env bash
# Runs a generator under valgrind memcheck on the largest legal specification: no errors, no
# definitely lost bytes, and only the heap blocks of the texts' store more for 200 declarations
# than for one: the store grows 64 KiB at a time, and the records' texts take about 256 KiB, so
# at most five blocks more; the reader itself takes no heap storage.
# usage: memcheck.sh GENERATOR MAKE_LARGEST_SPEC
. "$(dirname "$0")/prologue.sh"
generator=$1 make_spec=$2
command -v valgrind > /dev/null || { echo "no valgrind here"; exit 77; }
cd "$work"
"$make_spec" largest.spec
head -c 1000 largest.spec > one.spec  # its first declaration alone

allocations() {
  timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_VALGRIND_SECONDS" valgrind --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    "$generator" "$1" > "$1.out" 2> "$1.valgrind" || { cat "$1.out" "$1.valgrind"; exit 1; }
  grep -q "Completion" "$1.out" || { cat "$1.out"; exit 1; }
  grep -q "definitely lost: 0 bytes" "$1.valgrind" || grep -q "All heap blocks were freed" "$1.valgrind" ||
    { cat "$1.valgrind"; exit 1; }
  sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' "$1.valgrind" | tr -d ,
}

one=$(allocations one.spec)
largest=$(allocations largest.spec)
echo "heap blocks: $one for one declaration, $largest for 200"
[ $((largest - one)) -le 5 ] || { echo "FAIL: more heap blocks than the texts' store takes"; exit 1; }
echo "memcheck clean"
