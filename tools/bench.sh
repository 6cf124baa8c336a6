#!/usr/bin/env bash
# Builds and runs benchmarks under Wine in their own Xvfb session, the way
# tools/test.sh runs the tests, and ends with one table of every figure they report.
# Benchmarks are never run by CTest.
#   tools/bench.sh all                      every benchmark, and the native pixel one
#   tools/bench.sh pixel_benchmark [args]   one program of build/bin
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
export BUILD_DIR="${BUILD_DIR:-$root/build}"
native_dir="$root/build-native"

if [ $# -lt 1 ]; then
  echo "usage: tools/bench.sh all | <benchmark program in build/bin> [arguments]" >&2
  exit 2
fi
program=$1
shift

bash tools/setup.sh
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
jobs="${BUILD_JOBS:-$(nproc)}"
if [ "$program" = all ]; then
  cmake --build "$BUILD_DIR" -j "$jobs" --target benchmarks
  mapfile -t programs < "$BUILD_DIR/benchmarks.txt"
  CC=clang CXX=clang++ cmake -S native -B "$native_dir" -G Ninja >/dev/null
  cmake --build "$native_dir" -j "$jobs" --target pixel_bench
else
  cmake --build "$BUILD_DIR" -j "$jobs" --target "$program"
  programs=("$program")
fi

source tools/wine-session.sh
wine_session_start

# Each program's whole output goes to the screen and to its log; its "@figure" lines
# (see benchmarks/support/report.h) become the table's rows.
logs="$BUILD_DIR/bench-logs"
mkdir -p "$logs"
figures="$logs/figures.tsv"
: > "$figures"
run() {
  local name=$1
  shift
  echo "== $name"
  local status=0
  "$@" </dev/null 2>&1 | tee "$logs/$name.txt" || status=$?
  # Windows programs end their lines with CR LF.
  tr -d '\r' < "$logs/$name.txt" | grep '^@figure' | sed "s/^@figure/$name/" >> "$figures" || true
  [ "$status" -eq 0 ] || printf '%s\t(exited with %s)\t-\t!\t0\t0\t0\t0\n' "$name" "$status" >> "$figures"
}
for p in "${programs[@]}"; do
  [ -n "$p" ] && run "$p" wine "$BUILD_DIR/bin/$p.exe" "$@"
done
if [ "$program" = all ] && [ -x "$native_dir/pixel_bench" ]; then
  run pixel_bench_native "$native_dir/pixel_bench" --benchmark_repetitions=5 --benchmark_min_time=0.1
fi

# Met: even the worst end of the spread reaches the goal; median: only the median does.
echo
awk -F'\t' '
  function verdict(direction, goal, low, median, high) {
    if (direction == "-") return "information"
    if (direction == "!") return "FAILED"
    if (direction == ">") return low >= goal ? "met" : median >= goal ? "median met" : "NOT MET"
    return high <= goal ? "met" : median <= goal ? "median met" : "NOT MET"
  }
  BEGIN { printf "%-28s %-64s %-12s %9s %10s %10s %10s  %s\n", "benchmark", "figure", "unit", "goal", "min", "median", "max", "verdict" }
  {
    goal = $4 == "-" ? "-" : ($4 == ">" ? ">= " : "<= ") $5
    printf "%-28s %-64s %-12s %9s %10.4g %10.4g %10.4g  %s\n", $1, $2, $3, goal, $6, $7, $8, verdict($4, $5, $6, $7, $8)
  }' "$figures"
