#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "befehlsfehler.h"
#include "konsolenansicht.h"
#include "plndaten/oberflaeche.h"
#include "plndaten/pln_daten.h"
#include "tools/global.h"

// Engine errors go to the console instead of a message box; while a save runs they are kept
// for the one message that reports its outcome.
class KonsolenHinweis : public CHinweisBox {
public:
    void zeige(std::string_view text) override;
    // Starting to collect forgets what was collected before.
    void sammle(bool sammeln) {
        if (sammeln) {
            m_gesammelt.clear();
        }
        m_sammeln = sammeln;
    }
    const std::vector<std::string>& gesammelt() const { return m_gesammelt; }

private:
    bool m_sammeln = false;
    std::vector<std::string> m_gesammelt;
};

// One planning data object without a screen, as the planning program holds it. Paths are the
// system's own (every letter it allows); messages name them as the user typed them.
class Sitzung {
public:
    Sitzung();
    ~Sitzung();

    CPLN_Daten& daten() { return *m_daten; }
    KonsolenAnsicht& ansicht() { return m_ansicht; }
    // Opens a Block database as the planning program does. Refuses a missing file, a folder
    // and a file that is no Block database (Eingabefehler); a file the system or the engine
    // cannot read (no right, locked, damaged) gives Systemfehler.
    void oeffne(const std::filesystem::path& datei);
    // The file opened last (empty before).
    const std::filesystem::path& datei() const { return m_datei; }
    // Saves as the planning program does; the target changes in one step or not at all. An
    // existing target other than the open file is replaced only with `ueberschreiben`
    // (--force). Failures: Eingabefehler for a target that is no file, lies in no folder or
    // exists; Systemfehler when the file system or the engine failed. On success the writer's
    // report is in the message list (druckeMeldungen).
    void speichere(const std::filesystem::path& ziel, bool ueberschreiben);
    // The checks of speichere() that need no writing, for a command to make before long work;
    // an empty target (nothing to save) passes.
    void pruefeZiel(const std::filesystem::path& ziel, bool ueberschreiben) const;
    // The folder of the data path file (beside the program, else the user's folder).
    static std::filesystem::path tclasskOrdner();
    void druckeMeldungen();

private:
    CGlobal m_global;
    KonsolenHinweis m_hinweis;
    KonsolenAnsicht m_ansicht;
    std::unique_ptr<CPLN_Daten> m_daten;
    std::filesystem::path m_datei;
};

// Refuses (Eingabefehler) a target that cannot be written (a folder, a device, no folder) or
// that exists, unless the user asked to replace it (--force) or it is `offen`, the open file.
void pruefeZielFrei(const std::filesystem::path& ziel, bool ueberschreiben,
                    const std::filesystem::path& offen = {});

namespace blockdb {
class DateiFehler;
}
// The refusal a command ends with when a file could not be written: Eingabefehler for a
// target that is no file, lies in no folder or exists (without --force), Systemfehler when
// the file system failed.
Befehlsfehler alsBefehlsfehler(const blockdb::DateiFehler& fehler);

// Refuses (Eingabefehler) a file to read that is missing, a folder or no regular file.
void pruefeEingabeDatei(const std::filesystem::path& datei);

// The program's own file, to find the folder of the data path file.
void setzeProgrammPfad(const std::filesystem::path& programm);

// Windows-1252 text from a UTF-8 console argument (names and texts of the plan, not paths).
std::string kernText(const std::string& utf8);
