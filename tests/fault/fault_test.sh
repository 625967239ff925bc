#!/usr/bin/env bash
# Makes each allocation and file call site of a generator run fail, one run each, side by side,
# and judges each run by the call that failed:
# - a failed open, write or close of an output file ends in "Unable to open" or "Unable to
#   write" that file, whatever the C library did with the file before it returned; a failed
#   fcntl, fstat or ftruncate after its open ends in "Unable to open" with the earlier file
#   untouched, and where there was none, the file the run made is removed;
# - a write interrupted by a signal (EINTR) is made again: the run succeeds, every file complete;
# - a failed open or read of the specification ends in "Can't open file" or "Can't read file";
# - a failed allocation ends in the out-of-memory line, unless the C library could do without
#   it (a stream buffer): then the run succeeds and every file is complete.
# Every failed run exits with status 1, prints one message line after the banner, and leaves
# each other output file either complete or as the earlier run left it.
# A site is the code that makes the call, so a loop that makes it 200 times is faulted once.
# usage: fault_test.sh GENERATOR FAULT_LIBRARY SPEC FILE...
#   SPEC: a specification, or a program that writes one to the file named by its argument
#   FILE: the four output files
. "$(dirname "$0")/../prologue.sh"
generator=$1 library=$2 spec=$3
shift 3
files=("$@")
if [[ $spec == *.spec ]]; then cp "$spec" "$work/input.spec"; else "$spec" "$work/input.spec"; fi
cd "$work"
mkdir reference fresh

# The files of an earlier run, which each faulted run starts from, as the first run did.
earlier_files() {
  local f
  for f in "${files[@]}"; do echo "earlier $f" > "$1/$f"; done
}

# The complete files of an unfaulted run, and every call it makes: over earlier files, and in
# an empty folder, where the calls that open a file are others.
earlier_files reference
(cd reference && HUBGEN_FAULT_LOG=../calls LD_PRELOAD=$library timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$generator" \
   ../input.spec > ../reference.out)
# A run that hangs here would hang in every faulted run: the test ends at the first.
grep -q "Completion" reference.out || { echo "FAIL: the unfaulted run did not complete"; exit 1; }
(cd fresh && HUBGEN_FAULT_LOG=../calls-fresh LD_PRELOAD=$library timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$generator" \
   ../input.spec > ../fresh.out)
cmp -s fresh.out reference.out || { echo "FAIL: the run in an empty folder differs"; exit 1; }
allocs=$(grep -c '^alloc' calls || true)
ios=$(grep -c '^io' calls || true)
[ "$allocs" -gt 0 ] && [ "$ios" -gt 4 ] || { echo "FAIL: the calls were not counted"; exit 1; }
banner=$(head -n 4 reference.out)

# The first call of each site: "KIND N CALL PATH ERRNO", "-" for the call's usual error. An
# output file's open fails a second time as out of memory, and its write as interrupted.
awk '!seen[$1 " " $3]++ {
       print $1, $2, ($4 == "" ? "-" : $4), ($5 == "" ? "-" : $5), "-"
       if ($4 == "open" && $5 !~ /input\.spec$/) print $1, $2, $4, $5, 12
       if ($4 == "write") print $1, $2, $4, $5, 4
     }' calls > faults
# In an empty folder, the checks after an output file's open, which must remove the file.
awk '!seen[$1 " " $3]++ && $4 ~ /^(fcntl|fstat|ftruncate)$/ { print $1, $2, $4, $5, "-" }' \
  calls-fresh > fresh-faults
echo "$allocs allocations and $ios file calls from $(wc -l < faults) sites," \
  "$(wc -l < fresh-faults) checks after an open in an empty folder"

# The line a fault must end in, or "" where it may also be absorbed.
expected_line() {
  local kind=$1 call=$2 path=$3 error=$4 name
  name=$(basename "$path")
  if [ "$kind" = alloc ] || [ "$error" = 4 ]; then echo ""; return; fi
  if [ "$error" = 12 ]; then echo "*** Execution error: Dynamic memory capacity exceeded. ***"; return; fi
  for f in "${files[@]}"; do
    [ "$name" = "$f" ] || continue
    case $call in
      open | fcntl | fstat | ftruncate) echo "*** Execution error: Unable to open $f." ;;
      write | close) echo "*** Execution error: Unable to write $f." ;;
      *) echo "" ;;
    esac
    return
  done
  case $call in
    fopen) echo "*** Execution error: Can't open file ../input.spec. ***" ;;
    fread) echo "*** Execution error: Can't read file ../input.spec. ***" ;;
    *) echo "" ;;
  esac
}

