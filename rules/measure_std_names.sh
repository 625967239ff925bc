#!/usr/bin/env bash
# Measures the names that the C++ standard headers of the toolchains declare at global scope,
# and the macros they define, and writes them as the table std_names.inc beside this script:
# the union over g++ with the GNU C library and MinGW-w64's g++ with its Windows headers, so
# that a hub that compiles on one platform compiles on the other.
# A channel is a class of its name, so a channel named like one of them breaks the hub as soon
# as a CHANNEL.H or a TYPES header includes that header; an argument named like an object-like
# macro is replaced by the preprocessor.
#
# For each standard (c++11, c++14, c++17, c++20):
# - the headers: every file without an extension in g++'s C++ header folder, not its
#   subfolders, that g++ -std=STD compiles with no other flag;
# - the candidates: every identifier other than a keyword in the preprocessed text of all
#   those headers (g++ -std=STD -E -P);
# - a candidate is declared when "using ::NAME;" compiles after those headers: one translation
#   unit checks them all, a "namespace probe_K { using ::NAME; }" a line, and the lines
#   without an error are the declared names;
# - the macros: every name that g++ -std=STD -dM -E of all those headers defines; a macro is
#   object-like unless a '(' follows its name, and renames nothing when it expands to itself.
# Besides, the macros each compiler predefines in its GNU modes (-std=gnu++STD, g++'s default),
# which the strict modes leave out: unix and linux for g++ on Linux, WIN32, WIN64 and WINNT for
# MinGW-w64's.
# The lists are the unions over the four standards and the compilers.
#
# usage: measure_std_names.sh [COMPILER...]
#   (default: g++ and x86_64-w64-mingw32-g++-posix, from Debian's g++-mingw-w64-x86-64-posix;
#   run it again after a compiler upgrade, and commit the table)
set -euo pipefail
export LC_ALL=C
compilers=("$@")
[ ${#compilers[@]} -gt 0 ] || compilers=(g++ x86_64-w64-mingw32-g++-posix)
for compiler in "${compilers[@]}"; do
  command -v "$compiler" > /dev/null || { echo "no $compiler here"; exit 1; }
done
source="$(cd "$(dirname "$0")/.." && pwd)"
out="$source/rules/std_names.inc"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The keywords, as the word table lists them.
keywords=$(grep -oE '\{"[a-z_0-9]+", kKeyword\}' "$source/rules/reserved_words.cc" | cut -d'"' -f2)
[ "$(wc -w <<< "$keywords")" -gt 90 ] || { echo "the keywords were not found in reserved_words.cc"; exit 1; }
printf '%s\n' $keywords | sort > keywords

: > declared.all
: > macros.all
for compiler in "${compilers[@]}"; do
folder=$(echo '#include <vector>' | "$compiler" -x c++ -E -H - 2>&1 >/dev/null |
         sed -n 's/^\. \(.*\)\/vector$/\1/p' | head -n 1)
[ -d "$folder" ] || { echo "no C++ header folder found for $compiler"; exit 1; }
for standard in c++11 c++14 c++17 c++20; do
  : > all.h
  for path in "$folder"/*; do
    header=$(basename "$path")
    [ -f "$path" ] && [[ $header != *.* ]] || continue
    echo "#include <$header>" > one.cc
    "$compiler" -std=$standard -fsyntax-only one.cc 2> /dev/null || continue
    echo "#include <$header>" >> all.h
  done
  "$compiler" -std=$standard -E -P -x c++ all.h > pre.ii
  grep -oE '\b[A-Za-z_][A-Za-z0-9_]*\b' pre.ii | sort -u | comm -23 - keywords > candidates
  { cat all.h; awk '{ printf "namespace probe_%d { using ::%s; }\n", NR, $0 }' candidates; } \
    > probe.cc
  "$compiler" -std=$standard -fsyntax-only -fmax-errors=0 probe.cc > /dev/null 2> errors || true
  # The lines of all.h come first; a probe line's number less theirs is its candidate's.
  offset=$(wc -l < all.h)
  sed -n 's/^probe\.cc:\([0-9]*\):[0-9]*: error:.*/\1/p' errors | sort -un |
    awk -v offset="$offset" '{ print $0 - offset }' > failed
  awk 'NR == FNR { bad[$0] = 1; next } !(FNR in bad)' failed candidates >> declared.all
  for mode in "$standard" "${standard/c++/gnu++}"; do
    "$compiler" -std=$mode -dM -E -x c++ all.h |
      awk '$1 == "#define" { name = $2; kind = "object"
             if (name ~ /\(/) { sub(/\(.*/, "", name); kind = "function" }
             else if (NF == 3 && $3 == name) kind = "self"
             print name, kind }' >> macros.all
  done
done
done
sort -u declared.all > declared
# A macro defined object-like in one standard and otherwise in another counts as object-like.
sort -u macros.all | awk '{ kind[$1] = kind[$1] == "object" ? "object" : $2 } END {
  for (n in kind) print n, kind[n] }' | sort > macros

{
  echo "// Written by rules/measure_std_names.sh: the names the C++ standard headers declare at"
  echo "// global scope, and the macros they define, under -std=c++11, c++14, c++17 and c++20 and"
  echo "// their GNU modes,"
  for compiler in "${compilers[@]}"; do echo "// with $("$compiler" --version | head -n 1)"; done
  echo "// Sorted by name, one entry a name:"
  echo "//   kDeclared  declared at global scope"
  echo "//   kMacro     a macro"
  echo "//   kRenames   an object-like macro that expands to something other than its own name"
  join -a 1 -a 2 -e none -o 0,1.1,2.2 declared macros 2> /dev/null |
    awk '{ flags = ""
           if ($2 != "none") flags = "kDeclared"
           if ($3 != "none") flags = flags (flags == "" ? "" : " | ") "kMacro"
           if ($3 == "object") flags = flags " | kRenames"
           printf "{\"%s\", %s},\n", $1, flags }'
} > "$out"
echo "$(wc -l < declared) declared names, $(wc -l < macros) macros" \
     "($(grep -c ' object$' macros) object-like, renaming), written to $out"
