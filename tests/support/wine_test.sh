#!/usr/bin/env bash
# Runs a test program under wine: wine_test.sh <program.exe> [arguments...]. A program that found
# no usable desktop at its start (support/desktop.cpp) ends with code 86 before any test: Wine
# starts a desktop's own process with the first program on the desktop, and on a busy machine
# that process now and then ends as it starts. Such a program is started again, which starts the
# desktop anew once the program before has left it; three starts at most.
#
# The program writes into a file that is shown as it grows, not into the pipe ctest reads: the
# Wine processes it starts (the desktop's among them) get its output as theirs, and one that
# lingers, or hangs half ended as a desktop's process now and then does on a busy machine, kept
# that pipe open, so that ctest waited for the end of a test whose program had long ended.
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
  [ "$status" -eq 86 ] || exit "$status"
  echo "$(basename "$1"): no usable desktop at its start ($start of 3)"
done
exit "$status"
