# A project of three hubs on one target, compiled with strict warnings as errors.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
install_prefix
build_strict_app "$work/prefix" "$work/app"
