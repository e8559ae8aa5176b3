/*
 * Fills the first selected rail with the first chosen course of the unplaced list. fuehreAus
 * records the target rail, its hours and every course in the selected rails, then checks the
 * rails' hours and the course. Each student who already holds a course in the selected rails is
 * moved to a parallel that still needs the rail's hours. The course is then added to the rail and
 * its remaining hours are reduced. When students were moved, gleicheAus can even out the course's
 * size with its parallels.
 */
#include "tamrel/setzen/schieneauffuellen.h"

#include <cmath>

#include "tamrel/glkub.h"
#include "tamrel/setzen/setzendialoge.h"
#include "tamrel/setzen/setzenkurse.h"
#include "tamrel/setzen/stdkurs.h"

using Symbol = CSetzenDialoge::Symbol;

namespace {

// To the nearest whole number, halves to the even one.
int gerundet(double wert) {
    // Rounds half to even: 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3, and -1.5 gives -2 because
    // floor rounds down.
    const double unten = std::floor(wert);
    const double rest = wert - unten;
    const long long ganz = static_cast<long long>(unten);
    if (rest > 0.5 || (rest == 0.5 && ganz % 2 != 0)) {
        return static_cast<int>(ganz + 1);
    }
    return static_cast<int>(ganz);
}

}  // namespace

CSchieneAuffuellen::CSchieneAuffuellen(CSetzenKurse& brett, const TabellenAuswahl& auswahl)
    : m_brett(brett), m_auswahl(auswahl) {}

void CSchieneAuffuellen::fuehreAus() {
    const CSchienenTabelle& tabelle = m_brett.tabelle();
    if (m_auswahl.leer() || m_auswahl.spalteVon < 0 || m_auswahl.spalteBis >= tabelle.spalten()) {
        return;
    }
    m_ziel = m_auswahl.spalteVon;
    // The hours of the first selected column serve as the rail's hours for every check below.
    m_stunden = tabelle.schiene(m_ziel).inhalt.stunden;
    // Courses in all selected rails count, not only those in the target, when deciding whether a
    // student collides.
    for (int spalte = m_auswahl.spalteVon; spalte <= m_auswahl.spalteBis; ++spalte) {
        for (const SchienenKurs& kurs : tabelle.schiene(spalte).inhalt.kurse) {
            m_kurseInSchienen.insert(kurs.id);
        }
    }
    if (!schienenHabenStunden()) {
        return;
    }
    // Only the first chosen course is placed in each run.
    const int zeile = m_brett.ersterGewaehlterKurs();
    if (zeile < 0) {
        return;
    }
    // Taken as a copy because setzeInSchiene may erase this entry from the list.
    const NichtVerteilterKurs kurs = m_brett.nichtVerteilte()[static_cast<std::size_t>(zeile)];
    try {
        // kursAuf moves students before the course enters the rail. If it refuses partway, the
        // moves already written stay and the course stays unplaced.
        if (!kursPasst(kurs) || !kursAuf(kurs)) {
            return;
        }
        setzeInSchiene(kurs);
        // Evening out is offered only when kursAuf moved at least one student.
        if (m_verschoben > 0) {
            gleicheAus(kurs.id);
        }
    } catch (const blockdb::DbFehler& fehler) {
        m_brett.zeigeFehler(fehler);
    }
}

bool CSchieneAuffuellen::schienenHabenStunden() {
    for (int spalte = m_auswahl.spalteVon; spalte <= m_auswahl.spalteBis; ++spalte) {
        // Stops at the first rail that has zero hours.
        if (m_brett.tabelle().schiene(spalte).inhalt.stunden == 0) {
            m_brett.dialoge().meldung(Symbol::Fehler, kTamrelTitel, "Stundenzahl der Schiene gleich 0 !");
            return false;
        }
    }
    return true;
}

