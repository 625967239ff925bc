# A cross build names generators that run on the build host.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
install_prefix
cp -r "$source/examples" "$work/examples"
cat > "$work/host-dunmak" <<SH
#!/bin/sh
echo ran >> "$work/host-dunmak.log"
exec "$work/prefix/bin/dunmak" "\$@"
SH
chmod +x "$work/host-dunmak"
cmake -S "$work/examples" -B "$work/b" -DCMAKE_PREFIX_PATH="$work/prefix" \
      -DHUBGEN_DUNMAK_EXECUTABLE="$work/host-dunmak" > "$work/configure.log"
cmake --build "$work/b" > "$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
[ "$(cat "$work/host-dunmak.log")" = ran ] || fail "the host executable did not run"
