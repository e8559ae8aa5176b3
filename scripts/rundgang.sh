#!/usr/bin/env bash
# The headless walk-through behind `make run`: a school year from start to end. The preparation
# program's data path (a demo administration container, its import into a Block database with
# the course presetting), the planning program's work on that file (check, redistribution,
# automatic distribution of the courses still to place, saving), and the export back to the
# administration program.
set -euo pipefail
build=${1:-build}
blockplan="$build/blockplan/blockplan"
arbeit="$build/rundgang"
verwaltung="$arbeit/verwaltung"
import="$arbeit/IMPORT.MDB"
plan="$arbeit/PLAN.MDB"
mkdir -p "$arbeit"

schritt() { printf '\n== %s ==\n' "$1"; }

schritt "Der eingebaute Beispielplan: Kollisionstest und Kurswert (blockplan example)"
"$blockplan" example

schritt "Verwaltungsdaten einer erfundenen Schule (blockplan demo-admin)"
"$blockplan" demo-admin "$verwaltung" --seed 7 --force

schritt "Import aus der Verwaltung, Kurse vorbesetzen (blockplan import, Pfad aus MERAT.INI)"
"$blockplan" import - "$import" --year 2024/2025 --cohorts 2024,2023 --force \
    --merat-ini "$verwaltung/MERAT.INI" --tclassk "$arbeit"

schritt "Die importierte Datei im Planungsprogramm (blockplan info, blockplan check)"
"$blockplan" info "$import"
"$blockplan" check "$import" | tail -n 1

schritt "Neu verteilen und speichern (blockplan redistribute)"
"$blockplan" redistribute "$import" --save "$plan" --force

# The demo school of seed 7 leaves these GK courses for the planner (the choir, a fixed course
# of both year groups, stays open: it fits only the empty rail, which the others take).
schritt "Automatisch verteilen: 2wr1, 3e1, 3e2 auf GK9, GK10, GK11; besten Vorschlag übernehmen (blockplan auto)"
"$blockplan" auto "$plan" --courses 2wr1,3e1,3e2 --rails GK9,GK10,GK11 --take 1 --save "$plan"

schritt "Der übernommene Plan (blockplan info, blockplan check)"
"$blockplan" info "$plan" | tail -n 17
"$blockplan" check "$plan" | tail -n 1

schritt "Export an die Verwaltung, Jahrgang 2024 (blockplan export, Ziel aus MERAT.INI)"
"$blockplan" export "$plan" --cohort 2024 --merat-ini "$verwaltung/MERAT.INI"
for datei in MERAT.KO MERAT.GK MERAT.BL MERAT.CK; do
    printf '%-9s %s, %s Zeilen\n' "$datei" "$(head -c 8 "$verwaltung/$datei")" "$(wc -l < "$verwaltung/$datei")"
done