bool CSchieneAuffuellen::kursPasst(const NichtVerteilterKurs& kurs) {
    CSetzenDialoge& dialoge = m_brett.dialoge();
    if (m_brett.datenbank().zaehleKursBelegungen(kurs.id) == 0) {
        dialoge.meldung(Symbol::Fehler, kTamrelTitel, "Kurs: " + kurs.bez + " ist leer!");
        return false;
    }
    // A course with fewer hours left than the rail cannot fill it, for example 2 hours against a
    // 3-hour rail.
    if (kurs.stunden < m_stunden) {
        dialoge.meldung(Symbol::Fehler, kTamrelTitel, "Stundenzahl des Kurses kleiner Stundenzahl der Schiene!");
        return false;
    }
    // The same course twice in one rail is no placement; the file refuses it on saving.
    if (m_brett.tabelle().enthaelt(m_ziel, kurs.id)) {
        dialoge.meldung(Symbol::Fehler, kTamrelTitel,
                        "Der Kurs " + kurs.bez + " steht bereits in der Schiene " +
                            ohneLeerzeichen(m_brett.tabelle().schiene(m_ziel).name) + "!");
        return false;
    }
    return true;
}

bool CSchieneAuffuellen::kollegiatBereitsInSchiene(const std::string& koId, long long bgId, int platz) {
    for (const SetzenBelegung& belegung : m_brett.datenbank().belegungenVon(koId)) {
        // The enrolment being placed is skipped; any other enrolment whose slot course sits in a
        // selected rail counts as a collision.
        if (belegung.bgId != bgId && m_kurseInSchienen.count(belegung.kurs[platz]) > 0) {
            return true;
        }
    }
    return false;
}

std::optional<SetzenKurs> CSchieneAuffuellen::ausgleichsKurs(const NichtVerteilterKurs& kurs) {
    // The search runs once per object, and its result, found or not, is reused for every colliding
    // student.
    if (!m_ausgleichGesucht) {
        m_ausgleichGesucht = true;
        for (const SetzenKurs& parallel : m_brett.alternativKurse(kurs.id)) {
            const std::optional<int> stunden = StdKurs(parallel, m_brett.datenbank());
            // The parallel must be unplaced and have exactly the rail's hours according to
            // StdKurs.
            if (m_brett.istNichtVerteilt(parallel.id) && stunden && *stunden == m_stunden) {
                m_ausgleich = parallel;
                break;
            }
        }
    }
    return m_ausgleich;
}

bool CSchieneAuffuellen::kursAuf(const NichtVerteilterKurs& kurs) {
    const SetzenKurs* daten = m_brett.datenbank().kurs(kurs.id);
    // Slot 1 when the course has an entry in fach[2], else slot 0; the same slot is used for the
    // check and for the move.
    const int platz = daten != nullptr && !daten->fach[2].empty() ? 1 : 0;
    const std::vector<SchuelerEintrag> schueler = m_brett.schueler();
    for (const SchuelerEintrag& eintrag : schueler) {
        if (eintrag.kursId != kurs.id || !kollegiatBereitsInSchiene(eintrag.koId, eintrag.bgId, platz)) {
            continue;
        }
        const std::optional<SetzenKurs> parallel = ausgleichsKurs(kurs);
        if (!parallel) {
            m_brett.dialoge().meldung(Symbol::Fehler, kTamrelTitel,
                                      "Kollisionen!\nNicht alle Kollegiaten des Kurses " + kurs.bez +
                                          " passen auf die Schiene!\n"
                                          "Zum Ausgleich ist kein Parallelkurs bei nichtverteilte Kurse vorhanden!\n"
                                          "Verwenden Sie Kollisionen beseitigen!");
            return false;
        }
        // Every colliding student goes to the same parallel.
        m_brett.datenbank().setzeKurs(eintrag.bgId, platz, parallel->id);
        ++m_verschoben;
    }
    return true;
}

