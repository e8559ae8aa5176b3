#!/usr/bin/env bash
# End-to-end checks of the print commands: the pages of both programs written headless as PDF
# files and read back with pdftotext, and the refusals of bad input.
set -uo pipefail
blockplan=$1
source "$(dirname "$0")/hilfen.sh"

seiten() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }
format() { pdfinfo "$1" | awk '/^Page size:/ {print $3 "x" $5}'; }

pruefe "demo" 0 "$blockplan" demo "$ordner/DEMO.MDB"

# The rail plan: the header line, pages across (two groups of rails) and down.
pruefe "print" 0 "$blockplan" print "$ordner/DEMO.MDB" --pdf "$ordner/plan.pdf" --only-occupied
enthaelt "print" "$ordner/ausgabe" "Seite(n) nach $ordner/plan.pdf geschrieben"
pdftotext -layout "$ordner/plan.pdf" "$ordner/plan.txt"
enthaelt "print Kopf" "$ordner/plan.txt" "-2024/2025-Datei:DEMO.MDB"
enthaelt "print Fuss" "$ordner/plan.txt" "Stunden/Anzahl:"
enthaelt "print Lehrer" "$ordner/plan.txt" "Lehrer:"
[ "$(seiten "$ordner/plan.pdf")" -ge 4 ] || { echo "FEHLER: Schienenplan hat nur $(seiten "$ordner/plan.pdf") Seiten"; fehler=1; }
pruefe "print vorhanden" 2 "$blockplan" print "$ordner/DEMO.MDB" --pdf "$ordner/plan.pdf"
enthaelt "print vorhanden" "$ordner/fehler" "--force"
# A print that cannot be finished (here: the file size limit) leaves the old file as it was, and
# nothing beside it.
cp "$ordner/plan.pdf" "$ordner/alt.pdf"
pruefe "print voll" 3 bash -c 'trap "" XFSZ; ulimit -f 8; exec "$@"' _ "$blockplan" print "$ordner/DEMO.MDB" \
    --pdf "$ordner/plan.pdf" --force --only-occupied
enthaelt "print voll" "$ordner/fehler" "konnte nicht vollständig geschrieben werden"
fehltIn "print voll" "$ordner/ausgabe" "geschrieben"
cmp -s "$ordner/plan.pdf" "$ordner/alt.pdf" || { echo "FEHLER print voll: die alte Datei wurde verändert"; fehler=1; }
keineReste "print voll" "$ordner"

# The participants of one course and the course enrolment table.
pruefe "print --course" 0 "$blockplan" print "$ordner/DEMO.MDB" --pdf "$ordner/kurs.pdf" --course 2D1
pdftotext -layout -f 1 -l 1 "$ordner/kurs.pdf" "$ordner/kurs.txt"
sed -n 2p "$ordner/kurs.txt" | grep -q "^2D1 *Schienen:" || { echo "FEHLER: Kursname fehlt in Zeile 2"; head -3 "$ordner/kurs.txt"; fehler=1; }
pruefe "print --mode enrolment" 0 "$blockplan" print "$ordner/DEMO.MDB" --pdf "$ordner/belegung.pdf" --mode enrolment
pdftotext -layout -f 1 -l 1 "$ordner/belegung.pdf" "$ordner/belegung.txt"
grep -q "Schienen:" "$ordner/belegung.txt" && { echo "FEHLER: Kursbelegung mit Schienenkopf"; fehler=1; }
pruefe "print --course unbekannt" 2 "$blockplan" print "$ordner/DEMO.MDB" --pdf "$ordner/x.pdf" --course XY9
enthaelt "print --course unbekannt" "$ordner/fehler" "Kein Kurs mit dem Namen XY9"
pruefe "print --mode falsch" 2 "$blockplan" print "$ordner/DEMO.MDB" --pdf "$ordner/x.pdf" --mode alle

# The preparation program's prints on the same database.
pruefe "print-rails" 0 "$blockplan" print-rails "$ordner/DEMO.MDB" --pdf "$ordner/schienen.pdf"
pdftotext -layout "$ordner/schienen.pdf" "$ordner/schienen.txt"
enthaelt "print-rails" "$ordner/schienen.txt" "Kursestatistik über gesetze Kurse"
enthaelt "print-rails" "$ordner/schienen.txt" "Kollegiaten aus Datei : $ordner/DEMO.MDB"
[ "$(format "$ordner/schienen.pdf")" = "595x842" ] || { echo "FEHLER: Schienen nicht hochkant"; fehler=1; }

bloecke=LK1,LK2,LK3,GK1,GK2,GK3,GK4,GK5,GK6,GK7,GK8,GK9,GK10,GK11
pruefe "print-lists" 0 "$blockplan" print-lists "$ordner/DEMO.MDB" --cohort 2024 --blocks $bloecke --pdf "$ordner/listen.pdf"
pdftotext -layout "$ordner/listen.pdf" "$ordner/listen.txt"
enthaelt "print-lists" "$ordner/listen.txt" "Block-Kurs-Listen für den Kollegiatenjahrgang 2024"
enthaelt "print-lists" "$ordner/listen.txt" "|Blockbezeichnung"
[ "$(format "$ordner/listen.pdf")" = "595x842" ] || { echo "FEHLER: Listen nicht hochkant"; fehler=1; }
pruefe "print-lists 17 hoch" 2 "$blockplan" print-lists "$ordner/DEMO.MDB" --cohort 2024 --blocks $bloecke,LK1,LK2,LK3 \
    --pdf "$ordner/x.pdf"
enthaelt "print-lists 17 hoch" "$ordner/fehler" "Zuviele Blöcke (>16) ausgewählt!"
pruefe "print-lists 17 quer" 0 "$blockplan" print-lists "$ordner/DEMO.MDB" --cohort 2023 --blocks $bloecke,LK1,LK2,LK3 \
    --landscape --pdf "$ordner/quer.pdf"
[ "$(format "$ordner/quer.pdf")" = "842x595" ] || { echo "FEHLER: Listen nicht quer"; fehler=1; }
pruefe "print-lists Jahrgang" 2 "$blockplan" print-lists "$ordner/DEMO.MDB" --cohort 2019 --blocks LK1 --pdf "$ordner/x.pdf"
enthaelt "print-lists Jahrgang" "$ordner/fehler" "(möglich: 2024, 2023)"
pruefe "print-lists Block" 2 "$blockplan" print-lists "$ordner/DEMO.MDB" --cohort 2024 --blocks LK9 --pdf "$ordner/x.pdf"
enthaelt "print-lists Block" "$ordner/fehler" "Keinen Block LK9"
[ -e "$ordner/x.pdf" ] && { echo "FEHLER: abgelehnter Druck hat eine Datei geschrieben"; fehler=1; }

exit $fehler
