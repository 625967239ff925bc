# What a user deletes in the build folder is made again by the next build, with no configure.
# Also run under Ninja, as repair_ninja.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
build_installed_examples "$work/b"
out="$work/b/register_devices/hubgen_register_devices_dunmak"
rebuild() {
  cmake --build "$work/b" > "$work/rebuild.log" 2>&1 ||
    { cat "$work/rebuild.log"; fail "the build after $1 failed"; }
  for file in CHNNLDEF.H REGISTER.CPP REGISTER.H APP.CPP; do
    [ -f "$out/$file" ] || fail "$file not made again after $1"
  done
  # The output folder holds the four files and nothing else.
  [ "$(ls -A "$out" | sort | tr '\n' ' ')" = "APP.CPP CHNNLDEF.H REGISTER.CPP REGISTER.H " ] ||
    fail "the output folder holds more than the files after $1: $(ls -A "$out")"
}
rm -rf "$out"
rebuild "deleting the output folder"
for file in CHNNLDEF.H REGISTER.CPP REGISTER.H APP.CPP; do
  rm "$out/$file"
  rebuild "deleting $file"
done
"$bounded" "$work/run.log" "$work/b/register_devices/register_devices" ||
  { tail -c 4000 "$work/run.log"; fail "the example failed"; }