void CSchieneAuffuellen::setzeInSchiene(const NichtVerteilterKurs& kurs) {
    SchienenInhalt& inhalt = m_brett.tabelle().schiene(m_ziel).inhalt;
    inhalt.kurse.push_back({kurs.id, kurs.bez, kurs.schj});
    std::vector<NichtVerteilterKurs>& liste = m_brett.nichtVerteilte();
    // Hours drop by the rail's hours: a 5-hour course in a 3-hour rail stays listed with 2, while
    // a 3-hour course is removed. The break right after erase keeps the invalidated iterator from
    // being used.
    for (auto eintrag = liste.begin(); eintrag != liste.end(); ++eintrag) {
        if (eintrag->id == kurs.id) {
            eintrag->stunden -= m_stunden;
            if (eintrag->stunden <= 0) {
                liste.erase(eintrag);
            }
            break;
        }
    }
    m_brett.waehlenAufheben();
    // Counted after kursAuf, so students who were moved away do not add to the rail's size.
    inhalt.schueler += m_brett.datenbank().zaehleKursBelegungen(kurs.id);
}

void CSchieneAuffuellen::gleicheAus(const std::string& kursId) {
    CSetzenDatenbank& datenbank = m_brett.datenbank();
    const std::vector<SetzenKurs> parallele = m_brett.alternativKurse(kursId);
    const int n = datenbank.zaehleKursBelegungen(kursId);
    int p = 0;
    for (const SetzenKurs& parallel : parallele) {
        p += datenbank.zaehleKursBelegungen(parallel.id);
    }
    // a is the mean size over the course and its parallels. For example, n = 30 with parallels of
    // 20 and 22 gives a = 24 and t = 24.
    const double a = static_cast<double>(n + p) / static_cast<double>(parallele.size() + 1);
    const int t = static_cast<int>(a);
    const std::string anzahl = "\nAnzahl: " + std::to_string(n);
    // A course at or below the mean moves nobody. The notice appears only when the truncated mean
    // t is above n.
    if (a >= n) {
        if (t > n) {
            m_brett.dialoge().meldung(Symbol::Information, kTamrelTitel,
                                      "Auf diese Schiene passen zu wenig Kollegiaten des Kurses!" + anzahl +
                                          "\nSoll    : " + std::to_string(t));
        }
        return;
    }
    const std::string soll = std::to_string(t);
    if (!m_brett.dialoge().frage(kTamrelTitel,
                                 "Auf diese Schiene passen mehr Kollegiaten des Kurses!" + anzahl +
                                     "\nDurchschnittliche Kursstärke    : " + soll + "\nSoll auf " + soll +
                                     " ausgelichen werden?",
                                 false)) {
        return;
    }
    // The surplus is rounded half to even: n = 30 and a = 24 give 6, while n = 25 and a = 22.5
    // give 2.
    const int ueberschuss = gerundet(n - a);
    // The surplus goes to the first parallel, in the order of the unplaced list, that is still
    // unplaced. If there is none, nothing moves and sizes are not recomputed.
    for (const NichtVerteilterKurs& eintrag : m_brett.nichtVerteilte()) {
        for (const SetzenKurs& parallel : parallele) {
            if (parallel.id == eintrag.id) {
                verschiebe(kursId, parallel.id, ueberschuss);
                m_brett.kursStaerkenBerechnen();
                return;
            }
        }
    }
}

void CSchieneAuffuellen::verschiebe(const std::string& kursId, const std::string& zielId, int anzahl) {
    int verschoben = 0;
    // Moves the first anzahl enrolments in the order belegungenMitKurs returns them.
    for (const SetzenBelegung& belegung : m_brett.datenbank().belegungenMitKurs(kursId, -1)) {
        if (verschoben >= anzahl) {
            break;
        }
        // Slot 0 when the course stands there, else slot 1.
        const int platz = belegung.kurs[0] == kursId ? 0 : 1;
        m_brett.datenbank().setzeKurs(belegung.bgId, platz, zielId);
        ++verschoben;
    }
}
