#!/usr/bin/env bash
# Counts the instructions of one whole run of each program on the largest legal specification,
# with callgrind: unlike times, the counts do not move with the machine's load.
# The specification: 200 declarations of exactly 1000 characters each, counted from the
# character after the previous ';' through its own; declaration K is a line feed, then
# "long channelKKK(int a01, int a02, ..., int a50", then blanks up to the length, then
# ") [7] {20};".
# usage: bench/instructions.sh   (builds build-bench/ in Release first; needs valgrind)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
build_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for ((k = 0; k < 200; k++)); do
  declaration=$(printf '\nlong channel%03d(int a01' "$k")
  for ((a = 2; a <= 50; a++)); do declaration+=$(printf ', int a%02d' "$a"); done
  tail=") [7] {20};"
  printf '%s%*s%s' "$declaration" $((1000 - ${#declaration} - ${#tail})) '' "$tail"
done > largest.spec
[ "$(wc -c < largest.spec)" = 200000 ] || { echo "the specification is not 200000 bytes"; exit 1; }
for program in dunmak peltix holva; do
  mkdir "$program"
  (cd "$program" && valgrind --tool=callgrind --callgrind-out-file=callgrind.out \
     "$build/bin/$program" ../largest.spec > run.out 2> valgrind.log)
  grep -q Completion "$program/run.out" || { cat "$program/run.out"; exit 1; }
  total=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$program/valgrind.log")
  printf '%s: %s instructions\n' "$program" "$total"
done
