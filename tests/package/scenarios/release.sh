# The README's install: the release preset needs no GoogleTest and builds optimised, and
# cpack packs the installed tree.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
cmake -S "$source" --preset release -B "$work/rel" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  > "$work/configure.log" || { cat "$work/configure.log"; exit 1; }
grep -qx "CMAKE_BUILD_TYPE:STRING=Release" "$work/rel/CMakeCache.txt" || fail "not Release"
cmake --build "$work/rel" > "$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
(cd "$work/rel" && cpack -G "TGZ;DEB" > "$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
listing=$(tar tzf "$work"/rel/hubgen-*.tar.gz)
for generator in "${generators[@]}"; do
  for file in "bin/$generator" "share/man/man1/$generator.1.gz"; do
    grep -q "/$file\$" <<< "$listing" || fail "not in the archive: $file"
  done
done
# The .deb says which C library it needs, its pages name its README, and a project builds
# against its unpacked tree as against any install.
deb=$(ls "$work"/rel/hubgen_*.deb)
dpkg-deb -f "$deb" Depends | grep -qE '^libc6 \(>= [0-9.]+\)$' ||
  fail "Depends carries no version: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -x "$deb" "$work/unpacked"
for generator in "${generators[@]}"; do
  zcat "$work/unpacked/usr/share/man/man1/$generator.1.gz" |
    grep -qxF ".IR /usr/share/doc/hubgen/README.md ." || fail "$generator.1 names no README"
done
# The .tar.gz, unpacked anywhere: each page names the README by its place in the unpacked
# folder, where it stands; no page, script or CMake file of either package names the build
# folder.
mkdir "$work/tgz" && tar xzf "$work"/rel/hubgen-*.tar.gz -C "$work/tgz"
tgz=$(ls -d "$work"/tgz/hubgen-*)
for generator in "${generators[@]}"; do
  page=$(zcat "$tgz/share/man/man1/$generator.1.gz")
  grep -qxF '.IR share/doc/hubgen/README.md " in the folder the archive was unpacked into" .' \
    <<< "$page" || fail "the archive's $generator.1 names no README of the unpacked folder"
  MANWIDTH=200 man -l "$tgz/share/man/man1/$generator.1.gz" 2> /dev/null |
    grep -qF "share/doc/hubgen/README.md in the folder the archive was unpacked into" ||
    fail "the archive's $generator.1 does not show where its README is"
done
[ -f "$tgz/share/doc/hubgen/README.md" ] || fail "the archive holds no share/doc/hubgen/README.md"
for tree in "$tgz" "$work/unpacked"; do
  for file in $(find "$tree" -name '*.gz' -path '*man*') $(find "$tree" -name '*.cmake' -o -name '*.sh'); do
    if { [[ $file == *.gz ]] && zcat "$file" || cat "$file"; } | grep -qF "$work/rel"; then
      fail "$file names the build folder"
    fi
  done
done
# One compiler here: the strict_warnings scenario builds the same project with both.
build_strict_app "$work/unpacked/usr" "$work/app" g++
# The .deb is one a distribution would take: lintian, pedantic and with its informational
# tags, reports nothing at all. CI installs lintian; elsewhere this part is left out.
if command -v lintian > /dev/null; then
  lintian --pedantic -I --tag-display-limit 0 --fail-on error,warning,info,pedantic \
    "$deb" > "$work/lintian.out" 2> "$work/lintian.err" ||
    fail "lintian: $(cat "$work/lintian.out" "$work/lintian.err")"
  ! grep -E '^[EWIPX]: ' "$work/lintian.out" || fail "lintian reports tags"
else
  echo "no lintian here: the .deb was not judged"
fi
# Without a preset, a single-config build without a build type is a Release build too.
cmake -S "$source" -B "$work/plain" -DHUBGEN_BUILD_TESTS=OFF > "$work/plain.log"
grep -qx "CMAKE_BUILD_TYPE:STRING=Release" "$work/plain/CMakeCache.txt" ||
  fail "no default build type"
