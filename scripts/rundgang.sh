#!/usr/bin/env bash
# The headless walk-through behind `make run`: what the planning core does, step by step,
# on a demo school created in the build folder.
set -euo pipefail
build=${1:-build}
blockplan="$build/blockplan/blockplan"
arbeit="$build/rundgang"
mkdir -p "$arbeit"

schritt() { printf '\n== %s ==\n' "$1"; }

schritt "Beispielplan: Kollisionstest und Kurswert"
"$blockplan" example

schritt "Demo-Schule erzeugen"
"$blockplan" demo "$arbeit/DEMO.MDB" --seed 7 --force

schritt "Überblick (blockplan info)"
"$blockplan" info "$arbeit/DEMO.MDB"

schritt "Prüfen wie beim Öffnen im Planungsprogramm (blockplan check)"
"$blockplan" check "$arbeit/DEMO.MDB" | tail -n 25
