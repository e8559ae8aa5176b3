/*
 * Implements a rail's derived values and display hooks: hours parsed from the hours text,
 * participant totals recounted from the placed courses or taken from a stored proposal slot,
 * year-group visibility, and refreshing or releasing the header, window and placement cells.
 * Course-in-rail records without a course are skipped throughout, and the header and window
 * pointers are checked for null before use.
 */
#include "pln_o_schiene.h"

#include "oberflaeche.h"
#include "pln_o_kurs.h"
#include "pln_o_kursinschiene.h"
#include "tools/utility.h"

CPLN_O_Schiene::CPLN_O_Schiene() : CPLN_Objekt(kTyp) { m_kursListe.macheKopf(false); }

std::string CPLN_O_Schiene::spaltenText(int spalte) const {
    return spalte == 0 ? bez : std::string();
}

int CPLN_O_Schiene::stunden() {
    // A value of 7 or more rewrites the text to "1"; anything up to 6, zero and negatives
    // included, passes through unchanged.
    const int wert = fuehrendeZahl(stdText);
    if (wert > 6) {
        stdText = "1";
        return 1;
    }
    return wert;
}

void CPLN_O_Schiene::setzeStunden(int neueStunden) { stdText = zahlText(neueStunden); }

int CPLN_O_Schiene::teilnehmerLive() {
    int summe = 0;
    for (CPLN_O_KursInSchiene* kis : m_kursListe.saetze<CPLN_O_KursInSchiene>()) {
        if (kis->kurs != nullptr) {
            // Each course is recounted, so every call of this method, and of stundenUndSummeText,
            // walks all participant lists of the rail.
            summe += kis->kurs->zaehleTeilnehmer();
        }
    }
    return summe;
}

int CPLN_O_Schiene::teilnehmerAngezeigt(int autoPhase, int angezeigterSlot) {
    // Stored per-slot totals apply only while the automatic run is searching or finished and the
    // slot index is in range; otherwise the total is recounted live.
    if ((autoPhase == kSucht || autoPhase == kFertig) && angezeigterSlot >= 0 &&
        angezeigterSlot < kVorschlagSlots) {
        return teilnehmerJeVorschlag[static_cast<size_t>(angezeigterSlot)];
    }
    return teilnehmerLive();
}

std::string CPLN_O_Schiene::stundenUndSummeText() {
    return stdText + "/" + zahlText(teilnehmerLive());
}

bool CPLN_O_Schiene::sichtbar(bool zeigeK12, bool zeigeK13) {
    k12Kurse = false;
    k13Kurse = false;
    for (CPLN_O_KursInSchiene* kis : m_kursListe.saetze<CPLN_O_KursInSchiene>()) {
        if (kis->kurs != nullptr) {
            k12Kurse = k12Kurse || kis->kurs->istK12Kurs();
            k13Kurse = k13Kurse || kis->kurs->istK13Kurs();
        }
    }
    // The flags are refreshed before this check, so an empty rail leaves both of them false.
    if (istLeer()) {
        return true;
    }
    return (zeigeK12 && k12Kurse) || (zeigeK13 && k13Kurse);
}

void CPLN_O_Schiene::aktualisiereKopf(int autoPhase, int angezeigterSlot, bool auswahlModus) {
    if (m_kopfZelle == nullptr) {
        return;
    }
    m_kopfZelle->zeige(bez, teilnehmerAngezeigt(autoPhase, angezeigterSlot), stdText,
                       fix != 0 ? 'X' : ' ', auswahlModus && markiert != 0);
}

void CPLN_O_Schiene::loeseZellen() {
    m_kopfZelle = nullptr;
    for (CPLN_O_KursInSchiene* kis : m_kursListe.saetze<CPLN_O_KursInSchiene>()) {
        kis->zelle = nullptr;
    }
}

void CPLN_O_Schiene::faerbeFenster(bool hervorgehoben) {
    if (m_fenster != nullptr) {
        m_fenster->faerbe(hervorgehoben);
    }
}

void CPLN_O_Schiene::fensterText(std::string_view text) {
    if (m_fenster != nullptr) {
        m_fenster->setzeText(text);
    }
}
