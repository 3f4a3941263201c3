#!/usr/bin/env bash
# Builds everything (x64 programs and tests, plus the libraries for i686) and runs every test
# under wine on a private X display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/configure.sh

# Wine's error messages stay on: a test that fails because of Wine (a process that ended as it
# started, a desktop that did not come) then says so in its output. Its fixme notes go.
export WINEDEBUG=fixme-all
jobs=$(nproc)

# The i686 libraries build beside the x64 build; the README test links its 32-bit programs
# against them, so the tests wait for them.
configure_build build/i686 cmake/toolchain-i686.cmake -DPVL_LIBRARIES_ONLY=ON
cmake --build build/i686 -j"$jobs" >build/i686.log 2>&1 &
i686_build=$!

configure_build build/x64 cmake/toolchain-x86_64.cmake
cmake --build build/x64 -j"$jobs"
if ! wait "$i686_build"; then
  cat build/i686.log
  echo "the i686 build failed" >&2
  exit 1
fi

# Runs ctest with the given arguments on a private X display. Everything Wine does for the tests
# starts there: a Wine server or desktop started by a command without a display and still alive
# when a test program starts can leave that program unable to make windows. A wineserver that
# outlives each test program by a few seconds saves its start-up in every one, and every test
# program gets a Wine desktop of its own first (ctest would run this as the set-up of the tests
# it runs; here it covers every test, however it was added), so all run side by side. The
# time limit only stops a hang: a first run on a busy machine takes several times as long. The
# display ends after the Wine processes on it, as a test's own display does.
run_tests() {
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    wineserver -p10 </dev/null >/dev/null 2>&1 || true
    status=0
    bash scripts/desktops.sh build/x64 && ctest --test-dir build/x64 "$@" || status=$?
    bash tests/support/display_left.sh "$DISPLAY"
    exit "$status"' run_tests "$@"
}
status=0
run_tests --output-on-failure -j"$jobs" --timeout 1200 -E '^wine_desktops$' -FS wine_desktops || status=$?
# Now and then a Wine process ends the moment it starts, before the program prints a line (seen
# once in many full runs, never for the same program twice). The tests that failed run once
# more, alone, and are named either way: a test that fails again fails the run.
if [ "$status" -ne 0 ]; then
  failed=$(sed 's/^[0-9]*://' build/x64/Testing/Temporary/LastTestsFailed.log 2>/dev/null | tr '\n' ' ')
  echo "failed on the first run: $failed; running them again"
  status=0
  run_tests --output-on-failure --timeout 1200 --rerun-failed -E '^wine_desktops$' || status=$?
  [ "$status" -ne 0 ] || echo "passed when run again: $failed"
fi
# The Wine server outlives the tests by its few seconds, and writes the prefix as it ends: the
# command ends after it, so that the prefix can be removed or used again once the command is over.
# The bound only stops a wait on a program a test left running.
timeout 60 wineserver -w </dev/null >/dev/null 2>&1 || true
exit "$status"
