#!/usr/bin/env bash
# The main command: installs what is missing, builds both plug-ins and the sample host,
# then runs the sample host for each plug-in under Wine inside one Xvfb. Each run prints
# the driver information and display modes it sees and saves its last frame as a PNG.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
export BUILD_DIR="${BUILD_DIR:-$root/build}"

bash tools/setup.sh
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-$(nproc)}" --target sample_host_d3d9 sample_host_d3d8 \
  sample_inks_d3d9 sample_inks_d3d8

source tools/wine-session.sh
wine_session_start
out="$BUILD_DIR/sample"
mkdir -p "$out"
windows_out=$(winepath -w "$out" 2>/dev/null)
for version in 9 8; do
  tools/wine-run.sh "$BUILD_DIR/bin/sample_host_d3d$version.exe" "$windows_out"
  tools/wine-run.sh "$BUILD_DIR/bin/sample_inks_d3d$version.exe" "$windows_out"
done
echo "sample frames: $out/frame_d3d9.png $out/frame_d3d8.png $out/inks_d3d9.png $out/inks_d3d8.png"
