#!/usr/bin/env bash
# Nothing lost, nothing misleading, with real processes: saves through links and onto things
# that are no files, two saves of one target at once, a full disk, file names with any letters,
# the data path file and the settings file of a program started through PATH, and Ctrl+C
# during a long redistribution. (A writer killed in the middle is a test of the database
# engine, where a child process is killed at a known point.)
set -uo pipefail
blockplan=$1
source "$(dirname "$0")/hilfen.sh"

"$blockplan" demo "$ordner/A.MDB" --seed 5 --students 20 > /dev/null
"$blockplan" demo "$ordner/B.MDB" --seed 6 --students 20 > /dev/null
"$blockplan" list "$ordner/A.MDB" > "$ordner/a.txt"
"$blockplan" list "$ordner/B.MDB" > "$ordner/b.txt"
gleicheListe() {  # name, file, expected listing
    "$blockplan" list "$2" > "$ordner/liste.txt" 2>&1
    cmp -s "$ordner/liste.txt" "$3" || { echo "FEHLER $1: $2 ist nicht die erwartete Datei"; fehler=1; }
}

# A link is written through to the file it names, and stays a link.
mkdir "$ordner/echt"
cp "$ordner/B.MDB" "$ordner/echt/ZIEL.MDB"
ln -s echt/ZIEL.MDB "$ordner/VERWEIS.MDB"
pruefe "verweis" 0 "$blockplan" save "$ordner/A.MDB" "$ordner/VERWEIS.MDB" --force
[ -L "$ordner/VERWEIS.MDB" ] || { echo "FEHLER verweis: der Verweis wurde ersetzt"; fehler=1; }
gleicheListe "verweis" "$ordner/echt/ZIEL.MDB" "$ordner/a.txt"
keineReste "verweis" "$ordner/echt"

# Anything that is no regular file is refused and stays as it is.
mkfifo "$ordner/FIFO.MDB"
ln -s /dev/null "$ordner/GERAET.MDB"
mkdir "$ordner/ORDNER.MDB"
for ziel in FIFO.MDB:"eine Pipe (FIFO)" GERAET.MDB:"ein Gerät" ORDNER.MDB:"ein Ordner"; do
    pruefe "${ziel%%:*}" 2 "$blockplan" save "$ordner/A.MDB" "$ordner/${ziel%%:*}" --force
    enthaelt "${ziel%%:*}" "$ordner/fehler" "Das Ziel ist ${ziel#*:}"
done
[ -p "$ordner/FIFO.MDB" ] && [ -L "$ordner/GERAET.MDB" ] && [ -d "$ordner/ORDNER.MDB" ] ||
    { echo "FEHLER: ein Ziel, das keine Datei ist, wurde verändert"; fehler=1; }
[ -c /dev/null ] || { echo "FEHLER: /dev/null ist kein Gerät mehr"; fehler=1; }

# A replaced file keeps its permissions; a new one gets the usual ones.
cp "$ordner/B.MDB" "$ordner/RECHTE.MDB"
chmod 640 "$ordner/RECHTE.MDB"
pruefe "rechte" 0 "$blockplan" save "$ordner/A.MDB" "$ordner/RECHTE.MDB" --force
[ "$(stat -c %a "$ordner/RECHTE.MDB")" = 640 ] || { echo "FEHLER rechte: $(stat -c %a "$ordner/RECHTE.MDB") statt 640"; fehler=1; }
chmod 600 "$ordner/A.MDB"
(umask 022; "$blockplan" save "$ordner/A.MDB" "$ordner/NEU.MDB" > /dev/null)
[ "$(stat -c %a "$ordner/NEU.MDB")" = 644 ] || { echo "FEHLER rechte neu: $(stat -c %a "$ordner/NEU.MDB") statt 644"; fehler=1; }
chmod 644 "$ordner/A.MDB"

