#!/usr/bin/env bash
# Builds one x64 program (with what it loads) and starts it under wine: scripts/run.sh [program]
# (default: pvldemo). Only that program is built: the tests are not waited for.
# With a usable display the program simply runs there. Without one it runs on a private Xvfb,
# and a PNG screenshot of its window is saved as build/<program>.png after a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-pvldemo}"
bash scripts/setup.sh
source scripts/configure.sh

export WINEDEBUG=-all
# Wine has a CTL3D32.DLL of its own; pvlwidget takes ours, built beside it.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}ctl3d32=n,b"
configure_build build/x64 cmake/toolchain-x86_64.cmake
cmake --build build/x64 -j"$(nproc)" --target "$program" ||
  { echo "could not build $program (the programs: cmake --build build/x64 --target help)" >&2; exit 1; }
exe="build/x64/bin/${program}.exe"
[ -f "$exe" ] || { echo "no program named $program in build/x64/bin" >&2; exit 1; }
out="$PWD/build/${program}.png"
# Programs run in the folder of the built programs: pvldemo's launcher finds the others there.
cd build/x64/bin
exe="${program}.exe"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec wine "$exe"
fi

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
prog_pid=""
trap 'kill "$prog_pid" 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY="$display"
sleep 1
wine "$exe" &
prog_pid=$!
sleep "${PVL_SHOT_DELAY:-6}"

# The program's window is the largest mapped top-level window on the private display.
win=$(xwininfo -root -children | awk '/^ +0x/ && $0 !~ /has no name/ {print $1}' | while read -r id; do
        geo=$(xwininfo -id "$id" 2>/dev/null | awk '/Map State: IsViewable/{v=1} /Width:/{w=$2} /Height:/{h=$2} END{if(v) print w*h}')
        if [ -n "$geo" ]; then echo "$geo $id"; fi
      done | sort -n | tail -n 1 | awk '{print $2}')
if [ -n "$win" ]; then import -window "$win" "$out"; else import -window root "$out"; fi
echo "screenshot saved: $out"
