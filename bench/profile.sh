#!/usr/bin/env bash
# Names the samples of a benchmark's profile: bench/profile.sh <program.exe> <samples file> [n].
# Prints the n functions of the program active in the most samples (on the stack, callees
# included; inlined functions count with the function they were inlined into), and the share of
# samples whose instruction was in the system's code rather than the program's.
set -euo pipefail
exe="$1" samples="$2" n="${3:-25}"
base=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/^ImageBase/{print $2}')
total=$(wc -l <"$samples")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tr -d '\r' <"$samples" >"$tmp/samples"
# Every address once, with the names of the functions it lies in (inlined ones too).
tr ' ' '\n' <"$tmp/samples" | grep -v '^-$' | sort -u >"$tmp/addrs"
while read -r a; do printf '%s 0x%016x\n' "$a" $((0x$base + 0x$a)); done <"$tmp/addrs" >"$tmp/map"
cut -d' ' -f2 "$tmp/map" | x86_64-w64-mingw32-addr2line -a -f -i -C -e "$exe" |
  awk '/^0x/ { a = $1; next } /^[^\/?]/ && !/:[0-9?]+( |$)/ { sub(/\(.*/, ""); print a "\t" $0 }' >"$tmp/names"
awk -v total="$total" -v n="$n" '
  FILENAME == ARGV[1] { abs[$1] = $2; next }
  FILENAME == ARGV[2] { split($0, p, "\t"); names[p[1]] = names[p[1]] "\t" p[2]; next }
  {
    if ($1 == "-") inSystem++
    delete seen
    for (i = 1; i <= NF; i++) {
      if ($i == "-") continue
      m = split(names[abs[$i]], fn, "\t")
      for (j = 2; j <= m; j++) if (!(fn[j] in seen)) { seen[fn[j]] = 1; active[fn[j]]++ }
    }
  }
  END {
    printf "%d samples, %.1f%% with the instruction in the system\n", total, 100 * inSystem / total
    for (f in active) printf "%6.1f%%  %s\n", 100 * active[f] / total, f | "sort -rn | head -" n
  }' "$tmp/map" "$tmp/names" "$tmp/samples"
