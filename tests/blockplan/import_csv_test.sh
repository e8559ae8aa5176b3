#!/usr/bin/env bash
# End-to-end import of a real school's course-choice export: the result opens without a
# collision, with every student, course and rail; then the refusals with exit code 2.
set -uo pipefail
blockplan=$1
export_ordner=$2
source "$(dirname "$0")/hilfen.sh"

pruefe "import" 0 "$blockplan" import-csv "$export_ordner" "$ordner/SCHULE.MDB" --year 2024/2025
enthaelt "import" "$ordner/ausgabe" "PXSP -> PXS"
enthaelt "import" "$ordner/ausgabe" "PXSP-PJK1 -> "
enthaelt "import" "$ordner/ausgabe" "Kollegiaten: 137  Belegungen: 1146"
if grep -qF "Kollisionen wie importiert" "$ordner/ausgabe"; then echo "FEHLER import: Kollisionen gemeldet"; fehler=1; fi

pruefe "check" 0 "$blockplan" check "$ordner/SCHULE.MDB"
enthaelt "check" "$ordner/ausgabe" "Ergebnis: 0 Kollisionen beim Laden aufgelöst, 0 Belegungen ohne Kurs, 0 Fächer ohne Kurs"

pruefe "info" 0 "$blockplan" info "$ordner/SCHULE.MDB"
enthaelt "info" "$ordner/ausgabe" "Schuljahr:   2024/2025"
enthaelt "info" "$ordner/ausgabe" "Kurse: 69 (dazu 0 anderer Schuljahre)"
enthaelt "info" "$ordner/ausgabe" "Kollegiaten: 137 (K12 137, K13 0)  Belegungen: 1146"
enthaelt "info" "$ordner/ausgabe" "Schienen: 14  Kurse in Schienen: 78  Kurse mit offenen Stunden: 0"

# Without the courses of the choices (no column "Kurs"): the redistribution finds every student
# a collision-free set in the school's rails.
mkdir "$ordner/ohne_kurse"
cp "$export_ordner/Kurse.txt" "$export_ordner/Schueler.txt" "$export_ordner/Blockplan.txt" "$ordner/ohne_kurse/"
sed '1s/;"Kurs"/;"Vorschlag"/' "$export_ordner/Fachwahlen.txt" > "$ordner/ohne_kurse/Fachwahlen.txt"
pruefe "verteilt" 0 "$blockplan" import-csv "$ordner/ohne_kurse" "$ordner/VERTEILT.MDB" --year 2024/2025
enthaelt "verteilt" "$ordner/ausgabe" "Kollegiaten mit verteilten Kursen: 137"
pruefe "verteilt check" 0 "$blockplan" check "$ordner/VERTEILT.MDB"
enthaelt "verteilt check" "$ordner/ausgabe" "Ergebnis: 0 Kollisionen beim Laden aufgelöst, 0 Belegungen ohne Kurs"

# Refusals.
pruefe "ziel vorhanden" 2 "$blockplan" import-csv "$export_ordner" "$ordner/SCHULE.MDB" --year 2024/2025
enthaelt "ziel vorhanden" "$ordner/fehler" "gibt es schon"
pruefe "ersetzen" 0 "$blockplan" import-csv "$export_ordner" "$ordner/SCHULE.MDB" --year 2024/2025 --force
mkdir "$ordner/unvollstaendig"
cp "$export_ordner/Schueler.txt" "$export_ordner/Fachwahlen.txt" "$ordner/unvollstaendig/"
pruefe "datei fehlt" 2 "$blockplan" import-csv "$ordner/unvollstaendig" "$ordner/X.MDB" --year 2024/2025
enthaelt "datei fehlt" "$ordner/fehler" "fehlt die Datei Kurse.txt"
printf 'Fach;Name;Std\nD;D-GK1;3\n' > "$ordner/unvollstaendig/kurse.txt"
pruefe "spalte fehlt" 2 "$blockplan" import-csv "$ordner/unvollstaendig" "$ordner/X.MDB" --year 2024/2025
enthaelt "spalte fehlt" "$ordner/fehler" "In der Datei kurse.txt fehlt die Spalte \"Kursart\"."
pruefe "schuljahr" 2 "$blockplan" import-csv "$export_ordner" "$ordner/X.MDB" --year 2024
enthaelt "schuljahr" "$ordner/fehler" "Das Schuljahr \"2024\""
if [ -e "$ordner/X.MDB" ]; then echo "FEHLER: nach einem abgelehnten Import gibt es X.MDB"; fehler=1; fi

exit $fehler
