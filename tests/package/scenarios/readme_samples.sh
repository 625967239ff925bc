# Every tagged sample of the README builds and runs, with g++ and clang++ under strict
# warnings as errors. A block fenced as "```LANGUAGE NAME" goes to NAME.LANGUAGE; NAME is a
# generator, or a generator and a word ("dunmak-two"). A sample with a cmake block builds
# through it; an h block is its TYPES header there, and its CHANNEL.H otherwise.
# Sourced by run.sh, with its helpers and $work, $build and $source set.
install_prefix
mkdir "$work/samples"
awk -v dir="$work/samples" '
  /^```[a-z]+ [a-z-]+$/ { split(substr($0, 4), tag, " "); file = dir "/" tag[2] "." tag[1]; next }
  /^```/ { file = ""; next }
  file != "" { print > file }
' "$source/README.md"
# What each sample prints, as its comments say.
declare -A prints=([dunmak]=$'273\n292\n1\n0' [peltix]=$'2 plugins\nhandled'
                   [holva]=$'1: 20.5\n1: 20.5\n2 consumers'
                   [dunmak-struct]=$'1 hello\nring 7' [dunmak-types]=$'13'
                   [holva-callback]=$'done 40' [dunmak-two]=$'open disk\nclose 3')
strict="target_compile_options(app PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast
                   -Wconversion -Werror)"
compilers=()
for compiler in g++ clang++; do
  command -v $compiler > /dev/null && compilers+=("$compiler")
done
[ ${#compilers[@]} -gt 0 ] || { echo "no compiler here"; exit 77; }
samples=0
for program in "$work"/samples/*.cpp; do
  name=$(basename "$program" .cpp)
  generator=${name%%-*}
  [ -n "${prints[$name]+set}" ] || fail "no expected output for the sample $name"
  samples=$((samples + 1))
  dir="$work/$name"
  mkdir "$dir"
  if [ -f "$work/samples/$name.cmake" ]; then
    # The README's CMake sample, around its specification and its program.
    spec=$(sed -n 's/.*SPEC \([^ )]*\).*/\1/p' "$work/samples/$name.cmake")
    types=$(sed -n 's/.*TYPES \([^ )]*\).*/\1/p' "$work/samples/$name.cmake")
    cp "$work/samples/$name.spec" "$dir/$spec"
    [ -z "$types" ] || cp "$work/samples/$name.h" "$dir/$types"
    cp "$program" "$dir/main.cc"
    { echo "cmake_minimum_required(VERSION 3.25)"; echo "project(app LANGUAGES CXX)"
      cat "$work/samples/$name.cmake"; echo "$strict"; } > "$dir/CMakeLists.txt"
  else
    # A sample without CMake, built as the README says: the hub, and hubgen's CHANNEL.H
    # through its target alone, or the sample's own CHANNEL.H from its folder.
    cp "$work/samples/$name.spec" "$dir/input.spec"
    [ ! -f "$work/samples/$name.h" ] || cp "$work/samples/$name.h" "$dir/CHANNEL.H"
    cp "$program" "$dir/main.cc"
    cat > "$dir/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(app LANGUAGES CXX)
find_package(hubgen REQUIRED)
add_executable(app main.cc)
hubgen_generate(app GENERATOR $generator SPEC input.spec)
target_link_libraries(app PRIVATE hubgen::example_channel)
$strict
CMAKE
    if [ -f "$dir/CHANNEL.H" ]; then
      echo 'target_include_directories(app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})' \
        >> "$dir/CMakeLists.txt"
    fi
  fi
  for compiler in "${compilers[@]}"; do
    b="$dir/b-$compiler"
    cmake -S "$dir" -B "$b" -DCMAKE_PREFIX_PATH="$work/prefix" \
          -DCMAKE_CXX_COMPILER=$compiler > "$dir/configure.log"
    cmake --build "$b" > "$dir/build.log" 2>&1 ||
      { cat "$dir/build.log"; fail "the $name sample does not compile with $compiler"; }
    "$bounded" "$dir/run.log" "$b/app" || fail "the $name sample failed with $compiler"
    [ "$(cat "$dir/run.log")" = "${prints[$name]}" ] ||
      { cat "$dir/run.log"; fail "the $name sample printed other lines with $compiler"; }
  done
done
[ $samples -eq ${#prints[@]} ] || fail "$samples samples, not ${#prints[@]}"
