/*
 * Places a course into a rail, or moves it between rails, only after checking that the students
 * can still get a collision-free choice of parallel courses. platziere marks the tentative and
 * vacated rails on the course, and pruefePlatzierung runs pruefArbeiter behind the abort dialog.
 * The worker redistributes every student with the engine bereiteVerteilungVor supplies and reports
 * those left in collision. Unless the swap mode is kTauschVerschieben, it then redistributes the
 * students of the course's year groups. The real placement is made only on acceptance, and the
 * tentative marks are cleared in every case.
 */
#include "verschieben.h"

#include <chrono>
#include <thread>

#include "hintergrund.h"
#include "plndaten/oberflaeche.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_schiene.h"
#include "umverteilung.h"

CPLN_Verschieben::CPLN_Verschieben(CPLN_Daten& daten) : m_daten(daten) {}

bool CPLN_Verschieben::pruefePlatzierung(CPLN_O_Kurs& kurs) {
    if (!m_daten.bearbeitenErlaubt()) {
        return false;
    }
    // The placement counts as acceptable only when the dialog run answers exactly 1.
    return fuehreMitAbbruchDialogAus(m_daten, &kurs, [this, &kurs](CAbbruchDialog& dialog) {
               pruefArbeiter(kurs, &dialog);
           }) == 1;
}

void CPLN_Verschieben::pruefArbeiter(CPLN_O_Kurs& kurs, CAbbruchDialog* dialog) {
    m_daten.hintergrundLaeuft = 1;
    m_daten.sichereAlleKurse();
    const std::unique_ptr<CUmverteiler> verteiler = bereiteVerteilungVor(m_daten, &kurs);
    CUmverteiler& umverteilung = *verteiler;
    aktiviereTeilnehmer(kurs);

    CMeldungsBereich& bereich = m_daten.meldungsBereich();
    m_daten.kollisionGefunden = 0;
    for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        // A cancelled check names no students: they were not tried.
        if (m_daten.suchSchritt()) {
            break;
        }
        // Any value other than -1 means this student still has a collision-free choice.
        if (umverteilung.verteileKollegiat(*kollegiat) != -1) {
            continue;
        }
        // A search the cancel interrupted answers -1 too (in both engines, when it had no
        // complete choice yet): that student was not found in collision.
        if (m_daten.abbruch != 0) {
            break;
        }
        // The message area is cleared and headed only at the first colliding student, so the list
        // starts fresh for each check.
        if (m_daten.kollisionGefunden == 0) {
            bereich.leeren();
            bereich.anhaengenZeile("Kollisionen!");
        }
        m_daten.kollisionGefunden = 1;
        // Without the show-collisions setting, the first collision ends the check; with it, every
        // colliding student is listed.
        if (!m_daten.anzeige.kollisionenZeigen) {
            break;
        }
        bereich.anhaengenZeile(kollegiat->spaltenText(0));
    }

    if (m_daten.kollisionGefunden == 0 && m_daten.abbruch == 0 && m_daten.tauschModus() != kTauschVerschieben) {
        const bool k12Kurs = kurs.istK12Kurs();
        const bool k13Kurs = kurs.istK13Kurs();
        if (m_daten.abbruch == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(m_daten.wartezeitLangePhaseMs));
            if (dialog != nullptr) {
                dialog->setzeKnopfText("-Abbrechen-");
            }
        }
        for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            // A student is active exactly when the course belongs to its year group: K12 students
            // for a K12 course, the rest for a K13 course.
            kollegiat->aktiv = kollegiat->k12 ? k12Kurs : k13Kurs;
        }
        for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            if (!kollegiat->aktiv) {
                continue;
            }
            if (m_daten.abbruch != 0) {
                break;
            }
            const int wert = umverteilung.verteileKollegiat(*kollegiat);
            if (wert == -1) {
                m_daten.kollisionGefunden = 1;
                break;
            }
            // A value below gutGenugSchwelle ends the pass early, without a collision.
            if (wert < m_daten.gutGenugSchwelle) {
                break;
            }
        }
        if (m_daten.abbruch == 0 && m_daten.kollisionGefunden == 0) {
            m_daten.aktualisiereSchienenKoepfe();
        }
    }

    // The work is reported as failed on a cancel or on any collision.
    beendeHintergrundArbeit(m_daten, dialog, m_daten.abbruch != 0 || m_daten.kollisionGefunden != 0);
}

bool CPLN_Verschieben::platziere(CPLN_O_Kurs& kurs, CPLN_O_Schiene& ziel, CPLN_O_Schiene* von) {
    kurs.probeSchiene = &ziel;
    kurs.geraeumteSchiene = von;
    const bool angenommen = pruefePlatzierung(kurs);
    if (angenommen) {
        if (von != nullptr) {
            // Only the first placement found in `von` is removed before the new one is made.
            for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
                if (kurs.platzierungsSchiene(platz) == von) {
                    m_daten.entferneKursAusSchiene(kurs.platzierung(platz));
                    break;
                }
            }
        }
        m_daten.platziereKurs(kurs, ziel);
        if (CPlanungsAnsicht* ansicht = m_daten.ansicht()) {
            ansicht->aktualisiereKurse();
        }
    }
    // Cleared whether or not the placement was accepted, so a rejected try leaves the course
    // unmarked.
    kurs.probeSchiene = nullptr;
    kurs.geraeumteSchiene = nullptr;
    return angenommen;
}

void CPLN_Verschieben::loeseAlleSchienen() {
    m_daten.loeseAlleSchienen();
    m_daten.aktualisiereTafel();
}
