#!/usr/bin/env bash
# End-to-end checks of the preparation data path: a demo administration container, its import
# into a Block database with the course presetting, the planning program's check of the result,
# and the refusals of bad input with exit code 2.
set -uo pipefail
blockplan=$1
source "$(dirname "$0")/hilfen.sh"

# The demo container: the same seed gives the same files, another seed another school.
pruefe "demo-admin" 0 "$blockplan" demo-admin "$ordner/verwaltung" --seed 4 --students 40
enthaelt "demo-admin" "$ordner/ausgabe" "80 Kollegiaten"
pruefe "demo-admin gleich" 0 "$blockplan" demo-admin "$ordner/gleich" --seed 4 --students 40
pruefe "demo-admin anders" 0 "$blockplan" demo-admin "$ordner/anders" --seed 5 --students 40
for datei in MR.DBC schjahr.dbf schule.dbf lehrer.dbf fachang.dbf kurs.dbf block.dbf ckkurs.dbf kolleg.dbf beleg_gk.dbf; do
    cmp -s "$ordner/verwaltung/$datei" "$ordner/gleich/$datei" || { echo "FEHLER: gleicher Startwert, andere $datei"; fehler=1; }
done
cmp -s "$ordner/verwaltung/kolleg.dbf" "$ordner/anders/kolleg.dbf" && { echo "FEHLER: anderer Startwert, gleiche Kollegiaten"; fehler=1; }
enthaelt "MERAT.INI" "$ordner/verwaltung/MERAT.INI" "Daten = $ordner/verwaltung/MR.DBC"
pruefe "demo-admin vorhanden" 2 "$blockplan" demo-admin "$ordner/verwaltung"
enthaelt "demo-admin vorhanden" "$ordner/fehler" "--force"

# Both cohorts: every enrolment gets its course, and the plan has no collision.
mkdir -p "$ordner/start"
pruefe "import" 0 "$blockplan" import "$ordner/verwaltung/MR.DBC" "$ordner/BB.MDB" --year 2024/2025 \
    --cohorts 2024,2023 --tclassk "$ordner/start"
enthaelt "import" "$ordner/ausgabe" "Erzeuge Tabelle: Schule"
enthaelt "import" "$ordner/ausgabe" "Erzeuge Tabelle: Ckkurs"
enthaelt "import" "$ordner/ausgabe" "Kolleg 80"
enthaelt "import" "$ordner/ausgabe" "Kurse werden vorbesetzt!"
enthaelt "import" "$ordner/ausgabe" "ohne passenden Kurs: 0"
printf '%s\r\n' "$ordner/BB.MDB" | cmp -s - "$ordner/start/TCLASSK" || { echo "FEHLER: TCLASSK"; od -c "$ordner/start/TCLASSK" | head; fehler=1; }
pruefe "check" 0 "$blockplan" check "$ordner/BB.MDB"
enthaelt "check" "$ordner/ausgabe" "Ergebnis: 0 Kollisionen beim Laden aufgelöst, 0 Belegungen ohne Kurs"
pruefe "info" 0 "$blockplan" info "$ordner/BB.MDB"
enthaelt "info" "$ordner/ausgabe" "Kollegiaten: 80 (K12 40, K13 40)"
enthaelt "info" "$ordner/ausgabe" "Kursphase K12 2024, K13 2023"

# The path from MERAT.INI; an existing file is replaced only with --force.
cp "$ordner/BB.MDB" "$ordner/BB.vorher"
pruefe "import vorhanden" 2 "$blockplan" import - "$ordner/BB.MDB" --year 2024/2025 --cohorts 2024,2023 \
    --tclassk "$ordner/start" --merat-ini "$ordner/verwaltung/MERAT.INI"
enthaelt "import vorhanden" "$ordner/fehler" "gibt es schon (--force ersetzt sie)"
cmp -s "$ordner/BB.MDB" "$ordner/BB.vorher" || { echo "FEHLER import vorhanden: Datei verändert"; fehler=1; }
pruefe "import ini" 0 "$blockplan" import - "$ordner/BB.MDB" --year 2024/2025 --cohorts 2024,2023 \
    --tclassk "$ordner/start" --merat-ini "$ordner/verwaltung/MERAT.INI" --force
enthaelt "import ini" "$ordner/ausgabe" "Datenpfad zu Sekura: $ordner/verwaltung/MR.DBC"
# The user sees the file named, never the working copy the import writes first.
enthaelt "import ini" "$ordner/ausgabe" "Datenpfad: $ordner/BB.MDB"
fehltIn "import ini" "$ordner/ausgabe" "blockplan-import-"

# A file name with letters outside Windows-1252; TCLASSK names it so that it reads back.
pruefe "import omega" 0 "$blockplan" import "$ordner/verwaltung" "$ordner/Ωmega.MDB" --year 2024/2025 \
    --cohorts 2024,2023 --tclassk "$ordner/start"
printf '%s\r\n' "$ordner/Ωmega.MDB" | cmp -s - "$ordner/start/TCLASSK" || { echo "FEHLER: TCLASSK Ωmega"; od -c "$ordner/start/TCLASSK" | head; fehler=1; }
pruefe "info omega" 0 "$blockplan" info "$ordner/Ωmega.MDB"

