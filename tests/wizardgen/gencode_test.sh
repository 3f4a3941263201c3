#!/usr/bin/env bash
# The wizard's generated code, built and run: gencode_test.sh <source root> <work folder>
#   <gencode.exe> <pvltabs lib> <pvlmfc lib> <C compiler> <C++ compiler> <rc compiler>
# The generator tool writes the C, C++/MFC and C++/OWL texts of every test layout and the host
# programs they are spliced into; each C host is compiled as C and as C++ (x86_64, and as C for
# i686, not linked), linked with the tab library as it is (its default table of all the styles) and run
# under wine on the tool's desktop, and the control it made must describe itself as the
# wizard's sample did. The OWL texts (no OWL here) must equal the reviewed files in expected/. A label's "/*" or "*/" inside a generated comment is an
# error here (-Wcomment with -Werror).
set -uo pipefail
src=$1 work=$2 gencode=$3 tabs=$4 mfc=$5 cc=$6 cxx=$7 rc=$8
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
export WINEDEBUG=-all
# Every Wine command here must run on the display of the test (ctest's, under xvfb-run): a
# program started while a Wine server or desktop started without one is alive cannot make
# windows, and a host program that cannot make its window writes no report.
if [ -z "${DISPLAY:-}" ]; then
  echo "FAIL: no display: run the test under xvfb-run, as scripts/test.sh does"
  exit 1
fi

# The tool's desktop stays open from the first program to the last (see Hold in gencode.cpp):
# the holder runs until its input, a pipe held here, closes with the script. It is no job of
# the script's: the builds below are counted and waited for as jobs. Now and then the desktop's
# process ends as it starts and the holder's Wine never starts another: a holder whose desktop
# did not come is let go and a new one started, three at most.
for _ in 1 2 3; do
  rm -f "$work/hold"
  mkfifo "$work/hold"
  wine "$gencode" hold <"$work/hold" >"$work/hold.out" 2>&1 &
  holder=$!
  disown "$holder"
  exec {hold}>"$work/hold"
  # Its line says when the desktop is there (or that it did not come within the holder's own
  # bound); tail follows its output until that line, or until the holder ends without it.
  timeout 300 grep -q -m1 -E '^(desktop ready|the desktop.s process did not)' \
    <(tail -n +1 -f --pid="$holder" "$work/hold.out" 2>/dev/null) || true
  cat "$work/hold.out"
  grep -q '^desktop ready' "$work/hold.out" && break
  exec {hold}>&-
done
trap 'exec {hold}>&- 2>/dev/null' EXIT

source "$here/../support/wine_steps.sh"
wwork=$(windows_path "$work")
with_verdict "$work/gen.end" wine "$gencode" gen "$wwork" || { echo "generation failed"; exit 1; }

i686cc=$(dirname "$cc")/i686-w64-mingw32-gcc
# The objects go through ccache when it is installed, as the build's do: the generated texts of
# the same sources are the same, so a run in a new clone takes them from the cache.
cache=()
if command -v ccache >/dev/null; then
  cache=(env "CCACHE_BASEDIR=$src" CCACHE_INODECACHE=1 ccache)
fi
flags=(-Wall -Wextra -Wcomment -Werror -Wno-unused-parameter -Wno-unused-function -Wno-missing-field-initializers -Wno-empty-body
       -DSTRICT -DWINVER=0x0501 -D_WIN32_WINNT=0x0501 -I"$src/tabs" -I"$src" -I"$here")
libs=("$tabs" -lcomctl32 -lgdi32 -luser32
      -static -static-libgcc -static-libstdc++ -mwindows)
# Every host program is built by a job of its own, as many at a time as there are processors;
# each job writes what it says to <job>.out and marks a fault with <job>.failed. Once all have
# ended, the programs built run under wine one after the other, in order, each after what its
# build said (programs started side by side under wine at a busy time did not always start).
fail() { echo "FAIL: $*"; touch "$job.failed"; }
slots=$(nproc 2>/dev/null || echo 4)
job_names=() job_kinds=() job_hosts=()
spawn() {  # spawn <job> <kind> <host source>: <kind>_build in the background, <kind>_run later
  while [ "$(jobs -pr | wc -l)" -ge "$slots" ]; do wait -n || true; done
  job_names+=("$1") job_kinds+=("$2") job_hosts+=("$3")
  (job=$1; "$2_build" "$3" >"$1.out" 2>&1 && touch "$1.built") &
}

