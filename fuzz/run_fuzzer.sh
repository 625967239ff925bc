#!/usr/bin/env bash
# Runs one fuzz target for SECONDS on its corpus, seeded with every specification of the tests
# and examples. A crash, leak, sanitizer report or timeout ends it with a non-zero status and
# leaves the input that caused it in BUILD_DIR/findings/.
# usage: run_fuzzer.sh FUZZER SECONDS BUILD_DIR SOURCE_DIR [MAX_LEN]
set -euo pipefail
fuzzer=$1 seconds=$2 build=$3 source=$4 max_len=${5:-4096}
name=$(basename "$fuzzer")
seeds="$build/seeds-$name"
corpus="$build/corpus-$name"
rm -rf "$seeds" && mkdir -p "$seeds" "$corpus" "$build/findings"
n=0
for spec in "$source"/tests/golden/*/*/input.spec "$source"/tests/compile/*.spec \
            "$source"/examples/*/*.spec; do
  n=$((n + 1))
  cp "$spec" "$seeds/seed$n"
done
# For a target fed long inputs, one seed of four of the reader's blocks.
if [ "$max_len" -gt 65536 ]; then
  : > "$seeds/long"
  while [ "$(wc -c < "$seeds/long")" -lt 65536 ]; do
    cat "$source"/tests/golden/*/*/input.spec >> "$seeds/long"
  done
fi
log="$build/$name.log"
status=0
"$fuzzer" "$corpus" "$seeds" -dict="$source/fuzz/spec.dict" -max_total_time="$seconds" \
  -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1 \
  -artifact_prefix="$build/findings/$name-" > "$log" 2>&1 || status=$?
grep -E "^(#[0-9]+.*DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)" "$log" || true
if [ $status -ne 0 ]; then tail -40 "$log"; fi
exit $status