# Two saves of one target at once: the target always holds one complete file, and a process
# that reports success finds its own file there. Without --force only one of them may create it.
mkdir "$ordner/gleichzeitig"
for lauf in $(seq 1 12); do
    ziel="$ordner/gleichzeitig/T.MDB"
    rm -f "$ziel"
    "$blockplan" save "$ordner/A.MDB" "$ziel" > /dev/null 2>&1 & erster=$!
    "$blockplan" save "$ordner/B.MDB" "$ziel" > /dev/null 2>&1 & zweiter=$!
    wait $erster; rcA=$?
    wait $zweiter; rcB=$?
    if [ $((rcA == 0)) -eq $((rcB == 0)) ] || [ $((rcA + rcB)) -ne 2 ]; then
        echo "FEHLER gleichzeitig $lauf: Exit-Codes $rcA und $rcB statt einmal 0 und einmal 2"; fehler=1
    fi
    [ "$rcA" -eq 0 ] && gleicheListe "gleichzeitig $lauf" "$ziel" "$ordner/a.txt"
    [ "$rcB" -eq 0 ] && gleicheListe "gleichzeitig $lauf" "$ziel" "$ordner/b.txt"

    "$blockplan" save "$ordner/A.MDB" "$ziel" --force > /dev/null 2>&1 & erster=$!
    "$blockplan" save "$ordner/B.MDB" "$ziel" --force > /dev/null 2>&1 & zweiter=$!
    wait $erster; rcA=$?
    wait $zweiter; rcB=$?
    [ "$rcA" -eq 0 ] && [ "$rcB" -eq 0 ] || { echo "FEHLER gleichzeitig --force $lauf: $rcA $rcB"; fehler=1; }
    "$blockplan" list "$ziel" > "$ordner/liste.txt" 2>&1
    cmp -s "$ordner/liste.txt" "$ordner/a.txt" || cmp -s "$ordner/liste.txt" "$ordner/b.txt" ||
        { echo "FEHLER gleichzeitig --force $lauf: keine der beiden Dateien"; head -3 "$ordner/liste.txt"; fehler=1; }
done
# The same for a plan made in memory, without a target before: never an empty file.
for lauf in $(seq 1 6); do
    ziel="$ordner/gleichzeitig/DEMO.MDB"
    rm -f "$ziel"
    "$blockplan" demo "$ziel" --seed 1 --students 10 > /dev/null 2>&1 & erster=$!
    "$blockplan" demo "$ziel" --seed 2 --students 10 > /dev/null 2>&1 & zweiter=$!
    wait $erster; rcA=$?
    wait $zweiter; rcB=$?
    [ $((rcA + rcB)) -eq 2 ] || { echo "FEHLER demo gleichzeitig $lauf: $rcA $rcB"; fehler=1; }
    [ -s "$ziel" ] && "$blockplan" info "$ziel" > /dev/null ||
        { echo "FEHLER demo gleichzeitig $lauf: keine vollständige Datei"; fehler=1; }
done
keineReste "gleichzeitig" "$ordner/gleichzeitig"

# A full disk (here: the file size limit): the target stays, nothing is left behind, the failure
# is a failure of the file system (exit code 3), named with the user's path, and the writer's
# progress is not shown as if it had worked. The next save works.
cp "$ordner/B.MDB" "$ordner/VOLL.MDB"
for befehl in "save $ordner/A.MDB" "demo"; do
    # shellcheck disable=SC2086
    pruefe "voll: ${befehl%% *}" 3 bash -c 'trap "" XFSZ; ulimit -f 64; exec "$@"' _ "$blockplan" $befehl "$ordner/VOLL.MDB" --force
    enthaelt "voll: ${befehl%% *}" "$ordner/fehler" "Speichern nach $ordner/VOLL.MDB ist fehlgeschlagen"
    enthaelt "voll: ${befehl%% *}" "$ordner/fehler" "Die Datei blieb unverändert."
    fehltIn "voll: ${befehl%% *}" "$ordner/fehler" ".tmp"
    fehltIn "voll: ${befehl%% *}" "$ordner/ausgabe" "Alle Daten übertragen"
    gleicheListe "voll: ${befehl%% *}" "$ordner/VOLL.MDB" "$ordner/b.txt"
    keineReste "voll: ${befehl%% *}" "$ordner"
    cp "$ordner/fehler" "$ordner/fehler.${befehl%% *}"
done
# The system's and the engine's texts in German, the original after them.
enthaelt "voll: save" "$ordner/fehler.save" "Die Datei ist zu groß (File too large)"
enthaelt "voll: demo" "$ordner/fehler.demo" "Lese- oder Schreibfehler des Datenträgers (disk I/O error)"
pruefe "nach voll" 0 "$blockplan" save "$ordner/A.MDB" "$ordner/VOLL.MDB" --force
gleicheListe "nach voll" "$ordner/VOLL.MDB" "$ordner/a.txt"