c_build() {
  local host=$1 name
  name=$(basename "$host" _c.c)
  # The resources: the host's dialog and the tab library's bitmaps (named from res/).
  (cd "$src" && "$rc" -I"$src" -I"$src/res" -i "$work/${name}_c.rc" -o "$work/${name}_rc.o") || { fail "$name: resources"; return 1; }
  "${cache[@]}" "$cc" -std=c99 "${flags[@]}" -c "$host" -o "$work/${name}_c.o" 2>"$work/${name}_c.log" ||
    { cat "$work/${name}_c.log"; fail "$name: compiles as C"; return 1; }
  # Compiled to objects that nothing links, so that the cache can answer for them too.
  "${cache[@]}" "$cxx" -x c++ "${flags[@]}" -c "$host" -o "$work/${name}_cpp.o" 2>"$work/${name}_cpp.log" ||
    { cat "$work/${name}_cpp.log"; fail "$name: compiles as C++"; }
  if [ -x "$i686cc" ]; then
    "${cache[@]}" "$i686cc" -std=c99 "${flags[@]}" -c "$host" -o "$work/${name}_i686.o" 2>"$work/${name}_i686.log" ||
      { cat "$work/${name}_i686.log"; fail "$name: compiles for i686"; }
  fi
  "$cxx" -o "$work/${name}_c.exe" "$work/${name}_c.o" "$work/${name}_rc.o" "${libs[@]}" ||
    { fail "$name: links"; return 1; }
}
# run_host <name> <program> <what it is> [any]: runs <name>_<program>.exe, which writes
# <name>_<program>.report, and compares that with what the sample showed. The generator tool
# says why when the program wrote no report or did not end.
run_host() {
  local name=$1 program=$2 what=$3 any=${4:-}
  with_verdict "$work/${name}_$program.report.end" \
      wine "$gencode" run "$wwork\\${name}_$program.exe" "$wwork\\${name}_$program.report" $any ||
    fail "$name: the $what did not run to a clean end"
  if [ ! -e "$work/${name}_$program.report" ]; then
    fail "$name: the $what wrote no report"
  elif ! diff -u "$work/$name.expected" "$work/${name}_$program.report"; then
    fail "$name: the $what's control differs from the sample"
  else
    echo "ok: $name ($what)"
  fi
}
c_run() {
  run_host "$(basename "$1" _c.c)" c "C program"
}
for host in "$work"/*_c.c; do
  spawn "$work/$(basename "$host" .c)" c "$host"
done

# The MFC hosts: the framework stand-in, the tab classes compiled into the program.
mfcflags=("${flags[@]}" -fno-delete-null-pointer-checks -I"$src/platform/mfc" -I"$src/mfc")
mfc_build() {
  local host=$1 name
  name=$(basename "$host" _mfc.cpp)
  (cd "$src" && "$rc" -I"$src" -I"$src/res" -i "$work/${name}_mfc.rc" -o "$work/${name}_mfcrc.o") || { fail "$name: MFC resources"; return 1; }
  "${cache[@]}" "$cxx" "${mfcflags[@]}" -c "$host" -o "$work/${name}_mfc.o" 2>"$work/${name}_mfc.log" ||
    { cat "$work/${name}_mfc.log"; fail "$name: the MFC code compiles"; return 1; }
  "$cxx" -o "$work/${name}_mfc.exe" "$work/${name}_mfc.o" "$work/${name}_mfcrc.o" -Wl,-u,WinMain "$mfc" \
     "${libs[@]}" -lcomdlg32 || { fail "$name: the MFC program links"; return 1; }
}
mfc_run() {
  # A dialog program's InitInstance answers FALSE, so its exit code is the framework's; it
  # must end by itself.
  run_host "$(basename "$1" _mfc.cpp)" mfc "MFC program" any
}
for host in "$work"/*_mfc.cpp; do
  spawn "$work/$(basename "$host" .cpp)" mfc "$host"
done
wait
failed=0
for i in "${!job_names[@]}"; do
  job=${job_names[$i]}
  cat "$job.out"
  [ ! -e "$job.built" ] || "${job_kinds[$i]}_run" "${job_hosts[$i]}"
  [ ! -e "$job.failed" ] || failed=1
done

job=$work/owl   # the texts are only compared: no job of their own
# The largest layout's text is too long to review whole: it must have every tab's lines and end
# as the reviewed text of the small layout of its kind does, from the line that hands the
# control its settings on.
tail_from_settings() { sed -n '/->SetControlInfo(&CtlInit);/,$p' "$1"; }
for owl in "$work"/*.owl.txt; do
  name=$(basename "$owl")
  if [ "$name" = full.owl.txt ]; then
    tabs=$(grep -c '^    index = m_Tab->AddTab(TEXT("' "$owl")
    [ "$tabs" = 128 ] || fail "$name: $tabs tabs added, not 128"
    if ! cmp -s <(tail_from_settings "$here/expected/rtc.owl.txt") <(tail_from_settings "$owl"); then
      diff -u <(tail_from_settings "$here/expected/rtc.owl.txt") <(tail_from_settings "$owl") | head -40
      fail "$name does not end as rtc.owl.txt"
    fi
    continue
  fi
  if ! cmp -s "$here/expected/$name" "$owl"; then
    diff -u "$here/expected/$name" "$owl" | head -40
    fail "$name differs from the reviewed text"
  fi
done
[ ! -e "$job.failed" ] || failed=1
exit $failed
