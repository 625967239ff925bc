# The README's meson.build and Makefile build the register example through hubgen.pc, from
# an installed prefix and from the unpacked .tar.gz, and it prints what the CMake build of
# it prints.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
command -v meson > /dev/null && command -v pkg-config > /dev/null ||
  { echo "no meson or pkg-config here"; exit 77; }
install_prefix
cp -r "$source/examples" "$work/examples"
build_examples "$work/cmake"
expected=$("$work/cmake/register_devices/register_devices")
awk -v dir="$work" '
  /^```meson meson\.build$/ { file = dir "/meson.build"; next }
  /^```make Makefile$/ { file = dir "/Makefile"; next }
  /^```/ { file = ""; next }
  file != "" { print > file }
' "$source/README.md"
[ -s "$work/meson.build" ] && [ -s "$work/Makefile" ] || fail "the README has no meson.build or Makefile"
(cd "$work/cmake" && cpack -G TGZ --config "$build/CPackConfig.cmake" -B "$work/pack" > cpack.log) ||
  { cat "$work/cmake/cpack.log"; fail "cpack"; }
# The archive unpacked, and the prefix moved, into folders with a blank and a letter
# outside ASCII in their names: the package finds itself from where it is.
mkdir "$work/tgz dir é" && tar xzf "$work"/pack/hubgen-*.tar.gz -C "$work/tgz dir é"
mkdir "$work/my tools é" && cp -r "$work/prefix" "$work/my tools é/"
for pkgconfig in "$work/my tools é/prefix/share/pkgconfig" \
                 "$(ls -d "$work/tgz dir é"/hubgen-*)/share/pkgconfig"; do
  for tool in meson make; do
    app="$work/app-$tool-$(basename "$(dirname "$(dirname "$pkgconfig")")")"
    app=${app// /-}
    cp -r "$source/examples/register_devices" "$app"
    rm "$app/CMakeLists.txt"
    if [ $tool = meson ]; then
      cp "$work/meson.build" "$app/"
      (cd "$app" && PKG_CONFIG_PATH="$pkgconfig" meson setup build > setup.log 2>&1 &&
         meson compile -C build > compile.log 2>&1) ||
        { cat "$app"/*.log; fail "meson with $pkgconfig"; }
      program="$app/build/register_devices"
    else
      cp "$work/Makefile" "$app/"
      # The generator through a script that counts its runs: one a build under make -j8,
      # each time.
      dunmak=$(PKG_CONFIG_PATH="$pkgconfig" pkg-config --variable=dunmak hubgen)
      printf '#!/bin/sh\necho run >> "%s/runs"\nexec %s "$@"\n' "$app" "$dunmak" > "$app/counted"
      chmod +x "$app/counted"
      for round in 1 2 3; do
        rm -rf "$app/hub" "$app/runs" "$app"/*.o
        (cd "$app" && PKG_CONFIG_PATH="$pkgconfig" make -j8 DUNMAK="$app/counted" > make.log 2>&1) ||
          { cat "$app/make.log"; fail "make with $pkgconfig"; }
        [ "$(wc -l < "$app/runs")" = 1 ] || fail "make -j8 ran dunmak $(wc -l < "$app/runs") times"
      done
      program="$app/register_devices"
    fi
    "$bounded" "$app/run.log" "$program" || { cat "$app/run.log"; fail "$tool's build failed to run"; }
    [ "$(cat "$app/run.log")" = "$expected" ] ||
      fail "$tool's build with $pkgconfig printed: $(cat "$app/run.log")"
  done
done
