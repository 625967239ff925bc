#!/usr/bin/env bash
# Times whole runs of each program on the largest legal specification against two floors
# measured in the same run: a do-nothing C++ program built the same way, and cp copying as many
# bytes as the program reads and writes. Prints median times, the ratios and peak memory.
# usage: bench/whole_run.sh [RUNS]   (builds build-bench/ in Release first; default 101 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-101}
build="$PWD/build-bench"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHUBGEN_BUILD_TESTS=OFF \
  -DHUBGEN_BUILD_BENCHMARKS=ON > /dev/null
cmake --build "$build" -j"$(nproc)" > /dev/null
bin="$build/bin"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$bin/bench_largest_spec" largest.spec

# Wall time in microseconds of one run of a command.
elapsed() {
  local start=$EPOCHREALTIME
  "$@" > /dev/null
  local end=$EPOCHREALTIME
  echo $(( ${end/./} - ${start/./} ))
}

# Runs the program, cp and the do-nothing program in turn RUNS times, so that a slower or busier
# stretch of the machine weighs on all three alike; prints the medians of the program's time and
# of its two ratios.
compare() {
  local program=$1 times=() vs_copy=() vs_none=() run copy none
  for ((i = 0; i < runs; i++)); do
    run=$(elapsed "$program" largest.spec)
    copy=$(elapsed cp copy.src copy.dst)
    none=$(elapsed "$bin/do_nothing")
    times+=("$run")
    vs_copy+=("$(awk "BEGIN{print $run / $copy}")")
    vs_none+=("$(awk "BEGIN{print $run / $none}")")
  done
  echo "$(middle "${times[@]}") $(middle "${vs_copy[@]}") $(middle "${vs_none[@]}")"
}

middle() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }

peak_kib() {
  /usr/bin/time -v "$@" 2>&1 > /dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'
}

nothing_kib=$(peak_kib "$bin/do_nothing")
printf '%-8s %10s %8s %8s %10s %10s\n' program "run (us)" "vs cp" "vs none" "peak KiB" "over none"
for program in dunmak peltix holva; do
  rm -f ./*.CPP ./*.H
  "$bin/$program" largest.spec > /dev/null
  bytes=$(( $(stat -c %s largest.spec) + $(cat ./*.CPP ./*.H | wc -c) ))
  head -c "$bytes" /dev/zero > copy.src
  read -r run vs_copy vs_none < <(compare "$bin/$program")
  kib=$(peak_kib "$bin/$program" largest.spec)
  printf '%-8s %10d %8.2f %8.2f %10d %10d\n' "$program" "$run" "$vs_copy" "$vs_none" "$kib" \
    "$((kib - nothing_kib))"
done
echo "medians of $runs runs; cp copies as many bytes as the program reads and writes ($bytes for"
echo "the last); do-nothing peak: $nothing_kib KiB"
