#!/usr/bin/env bash
# `make run`: the walk-through of a school year headless; then, where a screen is available
# (DISPLAY or WAYLAND_DISPLAY), Tamrel on the demo school, from which the planner reaches
# Planora; without one, the pictures of every window.
#
#   scripts/starten.sh [build]
set -euo pipefail
build=${1:-build}

scripts/rundgang.sh "$build"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec scripts/tamrel-demo.sh "$build"
fi
printf '\n== Kein Bildschirm: Bilder der Fenster statt der Programme (make screenshots) ==\n'
scripts/bilder.sh "$build"
echo "Die Bilder liegen in $build/bilder/ (PNG)."
