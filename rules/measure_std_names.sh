#!/usr/bin/env bash
# Measures the names that the standard headers of the toolchains declare at global scope, the
# macros they define and the words each compiler takes as keywords, and writes them as the
# table std_names.inc beside this script: the union over g++ with the GNU C library, clang with
# the same library, and MinGW-w64's g++ with its Windows headers, so that a hub that compiles
# with one compiler compiles with the others.
# A channel is a class of its name, so a channel named like one of them breaks the hub as soon
# as a CHANNEL.H or a TYPES header includes that header; an argument named like an object-like
# macro is replaced by the preprocessor, and one named like a keyword is no name.
#
# For each compiler, each standard from C++11 to C++23, and each in its strict mode (c++NN) and
# its GNU mode (gnu++NN, g++'s default):
# - the headers: every file without an extension in the compiler's C++ header folder, not its
#   subfolders, and each header of the C library by its .h name (<stdio.h>, <complex.h>,
#   <stdatomic.h>, ...), that the compiler compiles alone in that mode;
# - the candidates: every identifier other than a keyword of the word table in the
#   preprocessed text of all those headers (-E -P);
# - a candidate is declared when "using ::NAME;" compiles after those headers: one translation
#   unit checks them all, a "namespace probe_K { using ::NAME; }" a line, and the lines
#   without an error are the declared names;
# - the macros: every name that -dM -E of all those headers defines; a macro is object-like
#   unless a '(' follows its name, and renames nothing when it expands to itself. Among them
#   are the macros each compiler predefines in its GNU modes only: unix and linux on Linux,
#   WIN32, WIN64 and WINNT with MinGW-w64;
# - the keywords: every candidate of the headers' text, and every identifier in the strings of
#   the compiler's own programs and libraries with each of its tails (a linker keeps one string
#   for "__typeof" and "typeof"), that no predefined macro names and that the compiler refuses
#   as the name of a variable, "int NAME = 0;", with no header at all: __int128, _Complex,
#   typeof in a GNU mode, and the rest.
# The lists are the unions over the compilers, the standards and the modes.
#
# usage: measure_std_names.sh [COMPILER...]
#   (default: g++, clang++ and x86_64-w64-mingw32-g++-posix, from Debian's
#   g++-mingw-w64-x86-64-posix; run it again after a compiler upgrade, and commit the table)
set -euo pipefail
export LC_ALL=C
compilers=("$@")
[ ${#compilers[@]} -gt 0 ] || compilers=(g++ clang++ x86_64-w64-mingw32-g++-posix)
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

# The headers of the C library, as C17 and C23 name them.
c_headers="assert.h complex.h ctype.h errno.h fenv.h float.h inttypes.h iso646.h limits.h
  locale.h math.h setjmp.h signal.h stdalign.h stdarg.h stdatomic.h stdbit.h stdbool.h
  stdckdint.h stddef.h stdint.h stdio.h stdlib.h stdnoreturn.h string.h tgmath.h threads.h
  time.h uchar.h wchar.h wctype.h"

# The identifiers in the strings of `compiler`'s own files, with their tails.
compiler_words() {
  local compiler=$1 files=() file
  files+=("$(readlink -f "$(command -v "$compiler")")")
  file=$("$compiler" -print-prog-name=cc1plus)
  [ -f "$file" ] && files+=("$file")
  while read -r file; do files+=("$file"); done < <(ldd "${files[0]}" 2> /dev/null |
    awk '$3 ~ /clang|LLVM/ { print $3 }')
  strings -n 2 "${files[@]}" | grep -oE '[A-Za-z_][A-Za-z0-9_]*' |
    awk 'length($0) <= 24 { for (i = 1; i <= length($0); i++) {
           tail = substr($0, i); if (tail ~ /^[A-Za-z_]/) print tail } }' | sort -u
}

