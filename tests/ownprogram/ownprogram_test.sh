#!/usr/bin/env bash
# Programs of a developer's own, built outside the build with the README's commands exactly:
#   ownprogram_test.sh <source root> <build folder> <work folder> <gencode.exe>
# The command blocks are read from README.md ("<!-- ownprogram: c -->" and "... mfc -->") at
# every run and run as they stand with PVL and PVLBUILD set, so the README cannot drift:
# 1. every public header compiles alone with the include folders of its block's compile line;
# 2. the C program (tab control with pages, tree with columns, colour combo) and the program of
#    the MFC-style classes (a tabbed dialog) build and check themselves under wine;
# 3. programs made of the wizard's C page for two layouts build the same way and their tab
#    controls describe themselves as the wizard's sample controls did;
# 4. the 32-bit blocks ("c i686", "mfc i686") build both programs against the i686 libraries (the
#    i686 build folder beside the build folder): Wine here runs no 32-bit program, so they are
#    compiled and linked, and must be 32-bit Windows programs.
set -uo pipefail
src=$1 build=$2 work=$3 gencode=$4
here=$(cd "$(dirname "$0")" && pwd)
export WINEDEBUG=-all
rm -rf "$work" && mkdir -p "$work"
failed=0
# The README's compilers go through ccache when it is installed, as the build's do: a folder of
# links named after them comes first on PATH, and ccache runs the compiler of that name that
# comes after it. The texts compiled are the same from one run to the next, so a run in a new
# clone takes its objects from the cache.
if cache=$(command -v ccache); then
  mkdir -p "$work/ccache"
  for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix i686-w64-mingw32-gcc-posix \
              i686-w64-mingw32-g++-posix; do
    ln -s "$cache" "$work/ccache/$tool"
  done
  export PATH="$work/ccache:$PATH" CCACHE_BASEDIR=$src CCACHE_INODECACHE=1
fi
fail() { echo "FAIL: $*"; failed=1; }

