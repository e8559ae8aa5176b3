/*
 * Moves the students selected in the Schüler list into a parallel course that the planner picks,
 * one source course at a time. fuehreAus collects the distinct courses of the selected rows in
 * list order. weiseZu offers each course's parallels that are still unplaced, writes the choice
 * for every selected row of that course and clears those rows' selection. An empty offer or a
 * cancelled choice stops the remaining courses, and the lists are refreshed at the end in every
 * case.
 */
#include "tamrel/setzen/kurszuweisen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tamrel/glkub.h"
#include "tamrel/setzen/setzendialoge.h"
#include "tamrel/setzen/setzenkurse.h"
#include "tamrel/setzen/setzentitel.h"

using Symbol = CSetzenDialoge::Symbol;

void CKursZuweisen::fuehreAus() {
    std::vector<std::string> kurse;
    for (const SchuelerEintrag& eintrag : m_brett.schueler()) {
        // Each course is listed once, however many selected students take it, so the planner is
        // asked once per course.
        if (eintrag.ausgewaehlt && std::find(kurse.begin(), kurse.end(), eintrag.kursId) == kurse.end()) {
            kurse.push_back(eintrag.kursId);
        }
    }
    if (kurse.empty()) {
        m_brett.dialoge().meldung(Symbol::Warnung, kSetzenTitelVerschrieben,
                                  "Kein Kollegiat in der Liste Schüler ausgewählt!");
        return;
    }
    try {
        for (const std::string& kursId : kurse) {
            // Stops at the first course that has no offer or whose choice was cancelled.
            if (!weiseZu(kursId)) {
                break;
            }
        }
    } catch (const blockdb::DbFehler& fehler) {
        m_brett.zeigeFehler(fehler);
    }
    m_brett.aktualisiereListen();
}

bool CKursZuweisen::weiseZu(const std::string& kursId) {
    const SetzenKurs* kurs = m_brett.datenbank().kurs(kursId);
    const std::string name = kurs != nullptr ? kurs->bez : std::string();
    std::vector<std::string> angebot;
    for (const SetzenKurs& parallel : m_brett.alternativKurse(kursId)) {
        // Offer entries read as the name, a blank and the id, and only parallels still listed as
        // unplaced are offered.
        if (m_brett.istNichtVerteilt(parallel.id)) {
            angebot.push_back(parallel.bez + " " + parallel.id);
        }
    }
    if (angebot.empty()) {
        // Said, so that the planner does not wait for a window that does not come.
        if (kurs != nullptr) {
            m_brett.dialoge().meldung(Symbol::Information, kTamrelTitel,
                                      "Für den Kurs " + name +
                                          " gibt es keinen Parallelkurs unter den nicht verteilten Kursen!");
        }
        return false;
    }
    const std::string ziel = m_brett.dialoge().waehleParallelkurs(name, kursId, angebot);
    if (ziel.empty()) {
        return false;
    }
    // Walks by index because setzeSchuelerAuswahl takes the row number; each written row is
    // deselected.
    for (std::size_t zeile = 0; zeile < m_brett.schueler().size(); ++zeile) {
        const SchuelerEintrag& eintrag = m_brett.schueler()[zeile];
        if (eintrag.ausgewaehlt && eintrag.kursId == kursId) {
            m_brett.datenbank().setzeKurs(eintrag.bgId, eintrag.platz, ziel);
            m_brett.setzeSchuelerAuswahl(static_cast<int>(zeile), false);
        }
    }
    return true;
}
