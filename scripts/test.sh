#!/usr/bin/env bash
# Builds everything (x64 programs and tests, plus the libraries for i686) and runs every test
# under wine on a private X display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export WINEDEBUG=-all
jobs=$(nproc)

# Optimized as always, but without debug information: it doubles the compile time of every
# test program (a build folder of your own keeps it, see README.md).
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
       "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG")
# Ninja when it is there (setup.sh installs it) for a build folder made now; one made earlier
# keeps the generator it has.
generator() {
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then echo -GNinja; fi
}
cmake -S . -B build/x64 $(generator build/x64) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64.cmake \
      "${flags[@]}" >/dev/null
cmake --build build/x64 -j"$jobs"

# The i686 libraries build while the tests run, which wait on Wine more than they compute.
cmake -S . -B build/i686 $(generator build/i686) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686.cmake "${flags[@]}" \
      -DPVL_LIBRARIES_ONLY=ON >/dev/null
cmake --build build/i686 -j"$jobs" >build/i686.log 2>&1 &
i686_build=$!

# A wineserver that outlives each test program by a few seconds saves its start-up in every one.
wineserver -p10 </dev/null >/dev/null 2>&1 || true
# Every test program gets a Wine desktop of its own first (ctest would run this as the set-up of
# the tests it runs; here it covers every test, however it was added), so all run side by side.
bash scripts/desktops.sh build/x64
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build/x64 --output-on-failure -j"$jobs" --timeout 300 -E '^wine_desktops$' -FS wine_desktops ||
  status=$?
# Now and then a Wine process ends the moment it starts, before the program prints a line (seen
# once in many full runs, never for the same program twice). The tests that failed run once
# more, alone, and are named either way: a test that fails again fails the run.
if [ "$status" -ne 0 ]; then
  failed=$(sed 's/^[0-9]*://' build/x64/Testing/Temporary/LastTestsFailed.log 2>/dev/null | tr '\n' ' ')
  echo "failed on the first run: $failed; running them again"
  status=0
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build/x64 --output-on-failure --timeout 300 --rerun-failed -E '^wine_desktops$' ||
    status=$?
  [ "$status" -ne 0 ] || echo "passed when run again: $failed"
fi
if ! wait "$i686_build"; then
  cat build/i686.log
  echo "the i686 build failed" >&2
  exit 1
fi
exit "$status"
