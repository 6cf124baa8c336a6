#!/usr/bin/env bash
# Installs what is missing, builds both plug-ins, the stand-in host, the rig and the
# tests, then runs every test under Wine inside one Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
export BUILD_DIR="$root/build"

bash tools/setup.sh
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-$(nproc)}"
# The native pixel tools (fuzzer, benchmark) are built, not run.
CC=clang CXX=clang++ cmake -S native -B "$root/build-native" -G Ninja >/dev/null
cmake --build "$root/build-native" -j "${BUILD_JOBS:-$(nproc)}"

source tools/wine-session.sh
wine_session_start
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 300 -j "${TEST_JOBS:-4}" "$@"
