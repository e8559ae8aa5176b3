/*
 * The reference redistribution runs a depth-first search over a student's active enrolments. It
 * tries each free course of the subject at its level and keeps rail occupancy in a set with
 * savepoints. Each complete choice is scored by recomputing the course value over all courses.
 * suche() recurses through wertDesRests() to the next enrolment, passtHinein() guards the rails,
 * and verteileKollegiat() applies the best courses only on success. The same search serves a
 * background run over all active students and two single-enrolment queries, which save the
 * student's courses and restore them afterwards.
 */
#include "umverteilung.h"

#include "hintergrund.h"
#include "plndaten/oberflaeche.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_schienenbelegung.h"

CPLN_Umverteilung::CPLN_Umverteilung(CPLN_Daten& daten) : m_daten(daten) {}

// A null course takes no rails. Each placement rail except the vacated one, then the tentative
// rail, must be new to the set. On a collision the rails added before stay in it, so callers roll
// back to their savepoint.
bool CPLN_Umverteilung::passtHinein(const CPLN_O_Kurs* kurs, CPLN_SchienenBelegung& menge) {
    if (kurs == nullptr) {
        return true;
    }
    for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
        CPLN_O_Schiene* schiene = kurs->platzierungsSchiene(platz);
        if (schiene != nullptr && schiene != kurs->geraeumteSchiene && !menge.fuegeEindeutigHinzu(schiene)) {
            return false;
        }
    }
    return menge.fuegeEindeutigHinzu(kurs->probeSchiene);
}

int CPLN_Umverteilung::wertDesRests(CPLN_O_Kollegiat& kollegiat, CPLN_O_Belegung* naechste,
                                    CPLN_SchienenBelegung& menge) {
    // At the last enrolment the complete choice is scored by the model's course value, which reads
    // the courses set by setzeAktuellenKurs() along the path.
    return naechste != nullptr ? suche(kollegiat, *naechste, menge) : m_daten.kurswert();
}

int CPLN_Umverteilung::suche(CPLN_O_Kollegiat& kollegiat, CPLN_O_Belegung& belegung, CPLN_SchienenBelegung& menge) {
    // A true step result ends this level with -1, the same as a failed choice.
    if (m_daten.suchSchritt()) {
        return -1;
    }
    int punkt = menge.sicherungspunkt();
    CPLN_O_Belegung* naechste = CPLN_O_Kollegiat::naechsteAktiveBelegung(&belegung);
    CPLN_O_Kurs* aktuell = belegung.aktuellerKurs();
    const Niveau niveau = belegung.niveau();
    CPLN_O_Fach* fach = belegung.fach;

    // The message is written on every visit. Marked fixed, the enrolment then falls into the keep
    // branch below.
    if (fach == nullptr) {
        m_daten.meldung("Belegungsfehler: Belegung ohne Fach bei: " + kollegiat.famName);
        belegung.setzeFixiert(true);
    } else if (!fach->imSpiel(niveau)) {
        belegung.besterKurs = aktuell;
        belegung.besterWert = wertDesRests(kollegiat, naechste, menge);
        menge.zurueckZu(punkt);
        return belegung.besterWert;
    }

    // A kept course must still fit the rails taken above; if it does not, this level fails with
    // -1.
    const bool behalten = belegung.istFixiert() || (aktuell != nullptr && aktuell->istFixiert()) ||
                          (fach != nullptr && fach->eingefroren(niveau));
    if (behalten) {
        belegung.besterKurs = aktuell;
        belegung.besterWert = passtHinein(aktuell, menge) ? wertDesRests(kollegiat, naechste, menge) : -1;
    } else if (fach->belegtePlaetze(niveau) == 0) {
        // No course to choose from: the enrolment keeps what it has.
        belegung.besterKurs = aktuell;
        belegung.besterWert = wertDesRests(kollegiat, naechste, menge);
    } else {
        bool gefunden = false;
        // Starting at kMaxWert lets the first found value replace it, so besterWert ends as the
        // minimum over this enrolment's trials.
        belegung.besterWert = kMaxWert;
        for (int platz = 0; platz < kMaxKursPlaetzeJeFach; ++platz) {
            CPLN_O_Kurs* kurs = fach->kurs(niveau, platz);
            if (kurs == nullptr || kurs->istFixiert()) {
                continue;
            }
            // Back to the state before this enrolment, and a fresh savepoint at that state for
            // the next trial (the deeper levels push and pop their own above it).
            menge.zurueckZu(punkt);
            punkt = menge.sicherungspunkt();
            if (!passtHinein(kurs, menge)) {
                continue;
            }
            // The trial course stays set after the loop, so after a failure the student's courses
            // are those of the last trials.
            belegung.setzeAktuellenKurs(kurs);
            const int wert = wertDesRests(kollegiat, naechste, menge);
            if (wert >= 0) {
                gefunden = true;
                if (wert <= belegung.besterWert) {
                    belegung.besterWert = wert;
                }
                // kollegiat.wert is the best over the whole search, and besterKurs is written when
                // a trial is no worse than it, so ties go to the later slot: with the best at 40,
                // a later trial also worth 40 becomes besterKurs. Deeper levels on that path have
                // already written theirs.
                if (wert <= kollegiat.wert) {
                    kollegiat.wert = wert;
                    belegung.besterKurs = kurs;
                }
            }
        }
        if (!gefunden) {
            belegung.besterWert = -1;
        }
    }
    menge.zurueckZu(punkt);
    return belegung.besterWert;
}

