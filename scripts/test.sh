#!/usr/bin/env bash
# Builds everything (x64 programs and tests, plus the libraries for i686) and runs every test
# under wine on a private X display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export WINEDEBUG=-all
jobs=$(nproc)

cmake -S . -B build/x64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64.cmake \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/x64 -j"$jobs"

cmake -S . -B build/i686 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686.cmake \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPVL_LIBRARIES_ONLY=ON >/dev/null
cmake --build build/i686 -j"$jobs"

# A wineserver that outlives each test program by a few seconds saves its start-up in every one.
wineserver -p10 </dev/null >/dev/null 2>&1 || true
# Every test program gets a Wine desktop of its own first (ctest would run this as the set-up of
# the tests it runs; here it covers every test, however it was added), so all run side by side.
bash scripts/desktops.sh build/x64
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build/x64 --output-on-failure -j"$jobs" --timeout 300 -E '^wine_desktops$' -FS wine_desktops
