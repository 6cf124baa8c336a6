#!/usr/bin/env bash
# Builds one benchmark program and runs it under Wine in its own Xvfb session, the way
# tools/test.sh runs the tests. Benchmarks are never run by CTest.
#   tools/bench.sh pixel_benchmark [arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
export BUILD_DIR="${BUILD_DIR:-$root/build}"

if [ $# -lt 1 ]; then
  echo "usage: tools/bench.sh <benchmark program in build/bin> [arguments]" >&2
  exit 2
fi
program=$1
shift

bash tools/setup.sh
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-$(nproc)}" --target "$program"

source tools/wine-session.sh
wine_session_start
wine "$BUILD_DIR/bin/$program.exe" "$@" </dev/null
