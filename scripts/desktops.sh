#!/usr/bin/env bash
# Gives every test program of a build its own Wine desktop, and a crashing program no crash
# dialog (at the end): scripts/desktops.sh <build folder>.
# Wine runs a program in the virtual desktop that HKCU\Software\Wine\AppDefaults\<program>.exe\
# Explorer names (with the size HKCU\Software\Wine\Explorer\Desktops gives it), and the programs
# it starts inherit that desktop. On its own desktop a program hides a shown top-level window at
# once instead of waiting two seconds for a window manager that is not there, and it keeps the
# focus: no other test program can take it, so the tests run side by side.
# The programs are those ctest runs, whoever added the tests; the programs the tests start
# (pvldemo.exe, pvlexpert.exe, ...) get no entry, so they still open on the ordinary desktop
# when started by hand. The test programs named windowmanager_* run under a window manager on
# an X display of their own, as a user's desktop runs the programs: their desktop has a name of
# its own but no size, which Wine's explorer takes for the display's root window (no virtual
# desktop), and the programs they start run there too.
set -euo pipefail
build="${1:?usage: desktops.sh <build folder>}"

mapfile -t programs < <(ctest --test-dir "$build" --show-only=json-v1 |
                        grep -o '[^"/\\]*\.exe"' | tr -d '"' | sort -u)
[ ${#programs[@]} -gt 0 ] || exit 0

reg=$(mktemp --suffix=.reg)
trap 'rm -f "$reg"' EXIT
{
  echo REGEDIT4
  for p in "${programs[@]}"; do
    printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\%s\\Explorer]\n"Desktop"="pvl_%s"\n' "$p" "${p%.exe}"
  done
  printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n'
  for p in "${programs[@]}"; do
    case $p in
      windowmanager_*) printf '"pvl_%s"=-\n' "${p%.exe}" ;;
      *) printf '"pvl_%s"="1280x1024"\n' "${p%.exe}" ;;
    esac
  done
  # A program of a test that crashes prints Wine's debugger report (registers, backtrace, modules)
  # on its standard error and ends, instead of waiting behind a crash dialog that no one closes:
  # the test waiting for it fails at once, showing where the program crashed.
  printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\n"ShowCrashDialog"=dword:00000000\n'
} >"$reg"
WINEDEBUG=-all wine regedit /S "$reg" </dev/null >/dev/null 2>&1
