# The examples built against an install, then again: a second build does nothing, a touched
# specification runs its generator and compiles nothing, and an edited one recompiles only the
# sources that include its hub.
# Also run under Ninja, as incremental_ninja.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
build_installed_examples "$work/b"
log="$work/b.build.log"
cmake --build "$work/b" > "$log" 2>&1
! grep -E "Generating|Building" "$log" || fail "a second build did work"
if [ "${CMAKE_GENERATOR:-}" = Ninja ] && [ "$(cat "$log")" != "ninja: no work to do." ]; then
  cat "$log"
  fail "a build with nothing to do said more than that"
fi
# Running the examples shows what they print, and no command line of the build's own.
cmake --build "$work/b" --target run_examples > "$log" 2>&1 || { cat "$log"; exit 1; }
grep -q -- "--- register_devices" "$log" || { cat "$log"; fail "the examples did not run"; }
! grep -E -- "-E echo|bounded_run" "$log" || fail "the examples' run shows its command line"

touch "$work/examples/register_devices/devices.spec"
cmake --build "$work/b" > "$log" 2>&1
grep -q "Generating dunmak hub" "$log" || fail "touching the spec did not rerun dunmak"
! grep "Building" "$log" || fail "touching the spec recompiled something"

echo "int Count(int device);" >> "$work/examples/register_devices/devices.spec"
cmake --build "$work/b" > "$log" 2>&1
grep -q "Generating dunmak hub" "$log" || fail "editing the spec did not rerun dunmak"
grep -q "REGISTER.CPP.o" "$log" || fail "the hub source was not recompiled"
grep -q "main.cc.o" "$log" || fail "a source including the hub header was not recompiled"
! grep "report.cc.o" "$log" || fail "a source not including the hub was recompiled"
! grep -E "(Building|Generating).*(roster|broadcast|peltix|holva)" "$log" ||
  fail "another example was rebuilt"
