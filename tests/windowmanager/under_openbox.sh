#!/usr/bin/env bash
# Runs a command under a window manager, openbox, on the test's X display (own_display.sh gives
# it one of its own): under_openbox.sh <command...>. The programs of the command run there as on
# a user's desktop: on the display's root window (scripts/desktops.sh gives the test programs
# named windowmanager_* no Wine desktop), with the window manager mapping, focusing, minimizing
# and restoring their windows. openbox takes its settings as installed, not a user's own.
set -uo pipefail
for tool in openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (bash scripts/setup.sh installs it)"; exit 1; }
done
config=$(mktemp -d)
wm=
trap '[ -z "$wm" ] || kill "$wm" 2>/dev/null; rm -rf "$config"' EXIT
trap 'exit 143' TERM INT
# The window manager is there once it names its check window on the root window. xprop reports
# the root window's properties as they stand and again at each change, a line at a time (the
# check window's property itself has no name on the display before a window manager gives it
# one); it starts first so that no change is missed. An openbox that ends first ends the wait.
exec 3< <(stdbuf -oL xprop -root -spy 2>/dev/null)
spy=$!
XDG_CONFIG_HOME=$config openbox --sm-disable >"$config/openbox.log" 2>&1 &
wm=$!
# The watcher says nothing of its tail, which is ended once the wait is over.
{ tail --pid="$wm" -f /dev/null; kill "$spy" 2>/dev/null; } 2>/dev/null &
watcher=$!
ready=
while read -r line <&3; do
  case $line in "_NET_SUPPORTING_WM_CHECK(WINDOW): window id"*) ready=1; break ;; esac
done
pkill -P "$watcher" 2>/dev/null; kill "$watcher" "$spy" 2>/dev/null
exec 3<&-
[ -n "$ready" ] || { echo "FAIL: openbox ended at its start:"; cat "$config/openbox.log"; exit 1; }
"$@"
