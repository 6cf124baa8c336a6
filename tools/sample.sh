#!/usr/bin/env bash
# The main command: installs what is missing, builds both plug-ins and the sample host,
# then runs the sample host for each plug-in under Wine inside one Xvfb. Each run prints
# the driver information and display modes it sees and saves its labelled contact sheet
# as a PNG; the Direct3D 8 run then says how far its sheet lies from the Direct3D 9 one.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
export BUILD_DIR="${BUILD_DIR:-$root/build}"

bash tools/setup.sh
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-$(nproc)}" --target sample_host_d3d9 sample_host_d3d8

source tools/wine-session.sh
wine_session_start
out="$BUILD_DIR/sample"
mkdir -p "$out"
windows_out=$(winepath -w "$out" 2>/dev/null)
rm -f "$out/sheet_d3d9.png" "$out/sheet_d3d8.png"
tools/wine-run.sh "$BUILD_DIR/bin/sample_host_d3d9.exe" "$windows_out"
tools/wine-run.sh "$BUILD_DIR/bin/sample_host_d3d8.exe" "$windows_out" "$windows_out\\sheet_d3d9.png"
echo "contact sheets: $out/sheet_d3d9.png $out/sheet_d3d8.png"
