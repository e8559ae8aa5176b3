# Shared by the end-to-end scripts: a temporary folder removed at exit, and two checks that
# report a failure and remember it in $fehler (the script's exit code).
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
fehler=0

pruefe() {  # name, expected exit code, command...
    local name=$1 erwartet=$2
    shift 2
    "$@" > "$ordner/ausgabe" 2> "$ordner/fehler"
    local rc=$?
    if [ "$rc" -ne "$erwartet" ]; then
        echo "FEHLER $name: Exit-Code $rc statt $erwartet"; cat "$ordner/ausgabe" "$ordner/fehler"; fehler=1
    fi
}
enthaelt() {  # name, file, text
    if ! grep -qF -- "$3" "$2"; then
        echo "FEHLER $1: '$3' fehlt in"; cat "$2"; fehler=1
    fi
}
fehltIn() {  # name, file, text: the text must not be there
    if grep -qF -- "$3" "$2"; then
        echo "FEHLER $1: '$3' steht in"; cat "$2"; fehler=1
    fi
}
keineReste() {  # name, folder: no temporary file or journal left beside the targets
    local reste
    reste=$(find "$2" -maxdepth 1 \( -name '*.tmp' -o -name '*.alt' -o -name '*-journal' \) -print)
    if [ -n "$reste" ]; then
        echo "FEHLER $1: übrig: $reste"; fehler=1
    fi
}
