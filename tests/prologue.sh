# What every script of the tests begins with, sourced as its first line: strict mode, the bounds
# of its runs (bounds.sh), a folder of its own in $work that goes when the script ends, and
# fail, which ends the script with a line that says what failed.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/bounds.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
