#!/usr/bin/env bash
# Makes every allocation and every file call of a generator run fail, one run each, and checks
# that each such run ends with exit status 1 and one message line, and leaves each output file
# either complete or as the earlier run left it; only the file whose write or close failed may
# be neither. An allocation the C library can do without (a stream buffer) may fail and the run
# still succeed: then every file must be complete.
# usage: fault_test.sh GENERATOR FAULT_LIBRARY SPEC FILE...
#   SPEC: a specification, or a program that writes one to the file named by its argument
#   FILE: the four output files
set -euo pipefail
generator=$1 library=$2 spec=$3
shift 3
files=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ $spec == *.spec ]]; then cp "$spec" "$work/input.spec"; else "$spec" "$work/input.spec"; fi
cd "$work"
mkdir reference run

# The complete files of an unfaulted run, and how many calls it makes.
(cd reference && HUBGEN_FAULT_COUNTS=../counts LD_PRELOAD=$library "$generator" ../input.spec \
   > ../reference.out)
grep -q "Completion" reference.out || { echo "FAIL: the unfaulted run did not complete"; exit 1; }
read -r _ allocs _ ios < counts
echo "$allocs allocations, $ios file calls"
[ "$allocs" -gt 0 ] && [ "$ios" -gt 4 ] || { echo "FAIL: the calls were not counted"; exit 1; }
banner=$(head -n 4 reference.out)

failures=0
fail() {
  echo "FAIL ($fault): $*"
  cat run.out
  failures=$((failures + 1))
}

# Runs with one fault; the folder holds the files of an earlier run.
check() {
  local fault=$1 status=0
  for f in "${files[@]}"; do echo "earlier $f" > "run/$f"; done
  (cd run && HUBGEN_FAULT=$fault LD_PRELOAD=$library timeout 10 "$generator" ../input.spec \
     > ../run.out 2> ../run.err) || status=$?
  [ -s run.err ] && { fail "standard error: $(cat run.err)"; return; }
  [ "$(head -n 4 run.out)" = "$banner" ] || { fail "no banner"; return; }
  if [ $status = 0 ] && cmp -s run.out reference.out; then
    for f in "${files[@]}"; do cmp -s "run/$f" "reference/$f" || fail "$f incomplete after success"; done
    return
  fi
  [ $status = 1 ] || { fail "status $status"; return; }
  [ "$(wc -l < run.out)" = 5 ] || { fail "not one message line"; return; }
  local last
  last=$(tail -n 1 run.out)
  [[ $last == "*** Execution error: "* ]] || { fail "not an execution error"; return; }
  for f in "${files[@]}"; do
    cmp -s "run/$f" "reference/$f" && continue
    [ "$(cat "run/$f")" = "earlier $f" ] && continue
    [[ $last == *"Unable to write $f." ]] || fail "$f neither complete nor untouched"
  done
  if [[ $fault == alloc* ]] && [[ $last != *"Dynamic memory capacity exceeded. ***" ]]; then
    fail "an allocation failed, but the line says otherwise"
  fi
  return 0
}

for ((n = 1; n <= allocs; n++)); do check "alloc $n"; done
for ((n = 1; n <= ios; n++)); do check "io $n"; done
echo "$((allocs + ios)) faulted runs, $failures failed"
[ $failures = 0 ]
