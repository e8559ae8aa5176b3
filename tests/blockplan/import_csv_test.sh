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

# The export as a school has it early in the year: no teachers (every "Lehrer" is "--"), no
# courses for the choices (every "Kurs" is "--"), values without quotes, no byte order mark.
# The file opens; the redistribution finds every student a collision-free set of courses.
ohne_anfuehrung() {  # file, column to empty ("" for none)
    awk -F';' -v OFS=';' -v spalte="$2" '
        { gsub(/"/, "") }
        NR == 1 { for (i = 1; i <= NF; i++) if ($i == spalte) nummer = i; print; next }
        { if (nummer) $nummer = "--"; printf "%s\r\n", $0 }' "$1"
}
mkdir "$ordner/frueh"
ohne_anfuehrung "$export_ordner/Kurse.txt" Lehrer > "$ordner/frueh/Kurse.txt"
ohne_anfuehrung "$export_ordner/Fachwahlen.txt" Kurs > "$ordner/frueh/Fachwahlen.txt"
ohne_anfuehrung "$export_ordner/Schueler.txt" "" > "$ordner/frueh/Schueler.txt"
ohne_anfuehrung "$export_ordner/Blockplan.txt" "" > "$ordner/frueh/Blockplan.txt"
if grep -q '"' "$ordner/frueh/Kurse.txt" || ! grep -q ';--;' "$ordner/frueh/Kurse.txt"; then
    echo "FEHLER frueh: Kurse.txt nicht umgeschrieben"; fehler=1
fi
pruefe "frueh" 0 "$blockplan" import-csv "$ordner/frueh" "$ordner/FRUEH.MDB" --year 2024/2025 --school "Gymnasium am Wall"
enthaelt "frueh" "$ordner/ausgabe" "Kurse ohne Lehrkraft: 69 (die Lehrertabelle erhält den Platzhalter N.N., Kürzel NN)"
enthaelt "frueh" "$ordner/ausgabe" "Kollegiaten: 137  Belegungen: 1146  Kollegiaten mit verteilten Kursen: 137"
pruefe "frueh verteilen" 0 "$blockplan" redistribute "$ordner/FRUEH.MDB" --save "$ordner/FRUEH2.MDB"
enthaelt "frueh verteilen" "$ordner/ausgabe" "Kollegiaten mit Kollision: 0"
pruefe "frueh check" 0 "$blockplan" check "$ordner/FRUEH2.MDB"
enthaelt "frueh check" "$ordner/ausgabe" "Ergebnis: 0 Kollisionen beim Laden aufgelöst, 0 Belegungen ohne Kurs, 0 Fächer ohne Kurs"
pruefe "frueh info" 0 "$blockplan" info "$ordner/FRUEH2.MDB"
enthaelt "frueh info" "$ordner/ausgabe" "Gymnasium am Wall"

# Names in letters outside Windows-1252 are transliterated, and the output says so.
mkdir "$ordner/namen"
cp "$ordner/frueh/"*.txt "$ordner/namen/"
sed -i 's/Schueler001;Vormame001/Yıldırım;Şükrü/' "$ordner/namen/Schueler.txt" "$ordner/namen/Fachwahlen.txt"
pruefe "namen" 0 "$blockplan" import-csv "$ordner/namen" "$ordner/NAMEN.MDB" --year 2024/2025
enthaelt "namen" "$ordner/ausgabe" "Schueler.txt, Zeile 3: Yıldırım -> Yildirim"
enthaelt "namen" "$ordner/ausgabe" "Schueler.txt, Zeile 3: Şükrü -> Sükrü"
enthaelt "namen" "$ordner/ausgabe" "Kollegiaten: 137  Belegungen: 1146"

# A file that would not open is not written: choices of students that are not in
# Schueler.txt leave no enrolment, and the planning program cannot read a file without.
mkdir "$ordner/fremd"
cp "$ordner/frueh/Kurse.txt" "$ordner/frueh/Blockplan.txt" "$ordner/fremd/"
printf 'Name;Vorname;GebDat;Fachkrz;Kursart\r\nNiemand;Nora;01.01.2007;D;GKS\r\n' > "$ordner/fremd/Fachwahlen.txt"
printf 'Name;Vorname;GebDat\r\nAnders;Anna;02.02.2007\r\n' > "$ordner/fremd/Schueler.txt"
echo "alte Blockdaten" > "$ordner/FREMD.MDB"
pruefe "oeffnet nicht" 2 "$blockplan" import-csv "$ordner/fremd" "$ordner/FREMD.MDB" --year 2024/2025 --force
enthaelt "oeffnet nicht" "$ordner/ausgabe" "Probleme beim Lesen der Belegungsdaten"
enthaelt "oeffnet nicht" "$ordner/fehler" "lässt sich nicht öffnen"
if grep -qF "Gespeichert" "$ordner/ausgabe"; then echo "FEHLER oeffnet nicht: Gespeichert gemeldet"; fehler=1; fi
if [ "$(cat "$ordner/FREMD.MDB")" != "alte Blockdaten" ]; then echo "FEHLER oeffnet nicht: alte Datei ersetzt"; fehler=1; fi
if ls "$ordner" | grep -q 'FREMD.MDB.'; then echo "FEHLER oeffnet nicht: Zwischendatei übrig"; fehler=1; fi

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
