#!/usr/bin/env bash
# Counts the instructions of one whole run of each program on the largest legal specification,
# with callgrind: unlike times, the counts do not move with the machine's load.
# The specification is the other benchmarks' and the tests' own: make_largest_spec's.
# usage: bench/instructions.sh   (builds build-bench/ in Release first; needs valgrind)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
build_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/bin/make_largest_spec" largest.spec
for program in $(generators); do
  mkdir "$program"
  (cd "$program" && valgrind --tool=callgrind --callgrind-out-file=callgrind.out \
     "$build/bin/$program" ../largest.spec > run.out 2> valgrind.log)
  grep -q Completion "$program/run.out" || { cat "$program/run.out"; exit 1; }
  total=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$program/valgrind.log")
  printf '%s: %s instructions\n' "$program" "$total"
done
