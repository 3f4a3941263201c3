#!/usr/bin/env bash
# Waits until the Wine processes on an X display have ended, before the display itself ends:
# display_left.sh <display>, as :N. They are those that the programs run there started, the
# desktops' own processes among them, which close a moment after their last program; not the
# services that a Wine server started there starts, which serve every display. A desktop's
# process that lost its X server on the way now and then hung half ended, with a test's output
# open and Wine's server kept running. The bound only stops a wait on a program that a test left
# running, which is then ended.
set -u
display=${1:?usage: display_left.sh <display>}

wine_on_display() {
  local environ pid
  for environ in $(grep -lzx "DISPLAY=$display" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    case $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null) in
      *\\services.exe* | *\\winedevice.exe* | *\\plugplay.exe* | *\\svchost.exe* | *\\rpcss.exe*) ;;
      *.exe* | *.EXE*) echo "$pid" ;;
    esac
  done
}

for _ in $(seq 600); do
  [ -n "$(wine_on_display)" ] || exit 0
  sleep 0.1
done
left=$(wine_on_display)
[ -z "$left" ] || kill -KILL $left 2>/dev/null
exit 0
