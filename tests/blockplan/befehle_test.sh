#!/usr/bin/env bash
# End-to-end checks of the command-line program: each command on a small demo school, and the
# refusals of bad input with exit code 2.
set -uo pipefail
blockplan=$1
source "$(dirname "$0")/hilfen.sh"

pruefe "demo" 0 "$blockplan" demo "$ordner/A.MDB" --seed 5 --students 30
pruefe "demo gleich" 0 "$blockplan" demo "$ordner/B.MDB" --seed 5 --students 30
pruefe "demo anders" 0 "$blockplan" demo "$ordner/C.MDB" --seed 6 --students 30
"$blockplan" list "$ordner/A.MDB" > "$ordner/a.txt"
"$blockplan" list "$ordner/B.MDB" > "$ordner/b.txt"
"$blockplan" list "$ordner/C.MDB" > "$ordner/c.txt"
cmp -s "$ordner/a.txt" "$ordner/b.txt" || { echo "FEHLER: gleicher Startwert, andere Schule"; fehler=1; }
cmp -s "$ordner/a.txt" "$ordner/c.txt" && { echo "FEHLER: anderer Startwert, gleiche Schule"; fehler=1; }

pruefe "info" 0 "$blockplan" info "$ordner/A.MDB"
enthaelt "info" "$ordner/ausgabe" "Kollegiaten: 60 (K12 30, K13 30)"
enthaelt "info" "$ordner/ausgabe" "Schiene  Std.  Teiln.  Kurse"

pruefe "check" 0 "$blockplan" check "$ordner/A.MDB"
enthaelt "check" "$ordner/ausgabe" "Fehleranzeige"
enthaelt "check" "$ordner/ausgabe" "Ergebnis: 0 Kollisionen beim Laden aufgelöst"

pruefe "list nur" 0 "$blockplan" list "$ordner/A.MDB" --only schienen lehrer
enthaelt "list nur" "$ordner/ausgabe" "Wochenstundenzahl: "
if grep -qF "Kollegiaten" "$ordner/ausgabe"; then echo "FEHLER list nur: Kollegiaten gelistet"; fehler=1; fi

pruefe "save" 0 "$blockplan" save "$ordner/A.MDB" "$ordner/GESPEICHERT.MDB"
enthaelt "save" "$ordner/ausgabe" "Alle Daten übertragen"
"$blockplan" list "$ordner/GESPEICHERT.MDB" > "$ordner/g.txt"
cmp -s "$ordner/a.txt" "$ordner/g.txt" || { echo "FEHLER: gespeicherte Datei listet anders"; diff "$ordner/a.txt" "$ordner/g.txt" | head; fehler=1; }

# Planning operations.
pruefe "redistribute" 0 "$blockplan" redistribute "$ordner/A.MDB" --json
enthaelt "redistribute" "$ordner/ausgabe" '"ok": true'
enthaelt "redistribute" "$ordner/ausgabe" '"collisions": 0'
# The reference form and the fast engine answer alike.
"$blockplan" redistribute "$ordner/A.MDB" --json --engine reference > "$ordner/referenz.json"
"$blockplan" redistribute "$ordner/A.MDB" --json --engine fast > "$ordner/schnell.json"
cmp -s "$ordner/referenz.json" "$ordner/schnell.json" || { echo "FEHLER: --engine reference und fast weichen ab"; fehler=1; }
pruefe "redistribute move" 0 "$blockplan" redistribute "$ordner/A.MDB" --mode move --save "$ordner/V.MDB"
enthaelt "redistribute move" "$ordner/ausgabe" "Neu verteilt."
offen=$("$blockplan" info "$ordner/A.MDB" | sed -n 's/^Noch zu setzen: //p' | tr ' ' ',')
[ -n "$offen" ] || { echo "FEHLER: die Demo-Schule hat keine offenen Kurse"; fehler=1; }
pruefe "auto" 0 "$blockplan" auto "$ordner/A.MDB" --courses "$offen" --rails GK10,GK11 --json
enthaelt "auto" "$ordner/ausgabe" '"finished": true'
enthaelt "auto" "$ordner/ausgabe" '"rank": 1'
pruefe "auto take" 0 "$blockplan" auto "$ordner/A.MDB" --courses "$offen" --rails GK10,GK11 --take 1 --save "$ordner/AUTO.MDB"
enthaelt "auto take" "$ordner/ausgabe" "Auswahl übernommen."
pruefe "check nach auto" 0 "$blockplan" check "$ordner/AUTO.MDB"
enthaelt "check nach auto" "$ordner/ausgabe" "Ergebnis: 0 Kollisionen"
erster=${offen%%,*}
# The empty rail is free for every student: accepted even without swaps.
pruefe "place" 0 "$blockplan" place "$ordner/A.MDB" "$erster" GK11 --mode move --json --save "$ordner/P.MDB"
enthaelt "place" "$ordner/ausgabe" '"accepted": true'
pruefe "place schon da" 2 "$blockplan" place "$ordner/P.MDB" "$erster" GK11
pruefe "place kein kurs" 2 "$blockplan" place "$ordner/A.MDB" NIX GK1
enthaelt "place kein kurs" "$ordner/fehler" "Kein Kurs mit dem Namen NIX"
pruefe "place keine schiene" 2 "$blockplan" place "$ordner/A.MDB" "$erster" GK99

# Refusals.
pruefe "fehlt" 2 "$blockplan" info "$ordner/FEHLT.MDB"
enthaelt "fehlt" "$ordner/fehler" "Datei nicht gefunden"
echo "kein Datenbankinhalt" > "$ordner/TEXT.MDB"
pruefe "fremd" 2 "$blockplan" check "$ordner/TEXT.MDB"
enthaelt "fremd" "$ordner/fehler" "keine Block-Datenbank"
pruefe "demo vorhanden" 2 "$blockplan" demo "$ordner/A.MDB"
enthaelt "demo vorhanden" "$ordner/fehler" "gibt es schon"
mkdir "$ordner/VERZEICHNIS.MDB"
pruefe "ziel unbrauchbar" 2 "$blockplan" save "$ordner/A.MDB" "$ordner/VERZEICHNIS.MDB"
enthaelt "ziel unbrauchbar" "$ordner/fehler" "fehlgeschlagen"
pruefe "ziel ordner fehlt" 2 "$blockplan" save "$ordner/A.MDB" "$ordner/nicht/da/X.MDB"
pruefe "unbekannter befehl" 2 "$blockplan" zaubern
pruefe "falsche kategorie" 2 "$blockplan" list "$ordner/A.MDB" --only zauber

exit $fehler
