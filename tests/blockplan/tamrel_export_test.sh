#!/usr/bin/env bash
# blockplan export end to end: a demo school exported into a folder and beside the container
# that MERAT.INI names; the refusals of bad input with exit code 2.
set -uo pipefail
blockplan=$1
source "$(dirname "$0")/hilfen.sh"
# The four files exist, begin with their header line and end with CR LF.
pruefeDateien() {  # name, folder
    local datei kopf
    for datei in KO:06_KO_68 GK:06_GK_30 BL:06_BL_05 CK:06_CK_07; do
        kopf=${datei#*:}
        datei="$2/MERAT.${datei%%:*}"
        if [ ! -f "$datei" ]; then
            echo "FEHLER $1: $datei fehlt"; fehler=1; continue
        fi
        if [ "$(head -c 10 "$datei" | od -An -c | tr -d ' \n')" != "${kopf}\\r\\n" ]; then
            echo "FEHLER $1: $datei beginnt nicht mit $kopf und CR LF"; head -c 20 "$datei" | od -c; fehler=1
        fi
        if [ "$(tail -c 2 "$datei" | od -An -c | tr -d ' \n')" != '\r\n' ]; then
            echo "FEHLER $1: $datei endet nicht mit CR LF"; fehler=1
        fi
    done
    if ls "$2" | grep -q '\.tmp$'; then echo "FEHLER $1: temporäre Datei übrig"; fehler=1; fi
}

pruefe "demo" 0 "$blockplan" demo "$ordner/X.MDB" --students 12
mkdir "$ordner/aus"
pruefe "export --to" 0 "$blockplan" export "$ordner/X.MDB" --cohort 2024 --to "$ordner/aus"
enthaelt "export --to" "$ordner/ausgabe" "MERAT.KO: 12 Kollegiaten"
pruefeDateien "export --to" "$ordner/aus"
pruefe "export zweiter jahrgang" 0 "$blockplan" export "$ordner/X.MDB" --cohort 2023 --to "$ordner/aus"
pruefeDateien "export zweiter jahrgang" "$ordner/aus"

# Without --to the files go beside the container that MERAT.INI names.
mkdir "$ordner/sekura"
printf '[Pfad]\r\nDaten = %s/sekura/MR.DBC\r\n' "$ordner" > "$ordner/MERAT.INI"
pruefe "export merat.ini" 0 "$blockplan" export "$ordner/X.MDB" --cohort 2024 --merat-ini "$ordner/MERAT.INI"
pruefeDateien "export merat.ini" "$ordner/sekura"
cmp -s "$ordner/aus/MERAT.BL" "$ordner/sekura/MERAT.BL" || { echo "FEHLER: MERAT.BL hängt vom Ziel ab"; fehler=1; }

# Refusals.
pruefe "keine kollegiaten" 2 "$blockplan" export "$ordner/X.MDB" --cohort 2022 --to "$ordner/aus"
enthaelt "keine kollegiaten" "$ordner/fehler" "keine Kollegiaten (möglich: 2024, 2023)"
pruefe "kein ziel" 2 "$blockplan" export "$ordner/X.MDB" --cohort 2024 --merat-ini "$ordner/FEHLT.INI"
enthaelt "kein ziel" "$ordner/fehler" "Kein Zielordner"
printf '[Pfad]\r\nDaten = %s/sekura/ANDERS.DBC\r\n' "$ordner" > "$ordner/ANDERS.INI"
pruefe "kein MR.DBC" 2 "$blockplan" export "$ordner/X.MDB" --cohort 2024 --merat-ini "$ordner/ANDERS.INI"
enthaelt "kein MR.DBC" "$ordner/fehler" "keine Datei MR.DBC"
# A --to folder that is not there yet is made.
pruefe "ziel neu" 0 "$blockplan" export "$ordner/X.MDB" --cohort 2024 --to "$ordner/nicht/da"
enthaelt "ziel neu" "$ordner/ausgabe" "Zielordner angelegt: $ordner/nicht/da"
pruefeDateien "ziel neu" "$ordner/nicht/da"
touch "$ordner/DATEI"
pruefe "ziel ist datei" 2 "$blockplan" export "$ordner/X.MDB" --cohort 2024 --to "$ordner/DATEI"
enthaelt "ziel ist datei" "$ordner/fehler" "Der Zielordner $ordner/DATEI/ kann nicht angelegt werden"
pruefe "datei fehlt" 2 "$blockplan" export "$ordner/FEHLT.MDB" --cohort 2024 --to "$ordner/aus"
enthaelt "datei fehlt" "$ordner/fehler" "Datei nicht gefunden"
echo "kein Datenbankinhalt" > "$ordner/TEXT.MDB"
pruefe "keine block-datenbank" 2 "$blockplan" export "$ordner/TEXT.MDB" --cohort 2024 --to "$ordner/aus"
enthaelt "keine block-datenbank" "$ordner/fehler" "Keine Blockbildungsdatei!"
pruefe "ohne kursphase" 2 "$blockplan" export "$ordner/X.MDB" --to "$ordner/aus"

exit $fehler
