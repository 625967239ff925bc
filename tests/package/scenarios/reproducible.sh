# The examples built twice in folders of other names give the same hubs.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
install_prefix
cp -r "$source/examples" "$work/examples"
build_examples "$work/first"
build_examples "$work/second-with-a-longer-name"
hubs=0
for hub in "$work"/first/*/hubgen_*; do
  hubs=$((hubs + 1))
  diff -r "$hub" "$work/second-with-a-longer-name/${hub#"$work/first/"}" ||
    fail "$hub differs between build folders"
done
[ $hubs -eq 3 ] || fail "$hubs hub folders, not 3"
