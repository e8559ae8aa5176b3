/*
 * Removes collisions within the selected rail columns. For each colliding course of a student it
 * tries the course's parallels that sit in a selected rail. schieneFreimachen plans moves of the
 * student's other courses out of that rail, and platzFreimachen finds either a swap partner or
 * free room in the parallel. Only when both succeed does schreibe write all of these moves. A
 * database error stops the remaining entries, but course sizes are still recomputed and the lists
 * refreshed afterwards.
 */
#include "tamrel/setzen/kollisionenbeseitigen.h"

#include "tamrel/setzen/beschaeftigt.h"
#include "tamrel/setzen/setzenkurse.h"

namespace {

// A parallel course takes a student without a swap only below these sizes.
constexpr int kGrenzeLk = 26;
// Course art "L" uses the lower limit and every other art the higher one. An L parallel with 25
// enrolments still takes a student; one with 26 does not.
constexpr int kGrenzeGk = 30;

}  // namespace

CKollisionenBeseitigen::CKollisionenBeseitigen(CSetzenKurse& brett, const TabellenAuswahl& auswahl)
    : m_brett(brett), m_auswahl(auswahl) {}

void CKollisionenBeseitigen::fuehreAus() {
    // An empty or out-of-range selection does nothing, so the column loops below can index the
    // rail table directly.
    if (m_auswahl.leer() || m_auswahl.spalteVon < 0 || m_auswahl.spalteBis >= m_brett.tabelle().spalten()) {
        return;
    }
    // Filled before any move is made; platzFreimachen uses it to skip swap partners who hold
    // another chosen course.
    for (const NichtVerteilterKurs& kurs : m_brett.nichtVerteilte()) {
        if (kurs.gewaehlt) {
            m_gewaehlt.insert(kurs.id);
        }
    }
    // Taken as a value once, so the moves written below do not change the list being walked.
    const std::vector<KollisionsEintrag> kollisionen = m_brett.kollisionen();
    {
        // The inner scope ends the hourglass before the sizes are recomputed. An exception in one
        // entry skips all later entries.
        CBeschaeftigt beschaeftigt(m_brett.dialoge(), "Kollisionen werden beseitigt!");
        try {
            for (const KollisionsEintrag& kollision : kollisionen) {
                beseitige(kollision);
            }
        } catch (const blockdb::DbFehler& fehler) {
            m_brett.zeigeFehler(fehler);
        }
    }
    try {
        // Runs even after an error, so the sizes include the moves that were already written.
        m_brett.kursStaerkenBerechnen();
    } catch (const blockdb::DbFehler& fehler) {
        m_brett.zeigeFehler(fehler);
    }
    m_brett.aktualisiereListen();
}

void CKollisionenBeseitigen::beseitige(const KollisionsEintrag& kollision) {
    // A student with n colliding courses needs n - 1 of them moved. For example, three colliding
    // courses stop after two successful moves.
    std::size_t verbleibend = kollision.kursIds.size() - 1;
    for (std::size_t i = 0; i < kollision.kursIds.size() && verbleibend > 0; ++i) {
        const std::string& kursId = kollision.kursIds[i];
        // Only parallels that sit in a selected rail count, and the first one whose steps all
        // succeed is taken.
        for (const SetzenKurs& parallel : m_brett.alternativKurse(kursId)) {
            const int schiene = schieneMit(parallel.id);
            if (schiene < 0) {
                continue;
            }
            // These moves are only planned here; nothing reaches the database until the parallel's
            // place is also settled.
            const std::optional<std::vector<Umbelegung>> frei = schieneFreimachen(kollision.koId, schiene, kursId);
            if (!frei) {
                continue;
            }
            const Platz platz = platzFreimachen(parallel, kursId, kollision.koId);
            if (!platz.nutzbar) {
                continue;
            }
            // Writes in this order: the other courses leave the rail, then the swap partner takes
            // the colliding course, and finally the student takes the parallel.
            for (const Umbelegung& umbelegung : *frei) {
                schreibe(umbelegung);
            }
            if (platz.tausch) {
                schreibe(*platz.tausch);
            }
            // neuerkurs: the slot of the student's current year takes the parallel course.
            schreibe({kollision.bgIds[i], m_brett.kollegiatenKurse(kollision.koId).platz, parallel.id});
            // After one successful parallel, the loop moves on to the next colliding course.
            --verbleibend;
            break;
        }
    }
}