int CPLN_Umverteilung::sucheKollegiat(CPLN_O_Kollegiat& kollegiat) {
    CPLN_SchienenBelegung menge;
    kollegiat.setzeWerteZurueck();
    kollegiat.wert = kMaxWert;
    // This call's result is not checked; only the steps inside suche() can stop the search.
    m_daten.suchSchritt();
    CPLN_O_Belegung* erste = kollegiat.ersteAktiveBelegung();
    const int wert = erste != nullptr ? suche(kollegiat, *erste, menge) : m_daten.kurswert();
    kollegiat.wert = wert;
    return wert;
}

int CPLN_Umverteilung::verteileKollegiat(CPLN_O_Kollegiat& kollegiat) {
    if (!kollegiat.aktiv) {
        return 1;
    }
    if (kollegiat.ersteAktiveBelegung() == nullptr) {
        return m_daten.kurswert();
    }
    const int wert = sucheKollegiat(kollegiat);
    // On -1 no best courses are applied, and the courses stay those of the last trials.
    if (wert == -1) {
        return -1;
    }
    kollegiat.uebernehmeBesteKurse();
    return wert;
}

void CPLN_Umverteilung::verteilungsArbeiter(CAbbruchDialog* dialog) {
    m_daten.hintergrundLaeuft = 1;
    m_daten.sichereAlleKurse();
    const std::unique_ptr<CUmverteiler> verteiler = bereiteVerteilungVor(m_daten, nullptr);
    m_daten.kollisionGefunden = 0;
    m_daten.verteilteKollegiaten = 0;

    // In swap mode kTauschVerschieben no student is distributed, and without an abort the rail
    // heads are still updated below.
    if (m_daten.abbruch == 0 && m_daten.tauschModus() != kTauschVerschieben) {
        for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            // The active flags are set after the engine was made; the engine reads them live.
            kollegiat->aktiv = kollegiat->k12 ? m_daten.anzeige.k12Da : m_daten.anzeige.k13Da;
        }
        for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            if (!kollegiat->aktiv) {
                continue;
            }
            // The first abort or collision stops the run, and the students after it are not
            // visited.
            if (m_daten.abbruch != 0 || verteiler->verteileKollegiat(*kollegiat) == -1) {
                m_daten.kollisionGefunden = 1;
                break;
            }
            ++m_daten.verteilteKollegiaten;
        }
    }
    const bool gescheitert = m_daten.abbruch != 0 || m_daten.kollisionGefunden != 0;
    if (!gescheitert) {
        m_daten.aktualisiereSchienenKoepfe();
    }
    beendeHintergrundArbeit(m_daten, dialog, gescheitert);
}

