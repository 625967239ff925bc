# What the benchmark scripts share; each sources it from the project's root.

# Configures and builds build-bench/ in Release, with the benchmarks, and sets $build to it.
build_bench() {
  build="$PWD/build-bench"
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHUBGEN_BUILD_TESTS=OFF \
    -DHUBGEN_BUILD_BENCHMARKS=ON > /dev/null
  cmake --build "$build" --parallel "$(nproc)" > /dev/null
}

# The generators as the build lists them, a line each: "GENERATOR EXAMPLE FILE..."; needs
# build_bench first.
generators() { cut -d' ' -f1 "$build/generators.txt"; }
example_of() { awk -v g="$1" '$1 == g { print $2 }' "$build/generators.txt"; }
files_of() { awk -v g="$1" '$1 == g { $1 = ""; $2 = ""; print substr($0, 3) }' "$build/generators.txt"; }

# The median of the numbers given (of an even count, the upper middle one).
middle() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