int CKollisionenBeseitigen::schieneMit(const std::string& kursId) const {
    // Searches the selected columns from left to right.
    for (int spalte = m_auswahl.spalteVon; spalte <= m_auswahl.spalteBis; ++spalte) {
        if (m_brett.tabelle().enthaelt(spalte, kursId)) {
            return spalte;
        }
    }
    return -1;
}

bool CKollisionenBeseitigen::schieneHaeltEinen(int spalte, const std::set<std::string>& kurse) const {
    for (const SchienenKurs& kurs : m_brett.tabelle().schiene(spalte).inhalt.kurse) {
        if (kurse.count(kurs.id) > 0) {
            return true;
        }
    }
    return false;
}

std::optional<std::vector<CKollisionenBeseitigen::Umbelegung>> CKollisionenBeseitigen::schieneFreimachen(
    const std::string& koId, int schiene, const std::string& kursId) {
    // The slot index from kollegiatenKurse picks which course of each enrolment counts for this
    // student.
    const int platz = m_brett.kollegiatenKurse(koId).platz;
    const std::vector<SetzenBelegung> belegungen = m_brett.datenbank().belegungenVon(koId);
    // Kept up to date as moves are planned, so a later move cannot pick a rail that an earlier
    // planned move already fills.
    std::set<std::string> kurseDesSchuelers;
    for (const SetzenBelegung& belegung : belegungen) {
        if (!belegung.kurs[platz].empty()) {
            kurseDesSchuelers.insert(belegung.kurs[platz]);
        }
    }
    std::vector<Umbelegung> umbelegungen;
    for (const SetzenBelegung& belegung : belegungen) {
        const std::string& anderer = belegung.kurs[platz];
        // Only the student's other courses that sit in the target rail have to move.
        if (anderer.empty() || anderer == kursId || !m_brett.tabelle().enthaelt(schiene, anderer)) {
            continue;
        }
        // SucheFreieSch: the first other selected rail without a course of the student that
        // holds a parallel of this course.
        const std::vector<SetzenKurs> parallele = m_brett.alternativKurse(anderer);
        std::optional<std::string> ziel;
        for (int spalte = m_auswahl.spalteVon; spalte <= m_auswahl.spalteBis && !ziel; ++spalte) {
            if (spalte == schiene || schieneHaeltEinen(spalte, kurseDesSchuelers)) {
                continue;
            }
            for (const SetzenKurs& parallel : parallele) {
                if (m_brett.tabelle().enthaelt(spalte, parallel.id)) {
                    ziel = parallel.id;
                    break;
                }
            }
        }
        // If any one course cannot move, the whole rail is unusable and the moves planned so far
        // are dropped.
        if (!ziel) {
            return std::nullopt;
        }
        kurseDesSchuelers.erase(anderer);
        kurseDesSchuelers.insert(*ziel);
        umbelegungen.push_back({belegung.bgId, platz, *ziel});
    }
    return umbelegungen;
}

CKollisionenBeseitigen::Platz CKollisionenBeseitigen::platzFreimachen(const SetzenKurs& parallel,
                                                                      const std::string& kursId,
                                                                      const std::string& koId) {
    // Looks for another student whose current slot holds the parallel and who holds no chosen
    // course except the colliding one. That student would swap into the colliding course.
    for (const SetzenBelegung& belegung : m_brett.datenbank().belegungenMitKurs(parallel.id, -1)) {
        if (belegung.koId == koId) {
            continue;
        }
        const KollegiatenKurse kurse = m_brett.kollegiatenKurse(belegung.koId);
        if (belegung.kurs[kurse.platz] != parallel.id) {
            continue;
        }
        bool frei = true;
        for (const std::string& gewaehlt : m_gewaehlt) {
            if (gewaehlt != kursId && kurse.enthaelt(gewaehlt)) {
                frei = false;
                break;
            }
        }
        if (frei) {
            return {true, Umbelegung{belegung.bgId, kurse.platz, kursId}};
        }
    }
    // Without a swap partner, the parallel must still have room: a GK with 29 enrolments is
    // usable, one with 30 is not.
    const int grenze = parallel.art == "L" ? kGrenzeLk : kGrenzeGk;
    return {m_brett.datenbank().zaehleKursBelegungen(parallel.id) < grenze, std::nullopt};
}

void CKollisionenBeseitigen::schreibe(const Umbelegung& umbelegung) {
    m_brett.datenbank().setzeKurs(umbelegung.bgId, umbelegung.platz, umbelegung.kursId);
}
