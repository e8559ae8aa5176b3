#!/usr/bin/env bash
# The headless walk-through behind `make run`: what the planning core does, step by step.
set -euo pipefail
build=${1:-build}
blockplan="$build/blockplan/blockplan"

echo "== Beispielplan: Kollisionstest und Kurswert =="
"$blockplan" example
