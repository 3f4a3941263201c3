#!/usr/bin/env bash
# The sample programs carry only the style modules of the styles they pick, though the tab
# library also holds a default table of all 25: carried_styles.sh <nm> <bin folder>.
# pvldemo (all styles) shows the symbols are there to be seen.
set -uo pipefail
nm=$1 bin=$2
others=(StyleStandardLeft_Paint StyleStandardII_Paint StyleSpiralBottom_Paint Style3RingBottom_Paint
        StyleModernI_Paint)
failed=0
carries() { "$nm" "$bin/$1.exe" | grep -E " T $2\$" >/dev/null; }
for program in pvlexpert pvlwidget pvlpages; do
  for symbol in "${others[@]}"; do
    if carries "$program" "$symbol"; then
      echo "FAIL: $program carries $symbol"
      failed=1
    fi
  done
done
for symbol in StyleStandard_Paint "${others[@]}"; do
  carries pvldemo "$symbol" || { echo "FAIL: pvldemo lacks $symbol"; failed=1; }
done
[ $failed -ne 0 ] || echo "ok: the samples carry only their styles"
exit $failed