# The fenced block after the README's marker line.
block() {
  awk -v marker="<!-- ownprogram: $1 -->" '
    $0 == marker { found = 1; next }
    found && /^```/ { if (inside) exit; inside = 1; next }
    inside { print }' "$src/README.md"
}
c_commands=$(block c) mfc_commands=$(block mfc)
c32_commands=$(block "c i686") mfc32_commands=$(block "mfc i686")
[ -n "$c_commands" ] || { echo "FAIL: README.md has no C command block"; exit 1; }
[ -n "$mfc_commands" ] || { echo "FAIL: README.md has no MFC command block"; exit 1; }
[ -n "$c32_commands" ] || { echo "FAIL: README.md has no 32-bit C command block"; exit 1; }
[ -n "$mfc32_commands" ] || { echo "FAIL: README.md has no 32-bit MFC command block"; exit 1; }

# The include folders of a block's compile line (the one with -c), with $PVL filled in.
include_flags() {
  local line
  line=$(printf '%s\n' "$1" | sed -e ':a' -e '/\\$/N; s/\\\n//; ta' | grep -e ' -c ')
  PVL=$src eval "printf '%s\n' $(printf '%s\n' "$line" | grep -o -e '-I"[^"]*"' | tr '\n' ' ')"
}
mapfile -t c_flags < <(include_flags "$c_commands")
mapfile -t mfc_flags < <(include_flags "$mfc_commands")

# 1. The public headers, each alone: a file that includes it, compiled to an object that the
# cache can answer for.
header() {  # header <compiler> <name> <flags...>
  local compiler=$1 name=$2
  shift 2
  local file=$work/headers/$compiler-$name
  mkdir -p "$work/headers"
  printf '#include <%s>\n' "$name" >"$file.in"
  "$compiler" "$@" -c "$file.in" -o "$file.o" 2>"$file.log" ||
    { cat "$file.log"; fail "$name does not compile with the README's include folders"; }
}
# Every public header with one toolchain and the include folders of its blocks.
check_headers() {  # check_headers <tool prefix> <name of the C flags array> <name of the MFC one>
  local -n cflags=$2 mfcflags=$3
  local h
  for h in pvltb.h pvlutil.h pvltree.h pvlclr.h pvldec.h; do
    header "$1-gcc-posix" "$h" -x c -std=c99 -pedantic-errors -Wall -Werror "${cflags[@]}"
  done
  for h in pvltbm.h pvltree_mfc.h pvlcolor_mfc.h pvldecor_mfc.h; do
    header "$1-g++-posix" "$h" -x c++ -Wall -Werror "${mfcflags[@]}"
  done
}
# The header checks and the 32-bit builds (step 4) need no Wine: they run beside the programs of
# steps 2 and 3, each writing its own log, shown in order at the end. A job ends with 1 when one
# of its checks failed.
jobs_failed() { [ "$failed" -eq 0 ] || exit 1; }
(check_headers x86_64-w64-mingw32 c_flags mfc_flags; echo "headers checked"; jobs_failed) >"$work/headers.log" 2>&1 &
headers_job=$!

# Builds a program in its own folder from the files given (copied under the README's names)
# and runs it with a report file; its report must end with no failed check.
build() {  # build <folder> <commands> <source> <name in README>...
  build_in "$build" "$@"
}
build_in() {  # build_in <build folder for $PVLBUILD> <folder> <commands> <source> <name in README>...
  local libs=$1 dir=$work/$2 commands=$3
  shift 3
  mkdir -p "$dir"
  while [ $# -gt 0 ]; do cp "$1" "$dir/$2"; shift 2; done
  (cd "$dir" && PVL=$src PVLBUILD=$libs bash -euo pipefail -c "$commands") >"$dir/build.log" 2>&1 ||
    { cat "$dir/build.log"; return 1; }
}
source "$here/../support/wine_steps.sh"
run() {  # run <exe> <report>: 0 when the program ended by itself with 0 and wrote its report
  with_verdict "$2.end" wine "$gencode" run "$(windows_path "$1")" "$(windows_path "$2")"
}
check_self() {  # check_self <folder> <exe> <what>
  local dir=$work/$1 code
  run "$dir/$2" "$dir/report.txt"
  code=$?
  cat "$dir/report.txt" 2>/dev/null
  if [ $code -ne 0 ] || ! tr -d '\r' <"$dir/report.txt" 2>/dev/null | grep -x 'end: 0 failed' >/dev/null; then
    fail "$3 (exit code $code)"
  else
    echo "ok: $3"
  fi
}

# 4. The 32-bit programs, built and linked; scripts/test.sh builds the i686 libraries first.
check_32bit() {
  build32=$(cd "$build/.." && pwd)/i686
  if [ ! -f "$build32/lib/libpvltabs.a" ]; then
    fail "no i686 libraries in $build32/lib: build them first (README.md, 32-bit commands)"
  else
    mapfile -t c32_flags < <(include_flags "$c32_commands")
    mapfile -t mfc32_flags < <(include_flags "$mfc32_commands")
    check_headers i686-w64-mingw32 c32_flags mfc32_flags
    is_32bit() { i686-w64-mingw32-objdump -f "$1" 2>/dev/null | grep -q 'file format pei-i386'; }
    if build_in "$build32" c32 "$c32_commands" "$here/ownprogram.c" myprog.c "$here/ownprogram.rc" myprog.rc \
                "$here/ownprogram.h" ownprogram.h && is_32bit "$work/c32/myprog.exe"; then
      echo "ok: the 32-bit C program builds"
    else
      fail "the C program does not build as a 32-bit program with the README's commands"
    fi
    if build_in "$build32" mfc32 "$mfc32_commands" "$here/ownmfc.cpp" myapp.cpp "$here/ownmfc.rc" myapp.rc \
                "$here/ownmfc.h" ownmfc.h && is_32bit "$work/mfc32/myapp.exe"; then
      echo "ok: the 32-bit program of the MFC-style classes builds"
    else
      fail "the program of the MFC-style classes does not build as a 32-bit program with the README's commands"
    fi
  fi
  jobs_failed
}
(check_32bit) >"$work/32bit.log" 2>&1 &
job32=$!

# 2. The two programs.
if build c "$c_commands" "$here/ownprogram.c" myprog.c "$here/ownprogram.rc" myprog.rc \
         "$here/ownprogram.h" ownprogram.h; then
  check_self c myprog.exe "the C program"
else
  fail "the C program does not build with the README's commands"
fi
if build mfc "$mfc_commands" "$here/ownmfc.cpp" myapp.cpp "$here/ownmfc.rc" myapp.rc "$here/ownmfc.h" ownmfc.h; then
  check_self mfc myapp.exe "the program of the MFC-style classes"
else
  fail "the program of the MFC-style classes does not build with the README's commands"
fi

# 3. The wizard's C page: a layout in a dialog resource and one made at run time in a window.
mkdir -p "$work/gen"
with_verdict "$work/gen/gen.end" wine "$gencode" gen "$(windows_path "$work/gen")" ||
  fail "the wizard's code pages were not generated"
for layout in rtc dwf; do
  if build "$layout" "$c_commands" "$work/gen/${layout}_c.c" myprog.c "$work/gen/${layout}_c.rc" myprog.rc \
           "$src/tests/wizardgen/report.h" report.h "$src/tests/wizardgen/hostsays.h" hostsays.h; then
    run "$work/$layout/myprog.exe" "$work/$layout/report.txt" || fail "$layout: the program did not end cleanly"
    if diff -u "$work/gen/$layout.expected" "$work/$layout/report.txt"; then
      echo "ok: $layout (the wizard's C page)"
    else
      fail "$layout: the control made by the wizard's C code differs from the wizard's sample"
    fi
  else
    fail "$layout: the wizard's C code does not build with the README's commands"
  fi
done

# The jobs' logs, in the order of the steps.
wait "$headers_job" || failed=1
wait "$job32" || failed=1
cat "$work/headers.log" "$work/32bit.log"
exit $failed
