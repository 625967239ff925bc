#!/usr/bin/env bash
# Runs a program within bounds: the time of a program built from generated code, or with -g
# that of a generator run (tests/bounds.sh), and at most 4 MiB of output, which goes to OUTPUT
# (standard output and error together). A run that hits a bound fails, and a last line of
# OUTPUT (also on standard error) says which bound it hit. With OUTPUT "-" the output goes to a
# file of its own, and its last 64 KiB are shown on standard output once the run has ended, so
# that a build tool or a test runner never holds more than that.
# usage: bounded_run.sh [-g] OUTPUT|- COMMAND [ARGUMENT...]
set -u
. "$(dirname "$0")/bounds.sh"
seconds=$HUBGEN_PROGRAM_SECONDS
if [ "$1" = -g ]; then
  seconds=$HUBGEN_RUN_SECONDS
  shift
fi
output=$1
shift
cap_kib=4096
shown=""
if [ "$output" = - ]; then
  shown=$(mktemp)
  trap 'rm -f "$shown"' EXIT
  output=$shown
fi
# The file-size limit holds in the subshell alone: the program dies of SIGXFSZ at the cap, or
# its writes fail there if it ignores the signal.
(ulimit -f "$cap_kib" && exec timeout -k "$HUBGEN_KILL_SECONDS" "$seconds" "$@") > "$output" 2>&1
status=$?
bound=""
if [ "$status" = 124 ] || [ "$status" = 137 ]; then
  bound="ran past the time limit of $seconds s"
elif [ "$(stat -c %s "$output")" -ge $((cap_kib * 1024)) ]; then
  bound="wrote past the output cap of $((cap_kib / 1024)) MiB"
  status=1
fi
if [ -n "$shown" ]; then tail -c 65536 "$shown"; fi
if [ -n "$bound" ]; then
  if [ -n "$shown" ]; then
    printf '\nbound hit: %s %s\n' "$*" "$bound" >&2
  else
    printf '\nbound hit: %s %s\n' "$*" "$bound" | tee -a "$output" >&2
  fi
fi
exit "$status"
