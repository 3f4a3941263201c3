#!/usr/bin/env bash
# Runs a test program under wine: wine_test.sh <program.exe> [arguments...]. A program that found
# no usable desktop at its start (support/desktop.cpp) ends with code 86 before any test: Wine
# starts a desktop's own process with the first program on the desktop, and on a busy machine
# that process now and then ends as it starts. Such a program is started again, which starts the
# desktop anew once the program before has left it; three starts at most.
set -u
for start in 1 2 3; do
  wine "$@"
  status=$?
  [ "$status" -eq 86 ] || exit "$status"
  echo "$(basename "$1"): no usable desktop at its start ($start of 3)"
done
exit "$status"