# Runs with one fault in a folder of its own that holds the files of an earlier run; prints
# what went wrong, nothing when the run was right.
check() {
  local kind=$1 n=$2 call=$3 path=$4 error=$5 status=0 dir=run-$1-$2-$5
  local fault="$kind $n ($call $path, errno $error)"
  mkdir "$dir"
  earlier_files "$dir"
  (cd "$dir" && HUBGEN_FAULT="$kind $n" HUBGEN_FAULT_ERRNO=${error#-} LD_PRELOAD=$library \
     timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$generator" ../input.spec > out 2> err) || status=$?
  local want last
  want=$(expected_line "$kind" "$call" "$path" "$error")
  if [ -s "$dir/err" ]; then echo "FAIL ($fault): standard error: $(cat "$dir/err")"; return; fi
  if [ "$(head -n 4 "$dir/out")" != "$banner" ]; then echo "FAIL ($fault): no banner"; return; fi
  if [ -z "$want" ] && [ $status = 0 ] && cmp -s "$dir/out" reference.out; then
    for f in "${files[@]}"; do
      cmp -s "$dir/$f" "reference/$f" || echo "FAIL ($fault): $f incomplete after success"
    done
    return
  fi
  last=$(tail -n 1 "$dir/out")
  if [ "$error" = 4 ]; then echo "FAIL ($fault): an interrupted write was not made again: $last"; return; fi
  if [ $status != 1 ]; then echo "FAIL ($fault): status $status, last line: $last"; return; fi
  if [ "$(wc -l < "$dir/out")" != 5 ]; then echo "FAIL ($fault): not one message line"; return; fi
  if [ -n "$want" ] && [ "$last" != "$want" ]; then
    echo "FAIL ($fault): '$last' where '$want' was due"
    return
  fi
  [[ $last == "*** Execution error: "* ]] || echo "FAIL ($fault): not an execution error: $last"
  for f in "${files[@]}"; do
    cmp -s "$dir/$f" "reference/$f" && continue
    [ "$(cat "$dir/$f")" = "earlier $f" ] && continue
    [[ $last == *"Unable to write $f." ]] || echo "FAIL ($fault): $f neither complete nor untouched"
  done
  if [ "$kind" = alloc ] && [[ $last != *"Dynamic memory capacity exceeded. ***" ]]; then
    echo "FAIL ($fault): an allocation failed, but the line says otherwise: $last"
  fi
  rm -rf "$dir"
}

# Runs with a check after an open failing in an empty folder: "Unable to open" that file, which
# is not left behind, the files before it complete and those after it not made.
check_fresh() {
  local n=$1 call=$2 path=$3 status=0 dir=fresh-$1 name f faulted=0
  name=$(basename "$path")
  local fault="io $n ($call $path in an empty folder)"
  mkdir "$dir"
  (cd "$dir" && HUBGEN_FAULT="io $n" LD_PRELOAD=$library timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$generator" \
     ../input.spec > out 2> err) || status=$?
  if [ $status != 1 ]; then echo "FAIL ($fault): status $status"; return; fi
  local last
  last=$(tail -n 1 "$dir/out")
  if [ "$last" != "*** Execution error: Unable to open $name." ]; then
    echo "FAIL ($fault): '$last'"
    return
  fi
  for f in "${files[@]}"; do
    if [ "$f" = "$name" ]; then faulted=1; fi
    if [ $faulted = 1 ]; then
      [ -e "$dir/$f" ] && echo "FAIL ($fault): $f was left behind"
    else
      cmp -s "$dir/$f" "reference/$f" || echo "FAIL ($fault): $f incomplete"
    fi
  done
  rm -rf "$dir"
}

# With standard input, output and error closed, no file the run opens takes their numbers: an
# unfaulted run writes its four files complete, and one whose second file fails its emptying
# leaves that file and the later ones as they were.
closed_streams() {
  local dir=closed-good n f i=0
  mkdir "$dir"
  earlier_files "$dir"
  (cd "$dir" && LD_PRELOAD=$library timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$generator" ../input.spec <&- >&- 2>&-) || true
  for f in "${files[@]}"; do
    cmp -s "$dir/$f" "reference/$f" || echo "FAIL (streams closed): $f incomplete after success"
  done
  n=$(awk -v name="/${files[1]}" '$4 == "ftruncate" && substr($5, length($5) - length(name) + 1) == name {
          print $2; exit }' calls)
  [ -n "$n" ] || { echo "FAIL (streams closed): no ftruncate of ${files[1]}"; return; }
  dir=closed-faulted
  mkdir "$dir"
  earlier_files "$dir"
  (cd "$dir" && HUBGEN_FAULT="io $n" LD_PRELOAD=$library timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$generator" \
     ../input.spec <&- >&- 2>&-) || true
  for f in "${files[@]}"; do
    if [ $i = 0 ]; then
      cmp -s "$dir/$f" "reference/$f" || echo "FAIL (streams closed, io $n): $f incomplete"
    else
      [ "$(cat "$dir/$f")" = "earlier $f" ] || echo "FAIL (streams closed, io $n): $f changed"
    fi
    i=$((i + 1))
  done
}
closed_streams > result-closed

# A run stopped by SIGTERM, SIGINT or SIGHUP at the first and the last write of each output file
# ends by that signal, and leaves no file cut: the one it was writing is gone, those before it
# are complete and those after it as they were.
stopped_runs() {
  local stop g signal n dir status after
  for stop in "${files[@]}"; do
    for n in $(awk -v name="/$stop" '$4 == "write" && substr($5, length($5) - length(name) + 1) == name {
                 if (!first) first = $2; last = $2 } END { print first, last }' calls); do
      for signal in 15 2 1; do
        dir=stopped-$n-$signal status=0 after=0
        mkdir "$dir"
        earlier_files "$dir"
        (cd "$dir" && HUBGEN_FAULT="signal $n $signal" LD_PRELOAD=$library \
           timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$generator" ../input.spec \
           > out 2> err) 2> /dev/null || status=$?
        [ $status = $((128 + signal)) ] || echo "FAIL (signal $signal at io $n): status $status"
        for g in "${files[@]}"; do
          if [ "$g" = "$stop" ]; then
            after=1
            [ -e "$dir/$g" ] && echo "FAIL (signal $signal at io $n): $g was left behind"
          elif [ $after = 0 ]; then
            cmp -s "$dir/$g" "reference/$g" || echo "FAIL (signal $signal at io $n): $g incomplete"
          else
            [ "$(cat "$dir/$g")" = "earlier $g" ] || echo "FAIL (signal $signal at io $n): $g changed"
          fi
        done
        rm -rf "$dir"
      done
    done
  done
}
stopped_runs > result-stopped

# Writes that take only some of their bytes, on every file and the console: the run's files
# and lines are those of a run with whole writes.
short_writes() {
  local seed dir
  for seed in 1 2 3; do
    dir=short-$seed
    mkdir "$dir"
    earlier_files "$dir"
    (cd "$dir" && HUBGEN_SHORT_WRITES=$seed LD_PRELOAD=$library \
       timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$generator" ../input.spec > out)
    cmp -s "$dir/out" reference.out || echo "FAIL (short writes, seed $seed): the console differs"
    for f in "${files[@]}"; do
      cmp -s "$dir/$f" "reference/$f" || echo "FAIL (short writes, seed $seed): $f differs"
    done
  done
}
short_writes > result-short

# A read that fails after a Ctrl-Z it returned fails nothing: the file ends at the Ctrl-Z, in
# the reader's block of 16 KiB at the specification's end. The same reads without one are
# "Can't read file".
after_the_end() {
  local marker dir n status skip
  for marker in with without; do
    skip=0
    [ $marker = with ] && skip=$(($(wc -c < input.spec) / 16384))
    dir=end-$marker status=0
    mkdir "$dir"
    cp input.spec "$dir/end.spec"
    [ $marker = with ] && printf '\032 after the end' >> "$dir/end.spec"
    (cd "$dir" && HUBGEN_FAULT_LOG=calls LD_PRELOAD=$library \
       timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$generator" end.spec > /dev/null)
    for n in $(awk -v skip="$skip" '$4 == "fread" && ++k > skip { print $2 }' "$dir/calls"); do
      status=0
      (cd "$dir" && HUBGEN_FAULT="readerror $n" LD_PRELOAD=$library \
         timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$generator" end.spec > out) ||
        status=$?
      if [ $marker = with ] && [ $status != 0 ]; then
        echo "FAIL (read error after the end, fread $n): $(tail -n 1 "$dir/out")"
      elif [ $marker = without ] && ! grep -q "Can't read file" "$dir/out"; then
        echo "FAIL (read error, fread $n): $(tail -n 1 "$dir/out")"
      fi
    done
  done
}
after_the_end > result-end

jobs=${HUBGEN_TEST_JOBS:-$(nproc)}
runs=0
while read -r kind n call path error; do
  check "$kind" "$n" "$call" "$path" "$error" > "result-$kind-$n-$error" &
  runs=$((runs + 1))
  if [ $((runs % jobs)) = 0 ]; then wait; fi
done < faults
while read -r kind n call path error; do
  check_fresh "$n" "$call" "$path" > "result-fresh-$n" &
  runs=$((runs + 1))
  if [ $((runs % jobs)) = 0 ]; then wait; fi
done < fresh-faults
wait
cat result-* > results
failures=$(grep -c '^FAIL' results || true)
cat results
echo "$runs faulted runs, $failures failed"
[ "$failures" = 0 ]
