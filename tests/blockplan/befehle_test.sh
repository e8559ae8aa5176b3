#!/usr/bin/env bash
# End-to-end checks of the command-line program: each command on a small demo school, its
# answers (text and JSON) and exit codes: 0 done, 1 the operation said no, 2 bad input.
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
enthaelt "check" "$ordner/ausgabe" "Ergebnis: 0 Kollisionen beim Laden aufgelöst, 0 Belegungen ohne Kurs"

# Categories as separate words or as a comma list, like the other list options.
for nur in "schienen lehrer" "schienen,lehrer"; do
    # shellcheck disable=SC2086
    pruefe "list nur $nur" 0 "$blockplan" list "$ordner/A.MDB" --only $nur
    enthaelt "list nur $nur" "$ordner/ausgabe" "Wochenstundenzahl: "
    enthaelt "list nur $nur" "$ordner/ausgabe" "Lehrer"
    fehltIn "list nur $nur" "$ordner/ausgabe" "Kollegiaten"
done

pruefe "save" 0 "$blockplan" save "$ordner/A.MDB" "$ordner/GESPEICHERT.MDB"
enthaelt "save" "$ordner/ausgabe" "Alle Daten übertragen"
"$blockplan" list "$ordner/GESPEICHERT.MDB" > "$ordner/g.txt"
cmp -s "$ordner/a.txt" "$ordner/g.txt" || { echo "FEHLER: gespeicherte Datei listet anders"; diff "$ordner/a.txt" "$ordner/g.txt" | head; fehler=1; }

# One rule for every command that writes a file: an existing target other than the open file
# needs --force, and is refused before any work is done.
cp "$ordner/B.MDB" "$ordner/VORHANDEN.MDB"
for befehl in "demo" "save $ordner/A.MDB" "redistribute $ordner/A.MDB --save" "place $ordner/A.MDB 2d1 GK11 --save" \
              "auto $ordner/A.MDB --courses 2d1 --rails GK11 --take 1 --save"; do
    # shellcheck disable=SC2086
    set -- $befehl
    pruefe "ohne --force: $1" 2 "$blockplan" "$@" "$ordner/VORHANDEN.MDB"
    enthaelt "ohne --force: $1" "$ordner/fehler" "gibt es schon (--force ersetzt sie)"
    cmp -s "$ordner/B.MDB" "$ordner/VORHANDEN.MDB" || { echo "FEHLER ohne --force: $1 hat die Datei verändert"; fehler=1; }
done
pruefe "save --force" 0 "$blockplan" save "$ordner/A.MDB" "$ordner/VORHANDEN.MDB" --force
"$blockplan" list "$ordner/VORHANDEN.MDB" > "$ordner/v.txt"
cmp -s "$ordner/a.txt" "$ordner/v.txt" || { echo "FEHLER: save --force hat nicht ersetzt"; fehler=1; }
cp "$ordner/A.MDB" "$ordner/OFFEN.MDB"
pruefe "die offene Datei ohne --force" 0 "$blockplan" redistribute "$ordner/OFFEN.MDB" --save "$ordner/OFFEN.MDB"
keineReste "save" "$ordner"

# Planning operations.
pruefe "redistribute" 0 "$blockplan" redistribute "$ordner/A.MDB" --json --save "$ordner/R.MDB"
enthaelt "redistribute" "$ordner/ausgabe" '"ok": true'
enthaelt "redistribute" "$ordner/ausgabe" '"collisions": 0'
enthaelt "redistribute" "$ordner/ausgabe" '"mode": "all"'
enthaelt "redistribute" "$ordner/ausgabe" '"value_before": '
enthaelt "redistribute" "$ordner/ausgabe" "\"saved\": \"$ordner/R.MDB\""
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
enthaelt "place" "$ordner/ausgabe" "\"course\": \"$erster\""
enthaelt "place" "$ordner/ausgabe" '"rails": ['
enthaelt "place" "$ordner/ausgabe" "\"saved\": \"$ordner/P.MDB\""
pruefe "place schon da" 1 "$blockplan" place "$ordner/P.MDB" "$erster" GK11
# A course with all its hours placed goes into a second rail only when that is asked for.
pruefe "place ganz gesetzt" 1 "$blockplan" place "$ordner/A.MDB" 2d1 GK11
enthaelt "place ganz gesetzt" "$ordner/fehler" "Der Kurs 2d1 liegt schon mit allen Stunden in GK1. --from GK1 verschiebt ihn"
pruefe "place --also" 0 "$blockplan" place "$ordner/A.MDB" 2d1 GK11 --also --mode move --json
tr -d ' \n' < "$ordner/ausgabe" > "$ordner/kompakt"
enthaelt "place --also" "$ordner/kompakt" '"rails":["GK1","GK11"]'
pruefe "place --from" 0 "$blockplan" place "$ordner/A.MDB" 2d1 GK11 --from GK1 --mode move --json
tr -d ' \n' < "$ordner/ausgabe" > "$ordner/kompakt"
enthaelt "place --from" "$ordner/kompakt" '"rails":["GK11"]'
pruefe "place --from falsch" 2 "$blockplan" place "$ordner/A.MDB" 2d1 GK11 --from GK2
pruefe "place kein kurs" 2 "$blockplan" place "$ordner/A.MDB" NIX GK1
enthaelt "place kein kurs" "$ordner/fehler" "Kein Kurs mit dem Namen NIX"
# Scripts that ask for JSON get errors as JSON on the standard output.
pruefe "place kein kurs json" 2 "$blockplan" place "$ordner/A.MDB" NIX GK1 --json
enthaelt "place kein kurs json" "$ordner/ausgabe" '"code": 2'
enthaelt "place kein kurs json" "$ordner/ausgabe" '"error": "Kein Kurs mit dem Namen NIX im geplanten Schuljahr."'
pruefe "place keine schiene" 2 "$blockplan" place "$ordner/A.MDB" "$erster" GK99

