# The bounds of every run inside the tests, in one place: sourced by every script that runs a
# program or a build, and read by the build for the tests written in C++ and for each test's
# TIMEOUT. Each is a bound in seconds for one kind of run; a run that hits one has hung, and the
# test that made it fails at once instead of waiting out its other runs.

# One generator run. The largest specification takes milliseconds, a few hundred under the
# sanitizers, wine or an emulator.
HUBGEN_RUN_SECONDS=5
# One generator run under valgrind, which runs it some fifty times slower: under two seconds.
HUBGEN_VALGRIND_SECONDS=20
# One program built from generated code: a test client or an example application.
HUBGEN_PROGRAM_SECONDS=30
# How long a run that has hit its bound has after SIGTERM before SIGKILL ends it: a program that
# ignores SIGTERM costs one bound and this, not the test's whole time.
HUBGEN_KILL_SECONDS=2
# One GoogleTest case, a process of its own; the slowest takes a second under the sanitizers.
HUBGEN_CASE_SECONDS=10
# How many times longer a GoogleTest case and a generator run started from one may take where
# the tests run under an emulator (wine): the slowest case takes ten seconds there.
HUBGEN_EMULATED_FACTOR=3

# No file a test writes grows past 64 MiB (in KiB, as ulimit takes it), whatever a planted fault
# makes a program do.
HUBGEN_FILE_KIB=65536
ulimit -f "$HUBGEN_FILE_KIB"

export HUBGEN_RUN_SECONDS HUBGEN_VALGRIND_SECONDS HUBGEN_PROGRAM_SECONDS HUBGEN_CASE_SECONDS \
  HUBGEN_EMULATED_FACTOR HUBGEN_KILL_SECONDS