# File names keep every letter: a name outside Windows-1252 does not become "??".
mkdir "$ordner/namen"
cp "$ordner/B.MDB" "$ordner/namen/??.MDB"
pruefe "chinesisch" 0 "$blockplan" demo "$ordner/namen/demo 中国.MDB" --students 10
enthaelt "chinesisch" "$ordner/ausgabe" "gespeichert: $ordner/namen/demo 中国.MDB"
[ -f "$ordner/namen/demo 中国.MDB" ] || { echo "FEHLER chinesisch: Datei fehlt"; ls "$ordner/namen"; fehler=1; }
gleicheListe "chinesisch" "$ordner/namen/??.MDB" "$ordner/b.txt"
pruefe "omega" 0 "$blockplan" save "$ordner/A.MDB" "$ordner/namen/Ωmega.MDB"
[ -f "$ordner/namen/Ωmega.MDB" ] && [ ! -e "$ordner/namen/?mega.MDB" ] || { echo "FEHLER omega"; ls "$ordner/namen"; fehler=1; }
pruefe "omega lesen" 0 "$blockplan" info "$ordner/namen/Ωmega.MDB"
mkdir -p "$ordner/namen/Ordner_ş"
pruefe "export ş" 0 "$blockplan" export "$ordner/A.MDB" --cohort 2024 --to "$ordner/namen/Ordner_ş"
[ -f "$ordner/namen/Ordner_ş/MERAT.KO" ] || { echo "FEHLER export ş"; ls "$ordner/namen"; fehler=1; }

# A program started by name through PATH keeps TCLASSK and its settings file in its own folder,
# and TCLASSK names the saved file by its full path (the preparation program starts elsewhere).
mkdir "$ordner/programm" "$ordner/arbeit"
cp "$blockplan" "$ordner/programm/blockplan"
printf '[PLN-Format]\r\nFK12=4711\r\n' > "$ordner/programm/blockplan.INI"
printf '[PLN-Format]\r\nFK12=815\r\n' > "$ordner/arbeit/anders.ini"
cp "$ordner/A.MDB" "$ordner/arbeit/A.MDB"
(cd "$ordner/arbeit" && PATH="$ordner/programm:$PATH" blockplan save A.MDB RELATIV.MDB > /dev/null)
[ ! -e "$ordner/arbeit/TCLASSK" ] || { echo "FEHLER: TCLASSK im aktuellen Ordner"; fehler=1; }
printf '%s' "$ordner/arbeit/RELATIV.MDB" | cmp -s - "$ordner/programm/TCLASSK" ||
    { echo "FEHLER: TCLASSK hält nicht den vollen Pfad"; cat "$ordner/programm/TCLASSK"; echo; fehler=1; }
(cd "$ordner/arbeit" && PATH="$ordner/programm:$PATH" blockplan list A.MDB --only inidaten) > "$ordner/ausgabe"
enthaelt "einstellungen neben dem programm" "$ordner/ausgabe" "4711"
(cd "$ordner/arbeit" && PATH="$ordner/programm:$PATH" blockplan list A.MDB --only inidaten --ini anders.ini) > "$ordner/ausgabe"
enthaelt "einstellungen mit --ini" "$ordner/ausgabe" "815"

# Ctrl+C ends a long redistribution, which then says so; on a terminal it shows its progress.
# The redistribution of this school with the reference form takes minutes; the interrupt comes
# once the progress line shows that it runs.
"$blockplan" demo "$ordner/LANG.MDB" --seed 1 --students 250 > /dev/null
script -qefc "sh -c 'echo \$\$ > \"$ordner/pid\"; exec \"$blockplan\" redistribute \"$ordner/LANG.MDB\" --engine reference'" \
    "$ordner/terminal" > /dev/null 2>&1 &
terminal=$!
for _ in $(seq 1 600); do
    grep -qF "Neu verteilen: Kollegiat " "$ordner/terminal" 2> /dev/null && break
    sleep 0.1
done
kill -INT "$(cat "$ordner/pid")"
wait $terminal
rc=$?
[ $rc -eq 1 ] || { echo "FEHLER strg+c: Exit-Code $rc statt 1"; cat "$ordner/terminal"; fehler=1; }
enthaelt "strg+c" "$ordner/terminal" "Neu verteilen abgebrochen (Strg+C); der Plan blieb unverändert."
enthaelt "strg+c" "$ordner/terminal" "Neu verteilen: Kollegiat "
fehltIn "strg+c" "$ordner/terminal" "keine kollisionsfreie Wahl"

exit $fehler
