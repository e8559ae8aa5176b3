#!/usr/bin/env bash
# Short fuzzing run of the FoxPro table reader (about a minute), as CI runs it: configures the
# separate build folder build-fuzz with clang and BLOCKPLAN_FUZZ=ON, builds only the fuzz
# target and runs it on a copy of the seed corpus. Exits non-zero when the fuzzer finds a
# crash; the reproducer is then left in the build folder (crash-*).
#
#   scripts/fuzz-smoke.sh [seconds]      (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden="${1:-60}"
build="${BUILD_FUZZ:-build-fuzz}"

# The reader's sources are compiled by clang without the Windows-1252 execution character set,
# so their literals must stay ASCII (umlauts as \x escapes).
quellen=(shared/blockdb/verwaltung/codeseite.cpp shared/blockdb/verwaltung/dbf_leser.cpp
         shared/blockdb/verwaltung/dbf_tabelle.cpp shared/blockdb/zeichensatz.cpp)
if LC_ALL=C grep -n '[^[:print:][:space:]]' "${quellen[@]}"; then
  echo "fuzz-smoke: Nicht-ASCII-Zeichen in den Quellen des Lesers (oben); bitte als Oktal-Escape schreiben (\\344 statt ä)." >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBLOCKPLAN_FUZZ=ON > /dev/null
cmake --build "$build" --target dbf_fuzz

korpus="$build/korpus-dbf"
rm -rf "$korpus"
mkdir -p "$korpus"
cp fuzz/korpus/dbf/* "$korpus"/

cd "$build"
rm -f crash-* leak-* timeout-* oom-*
# libFuzzer exits non-zero on a crash, a sanitizer report or a leak.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  fuzz/dbf_fuzz -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  korpus-dbf
