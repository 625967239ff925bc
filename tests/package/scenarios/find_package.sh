# An install, found by find_package: the files it holds, and the examples built against it.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
install_prefix
expected=(include/hubgen/CHANNEL.H share/doc/hubgen/devices.spec share/doc/hubgen/README.md
          share/doc/hubgen/copyright lib/cmake/hubgen/hubgenConfig.cmake
          lib/cmake/hubgen/hubgenConfigVersion.cmake)
for generator in "${generators[@]}"; do
  expected+=("bin/$generator" "share/man/man1/$generator.1.gz")
done
for file in "${expected[@]}"; do
  [ -e "$work/prefix/$file" ] || fail "not installed: $file"
done
copies=$(find "$work/prefix" -name CHANNEL.H | wc -l)
[ "$copies" = 1 ] || fail "CHANNEL.H installed $copies times"
cp -r "$work/prefix/share/doc/hubgen/examples" "$work/examples"
build_examples "$work/b"
ctest --test-dir "$work/b" --output-on-failure --timeout "$HUBGEN_PROGRAM_SECONDS"
