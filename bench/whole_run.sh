#!/usr/bin/env bash
# Times whole runs of each program against floors measured in the same run, interleaved run by
# run so that a slower or busier stretch of the machine weighs on all alike:
#   - the I/O floor (io_floor): reads the specification with read(), creates the program's four
#     files and writes as many bytes to each with write();
#   - cp copying as many bytes as the program reads and writes;
#   - a do-nothing C++ program built the same way.
# Each program and each floor works in a folder of its own that holds its files from the run
# before, as a build's folder does. Prints the medians of the run-by-run ratios, for the largest
# legal specification and for the program's bundled example, and the peak memory.
# usage: bench/whole_run.sh [RUNS]   (builds build-bench/ in Release first; default 101 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
runs=${1:-101}
source bench/common.sh
build_bench
bin="$build/bin"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$bin/make_largest_spec" largest.spec

# Wall time in microseconds of one run of a command in folder $1.
elapsed() {
  local dir=$1 start end
  shift
  cd "$dir"
  start=$EPOCHREALTIME
  "$@" > /dev/null
  end=$EPOCHREALTIME
  cd "$work"
  echo $(( ${end/./} - ${start/./} ))
}

ratio() { awk "BEGIN{print $1 / $2}"; }

# Peak resident memory in KiB, the median of 9 runs: a single run varies by a tenth.
peak_kib() {
  local peaks=()
  for ((run = 0; run < 9; run++)); do
    peaks+=("$(/usr/bin/time -v "$@" 2>&1 > /dev/null |
               sed -n 's/.*Maximum resident set size (kbytes): //p')")
  done
  middle "${peaks[@]}"
}

# Runs program $1 on specification $2 against the floors; prints its median time and the
# medians of its ratios to the I/O floor, cp and the do-nothing program.
compare() {
  local program=$1 spec=$2 times=() vs_floor=() vs_copy=() vs_none=() run floor copy none
  rm -rf run floor && mkdir run floor
  cp "$spec" run/input.spec && cp "$spec" floor/input.spec
  (cd run && "$bin/$program" input.spec > /dev/null)
  local sizes=() bytes
  bytes=$(stat -c %s "$spec")
  for file in $(files_of "$program"); do
    sizes+=("$file" "$(stat -c %s "run/$file")")
    bytes=$((bytes + $(stat -c %s "run/$file")))
  done
  head -c "$bytes" /dev/zero > copy.src
  for ((i = 0; i < runs; i++)); do
    run=$(elapsed run "$bin/$program" input.spec)
    floor=$(elapsed floor "$bin/io_floor" input.spec "${sizes[@]}")
    copy=$(elapsed "$work" cp copy.src copy.dst)
    none=$(elapsed "$work" "$bin/do_nothing")
    times+=("$run")
    vs_floor+=("$(ratio "$run" "$floor")")
    vs_copy+=("$(ratio "$run" "$copy")")
    vs_none+=("$(ratio "$run" "$none")")
  done
  echo "$(middle "${times[@]}") $(middle "${vs_floor[@]}") $(middle "${vs_copy[@]}")" \
       "$(middle "${vs_none[@]}")"
}

nothing_kib=$(peak_kib "$bin/do_nothing")
printf '%-8s %-8s %10s %9s %7s %9s %9s %10s\n' program spec "run (us)" "vs floor" "vs cp" \
  "vs none" "peak KiB" "over none"
for program in $(generators); do
  for spec in largest.spec "$source/examples/$(example_of "$program")"; do
    read -r run vs_floor vs_copy vs_none < <(compare "$program" "$spec")
    kib=$(cd run && peak_kib "$bin/$program" input.spec)
    printf '%-8s %-8s %10d %9.2f %7.2f %9.2f %9d %10d\n' "$program" \
      "$( [ "$spec" = largest.spec ] && echo largest || echo example)" "$run" "$vs_floor" \
      "$vs_copy" "$vs_none" "$kib" "$((kib - nothing_kib))"
  done
done
echo "medians of $runs interleaved runs; do-nothing peak: $nothing_kib KiB"
