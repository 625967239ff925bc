#!/usr/bin/env bash
# Runs a generator on the largest legal specification under ever larger address-space limits,
# from the first limit at which it starts up to the first at which it succeeds. Every run must
# end with status 1 and one message line, or succeed: running out of memory used to abort with
# status 134 and a message on standard error.
# usage: out_of_memory.sh GENERATOR MAKE_LARGEST_SPEC
. "$(dirname "$0")/prologue.sh"
generator=$1 make_spec=$2
command -v prlimit > /dev/null || { echo "no prlimit here"; exit 77; }
cd "$work"
"$make_spec" largest.spec

# Runs under a limit of $1 KiB; sets `status` and leaves the output in out and err. A run that
# hangs ends the test: under the next limit it would hang as well.
run() {
  status=0
  timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" prlimit --as=$(($1 * 1024)) "$generator" largest.spec > out 2> err ||
    status=$?
  if [ "$status" = 124 ]; then
    echo "FAIL: bound hit: the run under $1 KiB ran past $HUBGEN_RUN_SECONDS s"
    exit 1
  fi
}

kib=1024
while run $kib && [ "$status" != 0 ] && ! grep -q "Version 1.0" out; do
  kib=$((kib + 256))
  [ $kib -lt 65536 ] || { echo "FAIL: never started"; exit 1; }
done
kib=$((kib - 256))
out_of_memory=0
for ((;; kib += 8)); do
  run $kib
  grep -q "Version 1.0" out || continue  # the loader itself failed: the program never ran
  [ -s err ] && { echo "FAIL at $kib KiB: standard error:"; cat err; exit 1; }
  [ "$status" = 0 ] && grep -q "Completion" out && break
  last=$(tail -n 1 out)
  [ "$status" = 1 ] && [ "$(wc -l < out)" -eq 5 ] && [[ $last == "*** Execution error: "* ]] ||
    { echo "FAIL at $kib KiB: status $status"; cat out; exit 1; }
  [[ $last == *"Dynamic memory capacity exceeded. ***" ]] && out_of_memory=$((out_of_memory + 1))
done
echo "succeeded from $kib KiB; $out_of_memory runs ended out of memory"
[ $out_of_memory -gt 0 ] || { echo "FAIL: no run ran out of memory"; exit 1; }
