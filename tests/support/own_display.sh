#!/usr/bin/env bash
# Runs a command on an X server of its own: own_display.sh <command...>. The test programs that
# move the pointer (or read back where it is) each get one: an X server has a single pointer
# for all the Wine desktops on it, and a desktop mapped over theirs hands its own the pointer.
set -uo pipefail
dir=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
trap 'exit 143' TERM INT
mkfifo "$dir/display"
# Xvfb takes the first free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
read -r number <"$dir/display" || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$number "$@"
status=$?
# The X server ends after the Wine processes the command left on it.
bash "$(dirname "$0")/display_left.sh" ":$number"
exit "$status"