# Refusals.
pruefe "fehlt" 2 "$blockplan" info "$ordner/FEHLT.MDB"
enthaelt "fehlt" "$ordner/fehler" "Datei nicht gefunden"
pruefe "ordner statt datei" 2 "$blockplan" info "$ordner"
enthaelt "ordner statt datei" "$ordner/fehler" "$ordner ist ein Ordner, keine Datei."
echo "kein Datenbankinhalt" > "$ordner/TEXT.MDB"
pruefe "fremd" 2 "$blockplan" check "$ordner/TEXT.MDB"
enthaelt "fremd" "$ordner/fehler" "keine Block-Datenbank"
# A damaged file is a failure of the engine, named in German with the engine's own text.
head -c 100000 "$ordner/A.MDB" > "$ordner/KAPUTT.MDB"
pruefe "beschädigt" 3 "$blockplan" info "$ordner/KAPUTT.MDB"
enthaelt "beschädigt" "$ordner/fehler" "Die Datei ist beschädigt (database disk image is malformed)"
pruefe "demo vorhanden" 2 "$blockplan" demo "$ordner/A.MDB"
enthaelt "demo vorhanden" "$ordner/fehler" "gibt es schon"
mkdir "$ordner/VERZEICHNIS.MDB"
pruefe "ziel unbrauchbar" 2 "$blockplan" save "$ordner/A.MDB" "$ordner/VERZEICHNIS.MDB" --force
enthaelt "ziel unbrauchbar" "$ordner/fehler" "VERZEICHNIS.MDB: Das Ziel ist ein Ordner, keine Datei."
pruefe "ziel ordner fehlt" 2 "$blockplan" save "$ordner/A.MDB" "$ordner/nicht/da/X.MDB"
enthaelt "ziel ordner fehlt" "$ordner/fehler" "$ordner/nicht/da: Diesen Ordner gibt es nicht."
fehltIn "ziel ordner fehlt" "$ordner/ausgabe" "Alle Daten übertragen"
pruefe "unbekannter befehl" 2 "$blockplan" zaubern
pruefe "falsche kategorie" 2 "$blockplan" list "$ordner/A.MDB" --only zauber
enthaelt "falsche kategorie" "$ordner/fehler" "--only: zauber gibt es nicht (möglich: "

# One language: CLI11's own texts in German, numbers without hundreds of digits.
pruefe "hilfe" 0 "$blockplan" --help
enthaelt "hilfe" "$ordner/ausgabe" "Aufruf:"
enthaelt "hilfe" "$ordner/ausgabe" "Befehle:"
pruefe "hilfe befehl" 0 "$blockplan" place --help
enthaelt "hilfe befehl" "$ordner/ausgabe" "Argumente:"
enthaelt "hilfe befehl" "$ordner/ausgabe" "Optionen:"
for englisch in Usage Options Positionals Subcommands REQUIRED; do
    fehltIn "hilfe befehl" "$ordner/ausgabe" "$englisch"
done
pruefe "fehlendes argument" 2 "$blockplan" redistribute
pruefe "zu viele kollegiaten" 2 "$blockplan" demo "$ordner/Z.MDB" --students 301
enthaelt "zu viele kollegiaten" "$ordner/fehler" "--students: 301 ist keine ganze Zahl von 10 bis 300."
pruefe "frist negativ" 2 "$blockplan" auto "$ordner/A.MDB" --courses a --rails b --timeout -1
enthaelt "frist negativ" "$ordner/fehler" "--timeout: -1 ist keine Zahl über 0."
pruefe "unerwartet" 2 "$blockplan" info "$ordner/A.MDB" zu-viel
enthaelt "unerwartet" "$ordner/fehler" "Unerwartete Angabe: zu-viel."
pruefe "schalter mit wert" 2 "$blockplan" demo "$ordner/Z.MDB" --force=ja
for englisch in "Run with" "is required" "not in range" "not expected" "Could not convert" "1797693"; do
    for befehl in "redistribute" "demo $ordner/Z.MDB --students 301" "auto $ordner/A.MDB --courses a --rails b --timeout -1" \
                  "info $ordner/A.MDB zu-viel" "demo $ordner/Z.MDB --seed -1"; do
        # shellcheck disable=SC2086
        "$blockplan" $befehl 2> "$ordner/englisch" > /dev/null
        fehltIn "deutsch: $befehl" "$ordner/englisch" "$englisch"
    done
done

# The largest demo school still has courses of realistic size.
pruefe "demo gross" 0 "$blockplan" demo "$ordner/GROSS.MDB" --students 300
groesster=$("$blockplan" info "$ordner/GROSS.MDB" | grep -oE '\([0-9]+\)' | tr -d '()' | sort -n | tail -n 1)
[ "$groesster" -le 30 ] || { echo "FEHLER: größter Kurs der Demo-Schule hat $groesster Kollegiaten"; fehler=1; }

exit $fehler
