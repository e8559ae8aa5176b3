#!/usr/bin/env bash
# `make run` with a display: Tamrel, the preparation program, on the demo school. The first run
# makes the demo administration container, imports it into build/tamrel-demo/TAMREL.MDB and
# writes TCLASSK beside the programs (build/bin) naming it; later runs keep the planner's file
# and TCLASSK as they are. The administration's MERAT.INI is put where Tamrel looks for it
# ($XDG_CONFIG_HOME/sekura/vx/), in a configuration folder of the demo, so that the import and
# the export windows find the container. From Tamrel the planner reaches Planora and back.
#
#   scripts/tamrel-demo.sh [build]
set -euo pipefail
build=${1:-build}
blockplan="$build/blockplan/blockplan"
bin="$build/bin"
demo="$build/tamrel-demo"
konfig="$demo/konfig"
mkdir -p "$demo"

if [ ! -f "$demo/verwaltung/MR.DBC" ]; then
  "$blockplan" demo-admin "$demo/verwaltung" --seed 7 > /dev/null
fi
mkdir -p "$konfig/sekura/vx"
cp "$demo/verwaltung/MERAT.INI" "$konfig/sekura/vx/MERAT.INI"
if [ ! -f "$demo/TAMREL.MDB" ]; then
  "$blockplan" import - "$demo/TAMREL.MDB" --year 2024/2025 --cohorts 2024,2023 \
      --merat-ini "$demo/verwaltung/MERAT.INI" --tclassk "$bin" > /dev/null
elif [ ! -f "$bin/TCLASSK" ]; then
  printf '%s\r\n' "$(cd "$demo" && pwd)/TAMREL.MDB" > "$bin/TCLASSK"
fi

printf '\n== Tamrel auf %s (TCLASSK: %s) ==\n' "$(head -n 1 "$bin/TCLASSK" | tr -d '\r')" "$bin/TCLASSK"
XDG_CONFIG_HOME="$(cd "$konfig" && pwd)" exec "$bin/tamrel"
