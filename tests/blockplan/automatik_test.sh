#!/usr/bin/env bash
# End-to-end checks of "blockplan auto": what it refuses, what it answers when nothing is
# taken over, and the saved file of a take-over.
set -uo pipefail
blockplan=$1
source "$(dirname "$0")/hilfen.sh"

pruefe "demo" 0 "$blockplan" demo "$ordner/A.MDB" --seed 5 --students 30
offen=$("$blockplan" info "$ordner/A.MDB" | sed -n 's/^Noch zu setzen: //p' | tr ' ' ',')
erster=${offen%%,*}
[ -n "$erster" ] || { echo "FEHLER: die Demo-Schule hat keine offenen Kurse"; fehler=1; }

# A course with all its hours placed stays where it is unless --also asks for it.
gesetzt=$("$blockplan" info "$ordner/A.MDB" | awk '$1 == "GK1" { sub(/\(.*/, "", $4); print $4 }')
pruefe "auto gesetzt" 2 "$blockplan" auto "$ordner/A.MDB" --courses "$gesetzt" --rails GK11
enthaelt "auto gesetzt" "$ordner/fehler" "Der Kurs $gesetzt hat schon alle Stunden gesetzt (Schiene GK1); --also"
pruefe "auto also" 0 "$blockplan" auto "$ordner/A.MDB" --courses "$gesetzt" --rails GK11 --also --json
enthaelt "auto also" "$ordner/ausgabe" '"finished": true'

# Without any proposal: exit code 1 and the reason.
pruefe "auto ohne vorschlag" 1 "$blockplan" auto "$ordner/A.MDB" --courses "$erster" --rails GK10 --json
enthaelt "auto ohne vorschlag" "$ordner/ausgabe" '"proposals": []'
enthaelt "auto ohne vorschlag" "$ordner/ausgabe" '"reason": "Keine gültige Verteilung gefunden."'
pruefe "auto ohne vorschlag text" 1 "$blockplan" auto "$ordner/A.MDB" --courses "$erster" --rails GK10
enthaelt "auto ohne vorschlag text" "$ordner/ausgabe" "Keine gültige Verteilung gefunden."

# Nothing taken over: the reason; a take-over: the saved file.
pruefe "auto rang fehlt" 1 "$blockplan" auto "$ordner/A.MDB" --courses "$offen" --rails GK10,GK11 --take 99 --json
enthaelt "auto rang fehlt" "$ordner/ausgabe" '"taken": false'
enthaelt "auto rang fehlt" "$ordner/ausgabe" '"reason": "Keinen Vorschlag 99 gibt es."'
pruefe "auto nur ansehen" 0 "$blockplan" auto "$ordner/A.MDB" --courses "$offen" --rails GK10,GK11 --json
enthaelt "auto nur ansehen" "$ordner/ausgabe" '"reason": "Keine Übernahme verlangt (--take)."'
pruefe "auto take" 0 "$blockplan" auto "$ordner/A.MDB" --courses "$offen" --rails GK10,GK11 --take 1 --save "$ordner/T.MDB" --json
enthaelt "auto take" "$ordner/ausgabe" '"taken": true'
enthaelt "auto take" "$ordner/ausgabe" "\"saved\": \"$ordner/T.MDB\""
pruefe "info nach take" 0 "$blockplan" info "$ordner/T.MDB"
if grep -q "^Noch zu setzen: " "$ordner/ausgabe"; then echo "FEHLER: nach der Übernahme sind noch Kurse offen"; fehler=1; fi

exit $fehler
