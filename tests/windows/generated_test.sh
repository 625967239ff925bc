#!/usr/bin/env bash
# The generated-specification test with the Windows toolchain: the test itself is built for the
# build host, the hubs and clients by the cross compiler, the generator and the clients run
# under the emulator.
# usage: generated_test.sh SOURCE_DIR GENERATOR HOST_GENERATOR HUB_SOURCE HUB_HEADER
#                          CROSS_COMPILER EMULATOR COUNT
. "$(dirname "$0")/../prologue.sh"
source=$1 generator=$2 host_generator=$3 hub=$4 header=$5 compiler=$6 emulator=$7 count=$8
c++ -std=c++17 -O1 -pthread -DBOUNDED_RUN="\"$source/tests/bounded_run.sh\"" \
    "$source/tests/generated/generated_hubs.cc" -o "$work/generated_hubs"
HUBGEN_EMULATOR="$emulator" "$work/generated_hubs" "$generator" "$host_generator" "$hub" \
  "$header" "$source/examples/CHANNEL.H" "$compiler -static" "$count" 20261226 "$work/specs"
