/*
 * Takes over a data file the planner chose, and reads and checks TCLASSK and the data file at
 * start-up. Each path passes zeichensatz::dateiPfad before the filesystem sees it. TCLASSK is
 * found by appending its name to the folder text.
 */
#include "tamrel/start/datendatei.h"

#include <filesystem>
#include <fstream>

#include "blockdb/zeichensatz.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTclasskName = "TCLASSK";
// The runtime's path/file access error: the file is there but cannot be opened.
constexpr int kZugriffsFehler = 75;

// A size that cannot be read counts like length 0, so a file whose size is unknown is also
// reported as empty.
bool hatLaenge(const fs::path& datei) {
    std::error_code fehler;
    const auto laenge = fs::file_size(datei, fehler);
    return !fehler && laenge > 0;
}

}  // namespace

std::string UngueltigerDatenpfadText() { return "ungültiger Datenpfadname!"; }

std::string LeereDatendateiText() { return "Datendatei ist leer!"; }

DatendateiWahl UebernimmDatendatei(CTamrelZustand& zustand, const std::string& gewaehlt,
                                   const std::string& tclasskOrdner) {
    const PfadTeile teile = TrennePfad(pfadInGross(ohneLeerzeichen(gewaehlt)));
    if (teile.ordner.empty() || teile.datei.empty()) {
        return DatendateiWahl::Ungueltig;
    }
    if (!hatLaenge(zeichensatz::dateiPfad(ohneLeerzeichen(gewaehlt)))) {
        return DatendateiWahl::Leer;
    }
    // The path as chosen: a drive root keeps its backslash here ("C:\BB.MDB"), while the folder
    // kept in memory is the drive name alone.
    if (!SchreibeTclassk(tclasskOrdner, pfadInGross(ohneLeerzeichen(gewaehlt)))) {
        return DatendateiWahl::TclasskSchreibgeschuetzt;
    }
    zustand.datenOrdner = teile.ordner;
    zustand.datenDatei = teile.datei;
    return DatendateiWahl::Gesetzt;
}

bool TclasskVorhanden(const std::string& ordner) {
    std::error_code fehler;
    return fs::is_regular_file(zeichensatz::dateiPfad(ordner + kTclasskName), fehler);
}

std::optional<std::string> LiesTclasskMitWiederholung(const std::string& ordner, CTamrelDialoge& dialoge) {
    const std::string pfad = ordner + kTclasskName;
    // Retries until the file opens. The loop ends with nothing when DateiFehlerMeldung answers
    // nonzero or when TCLASSK no longer exists.
    for (;;) {
        if (std::ifstream(zeichensatz::dateiPfad(pfad), std::ios::binary).is_open()) {
            return LiesTclassk(ordner);
        }
        if (!TclasskVorhanden(ordner) || DateiFehlerMeldung(dialoge, kZugriffsFehler, pfad) != 0) {
            return std::nullopt;
        }
    }
}

DatendateiZustand PruefeDatendatei(const CTamrelZustand& zustand) {
    if (!DatenPfadOK(zustand)) {
        return DatendateiZustand::OrdnerFehlt;
    }
    std::error_code fehler;
    const fs::path datei = zeichensatz::dateiPfad(zustand.datenPfad());
    if (!fs::is_regular_file(datei, fehler)) {
        return DatendateiZustand::DateiFehlt;
    }
    // A regular file whose size is 0, or whose size cannot be read, counts as DateiLeer.
    return hatLaenge(datei) ? DatendateiZustand::Vorhanden : DatendateiZustand::DateiLeer;
}
