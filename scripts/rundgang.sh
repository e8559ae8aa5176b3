#!/usr/bin/env bash
# The headless walk-through behind `make run`: first the preparation program's data path (a
# demo administration container, its import into a Block database with the course presetting,
# the planning program's check of the result), then what the planning core does, step by step,
# on a demo school created in the build folder.
set -euo pipefail
build=${1:-build}
blockplan="$build/blockplan/blockplan"
arbeit="$build/rundgang"
mkdir -p "$arbeit"
demo="$arbeit/DEMO.MDB"
plan="$arbeit/PLAN.MDB"
verwaltung="$arbeit/verwaltung"
import="$arbeit/IMPORT.MDB"

schritt() { printf '\n== %s ==\n' "$1"; }

schritt "Verwaltungsdaten einer erfundenen Schule (blockplan demo-admin)"
"$blockplan" demo-admin "$verwaltung" --seed 7 --force

schritt "Import aus der Verwaltung, Kurse vorbesetzen (blockplan import, Pfad aus MERAT.INI)"
"$blockplan" import - "$import" --year 2024/2025 --cohorts 2024,2023 \
    --merat-ini "$verwaltung/MERAT.INI" --tclassk "$arbeit"

schritt "Die importierte Datei im Planungsprogramm (blockplan check, blockplan info)"
"$blockplan" check "$import" | tail -n 1
"$blockplan" info "$import" | head -n 5

schritt "Beispielplan: Kollisionstest und Kurswert"
"$blockplan" example

schritt "Demo-Schule erzeugen (blockplan demo)"
"$blockplan" demo "$demo" --seed 7 --force

schritt "Überblick (blockplan info)"
"$blockplan" info "$demo"

schritt "Prüfen wie beim Öffnen im Planungsprogramm (blockplan check, letzte Zeilen)"
"$blockplan" check "$demo" | tail -n 6

schritt "Neu verteilen (blockplan redistribute)"
"$blockplan" redistribute "$demo"

offen=$("$blockplan" info "$demo" | sed -n 's/^Noch zu setzen: //p' | tr ' ' ',')
schritt "Automatisch verteilen: $offen auf GK9, GK10, GK11; besten Vorschlag übernehmen (blockplan auto)"
"$blockplan" auto "$demo" --courses "$offen" --rails GK9,GK10,GK11 --take 1 --save "$plan"

schritt "Der übernommene Plan (blockplan info, blockplan check)"
"$blockplan" info "$plan" | tail -n 16
"$blockplan" check "$plan" | tail -n 1
