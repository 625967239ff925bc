#!/usr/bin/env bash
# Times whole runs of each program on the largest legal specification against the same program
# built from an earlier revision, interleaved run by run, and prints the median of the run-by-run
# ratios (below 1: faster now). Each build works in a folder of its own that holds its files
# from the run before.
# usage: bench/side_by_side.sh REVISION [RUNS]   (builds build-bench/ and REVISION in Release;
#                                                 default 101 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
revision=${1:?usage: bench/side_by_side.sh REVISION [RUNS]}
runs=${2:-101}
source bench/common.sh
build_bench

work=$(mktemp -d)
trap 'git worktree remove --force "$work/source" > /dev/null 2>&1 || true; rm -rf "$work"' EXIT
git worktree add --detach "$work/source" "$revision" > /dev/null 2>&1
cmake -S "$work/source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DHUBGEN_BUILD_TESTS=OFF \
  > /dev/null
cmake --build "$work/build" > /dev/null
cd "$work"
"$build/bin/make_largest_spec" largest.spec
mkdir now before
cp largest.spec now/ && cp largest.spec before/

# Wall time in microseconds of one run of program $2 in folder $1.
elapsed() {
  local start end
  cd "$1"
  start=$EPOCHREALTIME
  "$2" largest.spec > /dev/null
  end=$EPOCHREALTIME
  cd "$work"
  echo $(( ${end/./} - ${start/./} ))
}

echo "program  now / $revision (median of $runs interleaved runs)"
for program in $(generators); do
  ratios=()
  for ((i = 0; i < runs; i++)); do
    before=$(elapsed before "$work/build/bin/$program")
    now=$(elapsed now "$build/bin/$program")
    ratios+=("$(awk "BEGIN{print $now / $before}")")
  done
  printf '%-8s %s\n' "$program" "$(middle "${ratios[@]}")"
done
