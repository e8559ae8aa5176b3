#!/usr/bin/env bash
# `make screenshots`: pictures of every window on the demo data, offscreen at the size each
# window asks for (the main windows at 1600 x 1000), as PNG files in build/bilder/. PDF pages the
# pictures wrote are turned into PNG pages too (first two pages of each).
#
#   scripts/bilder.sh [build] [GRUPPE...]
set -euo pipefail
build=${1:-build}
shift || true
blockplan="$build/blockplan/blockplan"
bilder="$build/bilder"
daten="$build/bilder-daten"
rm -rf "$bilder" "$daten"
mkdir -p "$bilder" "$daten"

"$blockplan" demo "$daten/DEMO.MDB" > /dev/null
"$blockplan" demo-admin "$daten/verwaltung" --seed 7 > /dev/null
"$blockplan" import - "$daten/TAMREL.MDB" --year 2024/2025 --cohorts 2024,2023 \
    --merat-ini "$daten/verwaltung/MERAT.INI" --tclassk "$daten" > /dev/null

QT_QPA_PLATFORM=offscreen "$build/tests/fenster/bildschirmfotos" \
    --ausgabe "$bilder" --arbeit "$daten/arbeit" \
    --demo "$daten/DEMO.MDB" --tamrel "$daten/TAMREL.MDB" --verwaltung "$daten/verwaltung" \
    --echte-schule tests/daten/realschool-q1 --blockplan "$blockplan" "$@"

shopt -s nullglob
for pdf in "$bilder"/*.pdf; do
  pdftoppm -png -r 100 -f 1 -l 2 "$pdf" "${pdf%.pdf}_seite"
done
pngs=("$bilder"/*.png)
echo "Bilder: ${#pngs[@]} PNG-Dateien in $bilder"
