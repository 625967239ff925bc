#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UBSan, and runs each one.
# usage: fuzz/run.sh [SECONDS_EACH]     (default 60; for a long run give 36000 or more)
# A crash, leak, sanitizer report or timeout ends the run with a non-zero status and leaves the
# input that caused it in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build="$PWD/build-fuzz"  # absolute: the program fuzzer works in a directory of its own

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHUBGEN_BUILD_TESTS=OFF -DHUBGEN_BUILD_FUZZERS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake --build "$build" -j"$(nproc)" --target spec_fuzzer program_fuzzer

# The seed corpus: every specification of the tests and examples.
seeds="$build/seeds"
rm -rf "$seeds" && mkdir -p "$seeds" "$build/findings"
n=0
for spec in tests/golden/*/*/input.spec tests/compile/*.spec examples/*/*.spec; do
  n=$((n + 1))
  cp "$spec" "$seeds/seed$n"
done

status=0
pids=()
for fuzzer in spec_fuzzer program_fuzzer; do
  corpus="$build/corpus-$fuzzer"
  mkdir -p "$corpus"
  "$build/bin/$fuzzer" "$corpus" "$seeds" -dict="$PWD/fuzz/spec.dict" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$fuzzer-" > "$build/$fuzzer.log" 2>&1 &
  pids+=($!)
done
for i in 0 1; do
  if ! wait "${pids[$i]}"; then status=1; fi
done
for fuzzer in spec_fuzzer program_fuzzer; do
  echo "--- $fuzzer"
  grep -E "^(#[0-9]+.*DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)" \
    "$build/$fuzzer.log" || true
  if [ $status -ne 0 ]; then tail -40 "$build/$fuzzer.log"; fi
done
exit $status
