#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, AddressSanitizer and UBSan) and
# runs all three side by side for SECONDS each.
# usage: fuzz/run.sh [SECONDS_EACH]     (default 60; for a long run give 36000 or more)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz -DHUBGEN_FUZZ_SECONDS="$seconds"
cmake --build --preset fuzz
ctest --preset fuzz
