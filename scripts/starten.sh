#!/usr/bin/env bash
# `make run`: where a screen is available (DISPLAY or WAYLAND_DISPLAY), the planning program on
# a fresh demo school; without one, the walk-through of a school year headless and the pictures
# of every window.
#
#   scripts/starten.sh [build]
set -euo pipefail
build=${1:-build}

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  daten="$build/demo"
  mkdir -p "$daten"
  "$build/blockplan/blockplan" demo "$daten/DEMO.MDB" --force > /dev/null
  echo "Planora mit der Demo-Schule: $daten/DEMO.MDB"
  exec "$build/bin/planora" "$daten/DEMO.MDB"
fi

scripts/rundgang.sh "$build"
printf '\n== Kein Bildschirm: Bilder der Fenster statt des Programms (make screenshots) ==\n'
scripts/bilder.sh "$build"
echo "Die Bilder liegen in $build/bilder/ (PNG)."
