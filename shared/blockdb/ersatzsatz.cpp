/*
 * Replaces several targets together. neu makes and fills one ErsatzDatei per target. uebernehmen
 * flushes all of them, keeps each existing target under a .alt name and renames the new files into
 * place one by one. On a failure it moves the kept files back and removes new targets that had
 * none before. The kept files are removed in every outcome, and each distinct folder goes to
 * sichereOrdner once at the end.
 */
#include "ersatzsatz.h"

#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "dateifehler.h"
#include "ordnersicherung.h"
#include "systemfehler.h"

namespace fs = std::filesystem;

namespace blockdb {

namespace {

// The old content of one target while the set is replaced; none when there was no target.
std::optional<fs::path> sichereAltenStand(const ErsatzDatei& datei) {
    // The target may have changed since it was checked.
    ErsatzDatei::zielFuer(datei.ziel());
    std::error_code fehler;
    if (!fs::exists(datei.endZiel(), fehler)) {
        return std::nullopt;
    }
    // The kept copy takes the temporary name with its last extension swapped:
    // "daten.db.1a2b3c4d05.tmp" becomes "daten.db.1a2b3c4d05.alt". A hard link needs no copy;
    // where it fails, the content is copied.
    fs::path alt = datei.pfad();
    alt.replace_extension(".alt");
    fs::create_hard_link(datei.endZiel(), alt, fehler);
    if (fehler) {
        fehler.clear();
        fs::copy_file(datei.endZiel(), alt, fs::copy_options::overwrite_existing, fehler);
    }
    if (fehler) {
        throw DateiFehler(DateiFehler::Art::System, datei.ziel(), systemFehlerText(fehler), fehler);
    }
    return alt;
}

void entferne(const std::vector<std::optional<fs::path>>& sicherungen) {
    std::error_code egal;
    for (const auto& alt : sicherungen) {
        if (alt) {
            fs::remove(*alt, egal);
        }
    }
}

}  // namespace

void ErsatzSatz::neu(const fs::path& ziel, std::string_view inhalt) {
    // If schreibe throws, the unique_ptr destroys the ErsatzDatei, which removes its temporary
    // file, and the member never joins m_dateien.
    auto datei = std::make_unique<ErsatzDatei>(ziel);
    datei->schreibe(inhalt);
    m_dateien.push_back(std::move(datei));
}

void ErsatzSatz::uebernehmen() {
    // Every file is flushed before any target changes, so a flush failure leaves all targets
    // untouched.
    for (const auto& datei : m_dateien) {
        datei->bereiteVor();
    }
    std::vector<std::optional<fs::path>> sicherungen;
    try {
        for (const auto& datei : m_dateien) {
            sicherungen.push_back(sichereAltenStand(*datei));
        }
    } catch (const DateiFehler&) {
        // Only the kept files made so far are removed; no target has changed yet.
        entferne(sicherungen);
        throw;
    }

    std::size_t ersetzt = 0;
    std::optional<DateiFehler> problem;
    // ersetzt counts the targets already replaced and is the bound of the rollback below.
    for (; ersetzt < m_dateien.size(); ++ersetzt) {
        ErsatzDatei& datei = *m_dateien[ersetzt];
        try {
            // The target may have changed since it was checked.
            datei.m_ziel = ErsatzDatei::zielFuer(datei.m_angegeben);
        } catch (const DateiFehler& fehler) {
            problem = fehler;
            break;
        }
        std::error_code fehler;
        fs::rename(datei.m_neu, datei.m_ziel, fehler);
        if (fehler) {
            problem = DateiFehler(DateiFehler::Art::System, datei.m_angegeben, systemFehlerText(fehler), fehler);
            break;
        }
        datei.m_uebernommen = true;
    }
    if (problem) {
        std::error_code egal;
        // With three files and a failure at the third, the first two get their kept files renamed
        // back, or are removed when they had no target before.
        for (std::size_t i = 0; i < ersetzt; ++i) {
            const ErsatzDatei& datei = *m_dateien[i];
            if (sicherungen[i]) {
                fs::rename(*sicherungen[i], datei.m_ziel, egal);
            } else {
                fs::remove(datei.m_ziel, egal);
            }
        }
        entferne(sicherungen);
        throw *problem;
    }
    entferne(sicherungen);
    // The set holds each folder once, so three targets in one folder cause a single sichereOrdner
    // call.
    std::set<fs::path> ordner;
    for (const auto& datei : m_dateien) {
        ordner.insert(ordnerVon(datei->m_ziel));
    }
    for (const fs::path& eintrag : ordner) {
        sichereOrdner(eintrag);
    }
}

}  // namespace blockdb
