#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the course setting board shows and asks. The window implements it with message boxes,
// the input box, the parallel course window and the file dialog; tests answer it themselves.
// Texts are Windows-1252 like every text of the core.
class CSetzenDialoge {
public:
    enum class Symbol { Fehler, Warnung, Information };
    enum class Antwort { Ja, Nein, Abbrechen };

    virtual ~CSetzenDialoge() = default;

    virtual void meldung(Symbol symbol, std::string_view titel, std::string_view text) = 0;
    // Yes/No with the question icon; `neinVorgabe` makes No the default button.
    virtual bool frage(std::string_view titel, std::string_view text, bool neinVorgabe) = 0;
    // Yes/No/Cancel with the question icon (the close question of the board).
    virtual Antwort frageMitAbbruch(std::string_view titel, std::string_view text) = 0;
    // The input box; nothing when the planner cancelled it.
    virtual std::optional<std::string> eingabe(std::string_view titel, std::string_view text,
                                               std::string_view vorschlag) = 0;
    // The parallel course window "Kursauswahl" for the course `kursName` (`kursId`), offering
    // `eintraege` (KS_BEZ, a blank, KS_VFP_ID). Answers the chosen course id (the last six
    // characters of the entry), or "" when the planner cancelled.
    virtual std::string waehleParallelkurs(std::string_view kursName, std::string_view kursId,
                                           const std::vector<std::string>& eintraege) = 0;
    // The file dialog for another Block database ("Alle Datendateien (*.MDB)|*.MDB"), starting
    // in `startOrdner`. Answers the chosen path, "" when cancelled.
    virtual std::string waehleDatendatei(std::string_view startOrdner) = 0;
    // The message list window with the caption `titel` and the lines of `text` (CR LF each).
    virtual void meldungsListe(std::string_view titel, std::string_view text) = 0;
    // The status line of the main window; "" clears it.
    virtual void statusZeile(std::string_view text) = 0;
    // The hourglass while a long step runs.
    virtual void beschaeftigt(bool an) = 0;
};
