#!/usr/bin/env bash
# Runs a printing test program (`pdftext.sh <command running program.exe>`) with a reader of
# the PDFs the CUPS PDF printer writes meanwhile: each new PDF gets its text (pdftotext, pages
# separated by form feeds) in <folder>/<name>.txt and its pdfinfo lines in <folder>/<name>.info,
# the .info last. The program finds the folder in PVLTEST_PDF_TEXT (a Unix path). The PDFs read
# are removed at the end.
set -u
out=$(mktemp -d)
read_pdfs="$out/.read"
trap 'if [ -f "$read_pdfs" ]; then while IFS= read -r f; do rm -f "$f"; done <"$read_pdfs"; fi; rm -rf "$out"' EXIT

# cups-pdf writes to the "Out" folder of its configuration (${HOME}: the job owner's home),
# and anonymous jobs to its ANONYMOUS folder.
dirs=("$HOME/PDF" /var/spool/cups-pdf/ANONYMOUS)
if conf_out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null) && [ -n "$conf_out" ]; then
  dirs+=("${conf_out//\$\{HOME\}/$HOME}")
fi

touch "$out/.start"
(
  while :; do
    for d in "${dirs[@]}"; do
      for pdf in "$d"/*.pdf; do
        [ -f "$pdf" ] && [ "$pdf" -nt "$out/.start" ] || continue
        name=${pdf##*/} name=${name%.pdf}
        [ -f "$out/$name.info" ] && continue
        # A PDF still being written has no cross-reference table yet: tried again later.
        info=$(pdfinfo "$pdf" 2>/dev/null) || continue
        pdftotext -layout "$pdf" "$out/$name.txt" 2>/dev/null || continue
        printf '%s\n' "$info" >"$out/$name.info.part" && mv "$out/$name.info.part" "$out/$name.info"
        printf '%s\n' "$pdf" >>"$read_pdfs"
      done
    done
    sleep 0.2
  done
) &
reader=$!

PVLTEST_PDF_TEXT="$out" "$@"
status=$?
kill "$reader" 2>/dev/null
wait "$reader" 2>/dev/null
exit "$status"