# One cohort: basic courses only, so advanced enrolments are listed without a course.
pruefe "import ein jahrgang" 0 "$blockplan" import "$ordner/verwaltung" "$ordner/K12.MDB" --year 2024/2025 \
    --cohorts 2024 --tclassk "$ordner/start"
enthaelt "import ein jahrgang" "$ordner/ausgabe" "Kurszuweisung nicht möglich:"
enthaelt "import ein jahrgang" "$ordner/ausgabe" "2024: Fach: "
# The check finds enrolments without a course: it says so with exit code 1.
pruefe "check ein jahrgang" 1 "$blockplan" check "$ordner/K12.MDB"
enthaelt "check ein jahrgang" "$ordner/ausgabe" "Ergebnis: 0 Kollisionen"

# Refusals.
importiere() { "$blockplan" import "$@" --tclassk "$ordner/start"; }
pruefe "container fehlt" 2 importiere "$ordner/fehlt/MR.DBC" "$ordner/X.MDB" --year 2024/2025 --cohorts 2024
enthaelt "container fehlt" "$ordner/fehler" "nicht gefunden"
mkdir "$ordner/kaputt" && echo "kein FoxPro" > "$ordner/kaputt/MR.DBC"
pruefe "container kaputt" 2 importiere "$ordner/kaputt/MR.DBC" "$ordner/X.MDB" --year 2024/2025 --cohorts 2024
enthaelt "container kaputt" "$ordner/fehler" "nicht lesbar"
cp "$ordner/verwaltung/MR.DBC" "$ordner/verwaltung/schjahr.dbf" "$ordner/kaputt/"
head -c 700 "$ordner/verwaltung/kolleg.dbf" > "$ordner/kaputt/kolleg.dbf"
pruefe "tabelle kaputt" 2 importiere "$ordner/kaputt/MR.DBC" "$ordner/X.MDB" --year 2024/2025 --cohorts 2024
# An import that fails on the way (a table read only during the copy) leaves an existing file
# and TCLASSK as they were.
mkdir "$ordner/halb" && cp "$ordner/verwaltung/"* "$ordner/halb/"
head -c 700 "$ordner/verwaltung/beleg_gk.dbf" > "$ordner/halb/beleg_gk.dbf"
cp "$ordner/BB.MDB" "$ordner/BB.vorher"
cp "$ordner/start/TCLASSK" "$ordner/TCLASSK.vorher"
pruefe "tabelle kaputt vorhanden" 2 importiere "$ordner/halb/MR.DBC" "$ordner/BB.MDB" --year 2024/2025 --cohorts 2024 --force
enthaelt "tabelle kaputt vorhanden" "$ordner/fehler" "Der Import ist fehlgeschlagen."
cmp -s "$ordner/BB.MDB" "$ordner/BB.vorher" || { echo "FEHLER tabelle kaputt: vorhandene Datei verloren"; fehler=1; }
cmp -s "$ordner/start/TCLASSK" "$ordner/TCLASSK.vorher" || { echo "FEHLER tabelle kaputt: TCLASSK verändert"; fehler=1; }
keineReste "tabelle kaputt" "$ordner"
pruefe "schuljahr fehlt" 2 importiere "$ordner/verwaltung" "$ordner/X.MDB" --year 2030/2031 --cohorts 2030
enthaelt "schuljahr fehlt" "$ordner/fehler" "2023/2024, 2024/2025"
pruefe "jahrgang ohne kollegiaten" 2 importiere "$ordner/verwaltung" "$ordner/X.MDB" --year 2024/2025 --cohorts 2022
enthaelt "jahrgang ohne kollegiaten" "$ordner/fehler" "keine Kollegiaten"
pruefe "drei jahrgaenge" 2 importiere "$ordner/verwaltung" "$ordner/X.MDB" --year 2024/2025 --cohorts 2024,2023,2022
pruefe "zielordner fehlt" 2 importiere "$ordner/verwaltung" "$ordner/nicht/da/X.MDB" --year 2024/2025 --cohorts 2024
pruefe "ziel ist ordner" 2 importiere "$ordner/verwaltung" "$ordner/start" --year 2024/2025 --cohorts 2024
[ -d "$ordner/start" ] || { echo "FEHLER: Zielordner gelöscht"; fehler=1; }
chmod a-w "$ordner/start"
if [ ! -w "$ordner/start" ]; then  # root writes anyway
    pruefe "tclassk schreibgeschuetzt" 2 importiere "$ordner/verwaltung" "$ordner/X.MDB" --year 2024/2025 --cohorts 2024
    enthaelt "tclassk schreibgeschuetzt" "$ordner/ausgabe" "Datei Tclassk ist schreibgeschützt."
fi
chmod u+w "$ordner/start"
pruefe "tclassk ordner fehlt" 2 "$blockplan" import "$ordner/verwaltung" "$ordner/X.MDB" --year 2024/2025 \
    --cohorts 2024 --tclassk "$ordner/fehlt"
printf '[Pfad]\r\nExport = x\r\n' > "$ordner/LEER.INI"
pruefe "ini ohne eintrag" 2 importiere - "$ordner/X.MDB" --year 2024/2025 --cohorts 2024 --merat-ini "$ordner/LEER.INI"
enthaelt "ini ohne eintrag" "$ordner/fehler" "Daten ="

exit $fehler
