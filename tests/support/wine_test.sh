#!/usr/bin/env bash
# Runs a test program under wine: wine_test.sh <program.exe> [arguments...]. A program that ended
# with a failure before its tests began (before GoogleTest's first "[==========]" line) is started
# again, three starts at most. Wine now and then fails to start a process on a busy machine
# ("failed to map the shared user data": the address it needs was taken), and a program that
# found no usable desktop at its start (support/desktop.cpp) ends with code 86 before any test:
# Wine starts a desktop's own process with the first program on the desktop, and on a busy
# machine that process now and then ends as it starts. A new start starts the desktop anew once
# the program before has left it.
#
# The program writes into a file that is shown as it grows, not into the pipe ctest reads: the
# Wine processes it starts (the desktop's among them) get its output as theirs, and one that
# lingers, or hangs half ended as a desktop's process did when its X server went, kept that pipe
# open, so that ctest waited for the end of a test whose program had long ended.
set -u
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for start in 1 2 3; do
  : >"$log"
  wine "$@" >"$log" 2>&1 &
  program=$!
  # tail ends once the program has ended and all it wrote is shown.
  tail -n +1 -f --pid="$program" "$log" &
  shown=$!
  wait "$program"
  status=$?
  wait "$shown"
  [ "$status" -ne 0 ] && ! grep -q '^\[==========\]' "$log" || exit "$status"
  if [ "$status" -eq 86 ]; then why="no usable desktop at its start"; else why="ended with code $status before its tests began"; fi
  echo "$(basename "$1"): $why ($start of 3)"
done
exit "$status"
