#!/usr/bin/env bash
# Runs a command under a window manager, openbox, on the test's X display (own_display.sh gives
# it one of its own): under_openbox.sh <command...>. The programs of the command run there as on
# a user's desktop: on the display's root window (scripts/desktops.sh gives the test programs
# named windowmanager_* no Wine desktop), with the window manager mapping, focusing, minimizing
# and restoring their windows. openbox takes its settings as installed, not a user's own.
set -uo pipefail
for tool in openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (bash scripts/setup.sh installs it)"; exit 1; }
done
config=$(mktemp -d)
wm=
trap '[ -z "$wm" ] || kill "$wm" 2>/dev/null; rm -rf "$config"' EXIT
trap 'exit 143' TERM INT
XDG_CONFIG_HOME=$config openbox --sm-disable >"$config/openbox.log" 2>&1 &
wm=$!
# The window manager is there once it names its check window on the root window.
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || { echo "FAIL: openbox ended at its start:"; cat "$config/openbox.log"; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "FAIL: openbox did not take the display within a minute"; cat "$config/openbox.log"; exit 1; }
"$@"