int CPLN_Umverteilung::neuVerteilen() {
    if (!m_daten.bearbeitenErlaubt()) {
        return 0;
    }
    const int ergebnis =
        fuehreMitAbbruchDialogAus(m_daten, nullptr, [this](CAbbruchDialog& dialog) { verteilungsArbeiter(&dialog); });
    // The board and the report are refreshed whatever the outcome.
    m_daten.aktualisiereTafel();
    m_daten.schreibeKurswertBericht(m_daten.meldungsBereich());
    return ergebnis;
}

bool CPLN_Umverteilung::kursWechselMoeglich(CPLN_O_Kollegiat& kollegiat, CPLN_O_Kurs* neu, CPLN_O_Kurs* alt) {
    if (neu == alt) {
        return true;
    }
    // Only the first active enrolment in the old course is tested; when there is none, the answer
    // is false.
    for (CPLN_O_Belegung* belegung : kollegiat.belegungen()) {
        if (belegung->aktiv && belegung->aktuellerKurs() == alt) {
            return kursWechselMoeglich(*belegung, neu);
        }
    }
    return false;
}

bool CPLN_Umverteilung::kursWechselMoeglich(CPLN_O_Belegung& belegung, CPLN_O_Kurs* neu) {
    if (neu == belegung.aktuellerKurs()) {
        return true;
    }
    if (!belegung.aktiv || belegung.kollegiat == nullptr) {
        return false;
    }
    CPLN_O_Kollegiat& kollegiat = *belegung.kollegiat;
    m_daten.zaehleAlleTeilnehmer();
    m_daten.zaehlePlatzierungen();
    m_daten.zaehlePlatzierungen();
    m_daten.setzeEingefroren(neu);
    kollegiat.sichereKurse();
    // Set to the new course and marked "F", the enrolment keeps it while the search checks its
    // rails and moves the others.
    belegung.setzeAktuellenKurs(neu);
    const bool warFixiert = belegung.istFixiert();
    belegung.fix = "F";
    m_daten.abbruch = 0;
    const int wert = sucheKollegiat(kollegiat);
    // The courses and the fix mark are put back, so only whether a collision-free choice exists is
    // answered.
    kollegiat.stelleKurseWiederHer();
    belegung.fix = warFixiert ? "F" : "N";
    return wert != -1;
}

CPLN_O_Kurs* CPLN_Umverteilung::besteAlternative(CPLN_O_Belegung& belegung) {
    const Niveau niveau = belegung.niveau();
    if (belegung.fach == nullptr || belegung.kollegiat == nullptr) {
        return nullptr;
    }
    if (!belegung.fach->imSpiel(niveau)) {
        return belegung.fach->kurs(niveau, 0);
    }
    CPLN_O_Kollegiat& kollegiat = *belegung.kollegiat;
    m_daten.zaehleAlleTeilnehmer();
    m_daten.zaehlePlatzierungen();
    m_daten.zaehlePlatzierungen();
    m_daten.setzeEingefroren(nullptr);
    // Frozen, the subject would keep the enrolment's present course (none after a change of
    // subject or level), and no alternative could ever be found outside swap mode "all".
    belegung.fach->setzeEingefroren(niveau, false);
    kollegiat.sichereKurse();
    const bool warFixiert = belegung.istFixiert();
    // Unfixed, the enrolment's course is chosen freely by the search.
    belegung.fix = "N";
    m_daten.abbruch = 0;
    const int wert = sucheKollegiat(kollegiat);
    // The best course is read before the student's courses are restored.
    CPLN_O_Kurs* beste = belegung.besterKurs;
    kollegiat.stelleKurseWiederHer();
    belegung.fix = warFixiert ? "F" : "N";
    return wert == -1 ? nullptr : beste;
}
