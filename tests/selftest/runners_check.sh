#!/usr/bin/env bash
# The commands that run the test programs end with them, whatever Wine processes the programs
# leave behind: runners_check.sh <tests/support folder>.
# - wine_test.sh: the output pipe that ctest reads closes once the program has ended, with its
#   output and its exit code, while a Wine process it started still runs with the program's
#   output as its own; a program that fails before its tests begin is started again, three
#   starts in all, and one that fails after is not.
# - own_display.sh: it ends its X server, and itself, only once the Wine processes that its
#   command started on that display have ended, and passes on the command's exit code.
set -u
support=${1:?usage: runners_check.sh <tests/support folder>}
work=$(mktemp -d)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The Wine processes whose command line has the given text.
wine_processes() {
  local cmdline pid
  for cmdline in /proc/[0-9]*/cmdline; do
    pid=${cmdline#/proc/}
    pid=${pid%/cmdline}
    { tr '\0' ' ' <"$cmdline"; } 2>/dev/null | grep -qF -- "$1" && echo "$pid"
  done
}
lingering='ping.exe -n 599 '
trap 'kill -KILL $(wine_processes "$lingering") 2>/dev/null; rm -rf "$work"' EXIT

# A program that begins its tests, starts one that runs on and ends with code 3, its output and
# its errors in one pipe as ctest gives them. cat ends when the pipe closes; the wait for it is
# bounded only so that a fault ends this check.
{ bash "$support/wine_test.sh" cmd /c "echo [==========] said & start /b ping -n 599 127.0.0.1 >nul & exit 3" 2>&1
  echo $? >"$work/code"; } | cat >"$work/text" &
reader=$!
timeout 300 tail --pid="$reader" -f /dev/null ||
  fail "wine_test.sh: the output stayed open while a program its program started ran on"
grep -q said "$work/text" || fail "wine_test.sh: the program's output is lost: $(cat "$work/text")"
[ "$(cat "$work/code" 2>/dev/null)" = 3 ] || fail "wine_test.sh: exit code $(cat "$work/code" 2>/dev/null), not 3"
[ -n "$(wine_processes "$lingering")" ] || fail "wine_test.sh: the program it started had ended: nothing was checked"
[ "$(grep -c said "$work/text")" = 1 ] || fail "wine_test.sh: a program whose tests began was started again"

# A program that fails before its tests begin, each time.
bash "$support/wine_test.sh" cmd /c "exit 7" >"$work/early" 2>&1
code=$?
[ "$code" = 7 ] || fail "wine_test.sh: exit code $code, not 7, of a program that failed before its tests"
grep -q "before its tests began (3 of 3)" "$work/early" ||
  fail "wine_test.sh: a program that failed before its tests was not started three times: $(cat "$work/early")"

# A command that ends with code 5 and leaves a Wine process running on the display for a moment.
bash "$support/own_display.sh" bash -c \
  'echo "$DISPLAY" >"$0/display"; wine cmd /c "start /b ping -n 3 127.0.0.1 >nul"; exit 5' "$work"
code=$?
[ "$code" = 5 ] || fail "own_display.sh: exit code $code, not 5"
display=$(cat "$work/display" 2>/dev/null)
[ -n "$display" ] || fail "own_display.sh: the command did not run"
left=$(grep -lzx "DISPLAY=$display" /proc/[0-9]*/environ 2>/dev/null | while read -r environ; do
         { tr '\0' ' ' <"${environ%environ}cmdline"; } 2>/dev/null | grep -F 'ping.exe'; done)
[ -z "$left" ] || fail "own_display.sh: ended its X server before the Wine processes on it: $left"

[ "$failures" -eq 0 ] && echo "the runners end with their programs"
