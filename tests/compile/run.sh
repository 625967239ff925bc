#!/usr/bin/env bash
# Generates a hub from a specification, compiles it with a test program and runs that program.
# usage: run.sh GENERATOR SPEC HUB_SOURCE TEST_PROGRAM COMPILER STANDARD INCLUDE_DIR
# Warnings on the generated text are shown but do not fail; errors and failed checks do.
set -eu
generator=$1 spec=$2 hub=$3 program=$4 compiler=$5 standard=$6 include=$7
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$generator" "$spec" > generator.out || { cat generator.out; exit 1; }
"$compiler" -std="$standard" -Wall -Wextra -I. -I"$include" "$hub" "$program" -o app
./app