# Measures one compiler in one mode into the folder `dir`: declared, macros and taken (the
# keywords). `folder` is its C++ header folder, `words` the file of its own words.
measure() {
  local compiler=$1 mode=$2 dir=$3 folder=$4 words=$5 path header offset
  # Every error of a probe, with no limit: clang names the flag its own way.
  local unlimited=-fmax-errors=0
  "$compiler" --version | grep -q clang && unlimited=-ferror-limit=0
  mkdir -p "$dir"
  cd "$dir"
  : > all.h
  for path in "$folder"/*; do
    header=$(basename "$path")
    [ -f "$path" ] && [[ $header != *.* ]] && echo "$header"
  done > names
  printf '%s\n' $c_headers >> names
  while read -r header; do
    echo "#include <$header>" > one.cc
    "$compiler" -std="$mode" -fsyntax-only one.cc 2> /dev/null || continue
    echo "#include <$header>" >> all.h
  done < names
  "$compiler" -std="$mode" -E -P -x c++ all.h > pre.ii
  grep -oE '\b[A-Za-z_][A-Za-z0-9_]*\b' pre.ii | sort -u | comm -23 - ../keywords > candidates
  { cat all.h; awk '{ printf "namespace probe_%d { using ::%s; }\n", NR, $0 }' candidates; } \
    > probe.cc
  "$compiler" -std="$mode" -fsyntax-only $unlimited probe.cc > /dev/null 2> errors || true
  ! grep -q 'too many errors' errors || { echo "$compiler stopped early"; exit 1; }
  # The lines of all.h come first; a probe line's number less theirs is its candidate's.
  offset=$(wc -l < all.h)
  sed -n 's/^probe\.cc:\([0-9]*\):[0-9]*: error:.*/\1/p' errors | sort -un |
    awk -v offset="$offset" '{ print $0 - offset }' > failed
  awk 'NR == FNR { bad[$0] = 1; next } !(FNR in bad)' failed candidates > declared
  "$compiler" -std="$mode" -dM -E -x c++ all.h |
    awk '$1 == "#define" { name = $2; kind = "object"
           if (name ~ /\(/) { sub(/\(.*/, "", name); kind = "function" }
           else if (NF == 3 && $3 == name) kind = "self"
           print name, kind }' > macros
  # The keywords: no header, and no predefined macro among the candidates.
  "$compiler" -std="$mode" -dM -E -x c++ /dev/null | awk '{ sub(/\(.*/, "", $2); print $2 }' |
    sort -u > predefined
  sort -u candidates "$words" | comm -23 - predefined | comm -23 - ../keywords > words
  awk '{ printf "namespace probe_%d { int %s = 0; }\n", NR, $0 }' words > keyword.cc
  "$compiler" -std="$mode" -fsyntax-only $unlimited keyword.cc > /dev/null 2> errors || true
  ! grep -q 'too many errors' errors || { echo "$compiler stopped early"; exit 1; }
  sed -n 's/^keyword\.cc:\([0-9]*\):[0-9]*: error:.*/\1/p' errors | sort -un |
    awk 'NR == FNR { bad[$0] = 1; next } FNR in bad' - words > taken
}

jobs=$(nproc)
index=0
for compiler in "${compilers[@]}"; do
  index=$((index + 1))
  folder=$(echo '#include <vector>' | "$compiler" -x c++ -E -H - 2>&1 >/dev/null |
           sed -n 's/^\. \(.*\)\/vector$/\1/p' | head -n 1)
  [ -d "$folder" ] || { echo "no C++ header folder found for $compiler"; exit 1; }
  compiler_words "$compiler" > "words.$index"
  for standard in 11 14 17 20 23; do
    # A compiler that names C++23 by its draft's name.
    std=c++$standard
    "$compiler" -std=$std -x c++ -fsyntax-only /dev/null 2> /dev/null || std=c++2b
    for mode in "$std" "${std/c++/gnu++}"; do
      while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
      ( measure "$compiler" "$mode" "$work/$index.$mode" "$folder" "$work/words.$index" \
          > /dev/null 2> "$work/$index.$mode.err" || echo failed > "$work/$index.$mode.failed" ) &
    done
  done
done
wait
for failed in *.failed; do
  [ -e "$failed" ] || continue
  echo "the measurement of ${failed%.failed} failed: $(cat "${failed%.failed}.err")"
  exit 1
done
cat */declared | sort -u > declared
# A macro defined object-like in one mode and otherwise in another counts as object-like.
cat */macros | sort -u | awk '{ kind[$1] = kind[$1] == "object" ? "object" : $2 } END {
  for (n in kind) print n, kind[n] }' | sort > macros
cat */taken | sort -u > taken

{
  echo "// Written by rules/measure_std_names.sh: the names the standard headers of C++ and of the"
  echo "// C library declare at global scope, the macros they define and the words each compiler"
  echo "// takes as keywords, under -std=c++11, c++14, c++17, c++20 and c++23 and their GNU modes,"
  for compiler in "${compilers[@]}"; do echo "// with $("$compiler" --version | head -n 1)"; done
  echo "// Sorted by name, one entry a name:"
  echo "//   kKeyword   a keyword of a compiler in one of those modes"
  echo "//   kDeclared  declared at global scope"
  echo "//   kMacro     a macro"
  echo "//   kRenames   an object-like macro that expands to something other than its own name"
  join -a 1 -a 2 -e none -o 0,1.1,2.2 declared macros 2> /dev/null |
    join -a 1 -a 2 -e none -o 0,1.2,1.3,2.1 - taken 2> /dev/null |
    awk '{ flags = ""
           if ($4 != "none") flags = "kKeyword"
           if ($2 != "none") flags = flags (flags == "" ? "" : " | ") "kDeclared"
           if ($3 != "none") flags = flags (flags == "" ? "" : " | ") "kMacro"
           if ($3 == "object") flags = flags " | kRenames"
           printf "{\"%s\", %s},\n", $1, flags }'
} > "$out"
echo "$(wc -l < declared) declared names, $(wc -l < macros) macros" \
     "($(grep -c ' object$' macros) object-like, renaming), $(wc -l < taken) keywords," \
     "written to $out"
