# The installed manual pages: each renders without a warning, names the installed README, and
# shows what a run of its own example prints.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
install_prefix
for page in "${generators[@]}"; do
  file="$work/prefix/share/man/man1/$page.1.gz"
  # A line as long as the README's path, which names the test's own folder, so that no
  # TMPDIR makes a line that groff cannot fill.
  warnings=$(zcat "$file" | groff -man -Tutf8 -rLL=250n -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  MANWIDTH=80 man -l "$file" 2> /dev/null | grep -q "EXIT STATUS" || fail "$page.1 does not render"
  MANWIDTH=80 man -l "$file" 2> /dev/null | grep -q "hubgen_generate" || fail "$page.1 has no CMake section"
  # The example shows what a run of the page's own specification prints.
  example=$(zcat "$file" | sed -n '/^\$ cat channels.spec$/,/^\.fi$/p')
  sed -n '2,/^\$ /p' <<< "$example" | sed '$d' > "$work/channels.spec"
  (cd "$work" && timeout -k "$HUBGEN_KILL_SECONDS" "$HUBGEN_RUN_SECONDS" "$work/prefix/bin/$page" channels.spec > run.out) ||
    fail "$page.1: its example does not run"
  [ "$(sed -n '/^\$ '"$page"' channels.spec$/,/^\.fi$/p' <<< "$example" | sed '1d;$d')" = \
    "$(cat "$work/run.out")" ] || { echo "$example"; cat "$work/run.out"; fail "$page.1: its example shows another run"; }
  zcat "$file" | grep -qxF ".IR $work/prefix/share/doc/hubgen/README.md ." ||
    fail "$page.1 does not name the installed README"
done
