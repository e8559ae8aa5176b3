/*
 * Builds the data listing as text lines: zeilen clears the buffer, runs one section per selected
 * category in the fixed order of CTestAuswahl, and hands the collected lines to the caller. Each
 * section starts with a 32-dash rule and its title, then writes a rule before each record and one
 * labelled line per field. Sections read the planning data's lists as they stand, and the INI
 * entries only when INI data was given.
 */
#include "testliste.h"

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_schuldaten.h"
#include "plndaten/pln_o_text.h"
#include "tools/inidatei/inidaten.h"
#include "tools/utility.h"

namespace {

// The rule line that opens every section and every record.
const std::string kRegel(32, '-');

// Empty values show as one blank, as they are written to the Block database.
std::string nichtLeer(const std::string& text) {
    return text.empty() ? std::string(" ") : text;
}

}  // namespace

// Both referenced objects must outlive the listing; the INI data may be null, which leaves its
// section with its title only.
CTestListe::CTestListe(CPLN_Daten& daten, const CINIDaten* ini) : m_daten(daten), m_ini(ini) {}

std::vector<std::string> CTestListe::startZeilen() {
    return {"Daten-Test"};
}

std::vector<std::string> CTestListe::zeilen(const CTestAuswahl& auswahl) {
    // Each call starts from an empty buffer, since the lines are moved out at the end.
    m_zeilen.clear();
    if (auswahl.dateien) {
        dateien();
    }
    if (auswahl.schuldaten) {
        schuldaten();
    }
    if (auswahl.fachangebot) {
        fachangebot();
    }
    if (auswahl.kurse) {
        kurse();
    }
    if (auswahl.kollegiaten) {
        kollegiaten();
    }
    if (auswahl.belegung) {
        belegung();
    }
    if (auswahl.schienen) {
        schienen();
    }
    if (auswahl.kurseInSchienen) {
        kurseInSchienen();
    }
    // Nothing fills the timetable and room lists; their categories are title only.
    if (auswahl.stundenplan) {
        regelUndTitel("Stundenplan");
    }
    if (auswahl.raeume) {
        regelUndTitel("Räume");
    }
    if (auswahl.lehrer) {
        lehrer();
    }
    if (auswahl.iniDaten) {
        iniDaten();
    }
    // The moved-from buffer is left valid but unspecified; the clear at the start keeps the next
    // call independent of it.
    return std::move(m_zeilen);
}

void CTestListe::regelUndTitel(const char* titel) {
    m_zeilen.push_back(kRegel);
    m_zeilen.emplace_back(titel);
}

void CTestListe::dateien() {
    regelUndTitel("Dateien");
    for (const CPLN_O_Text* datei : m_daten.dateinamen().saetze<CPLN_O_Text>()) {
        m_zeilen.push_back(datei->text());
    }
}

void CTestListe::schuldaten() {
    regelUndTitel("Schuldaten");
    // An empty school list leaves the section with its title only.
    for (const CPLN_O_Schuldaten* schule : m_daten.schuldaten().saetze<CPLN_O_Schuldaten>()) {
        m_zeilen.push_back("Schulnummer: " + nichtLeer(schule->nummer));
        m_zeilen.push_back("Bez1: " + nichtLeer(schule->amtlBez1));
        m_zeilen.push_back("Bez2: " + nichtLeer(schule->amtlBez2));
        m_zeilen.push_back("Kuzbez: " + nichtLeer(schule->kurzBez));
        break;  // only the first school
    }
}

void CTestListe::fachangebot() {
    regelUndTitel("Fachangebot");
    for (const CPLN_O_Fach* fach : m_daten.faecher().saetze<CPLN_O_Fach>()) {
        m_zeilen.push_back(kRegel);
        m_zeilen.push_back("Kursphase: " + fach->kursphase);
        m_zeilen.push_back("Prüfschlüssel -ID: " + fach->schluessel);
        m_zeilen.push_back("KurzBez: " + fach->bez);
        m_zeilen.push_back("BelArt: " + fach->beleg);
        // Advanced-course hours come from the subject's own method, while basic-course hours are
        // parsed from the stored text.
        m_zeilen.push_back("LkStd: " + zahlText(fach->lkStunden()));
        m_zeilen.push_back("GkStd: " + zahlText(fuehrendeZahl(fach->stdGk)));
        // The course-list text is appended straight after the level's name, with no separator.
        m_zeilen.push_back("LK: " + fach->bezLk + fach->kursListenText(Niveau::LK));
        m_zeilen.push_back("GK: " + fach->bezGk + fach->kursListenText(Niveau::GK));
        m_zeilen.push_back("LkAnz: " + zahlText(fach->belegungen(Niveau::LK)) +
                           " GkAnz: " + zahlText(fach->belegungen(Niveau::GK)));
    }
}

void CTestListe::kurse() {
    // Labels for the four half-years, indexed like fachId and fachText.
    static const char* const kHalbjahrTitel[CPLN_O_Kurs::kHalbjahre] = {
        "Fach K12 - 1: ", "Fach K12 - 2: ", "Fach K13 - 1: ", "Fach K13 - 2: "};
    regelUndTitel("Kurse ");
    for (const CPLN_O_Kurs* kurs : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        m_zeilen.push_back(kRegel);
        m_zeilen.push_back("Schuljahr: " + kurs->schj);
        m_zeilen.push_back("KursKurzbezeichnung: " + kurs->bez);
        m_zeilen.push_back("Lehrer-ID: " + kurs->lehrerId);
        for (int halbjahr = 0; halbjahr < CPLN_O_Kurs::kHalbjahre; ++halbjahr) {
            const auto h = static_cast<size_t>(halbjahr);
            // Every one of the four half-years gets a line pairing the stored subject identifier
            // with the subject text.
            m_zeilen.push_back(kHalbjahrTitel[h] + kurs->fachId[h] + " " +
                               kurs->fachText(halbjahr));
        }
        m_zeilen.push_back("Jahrgangsstufe: " + kurs->jgst);
        m_zeilen.push_back("LK-GK-gemischt: " + kurs->art);
        // The computed hours from stunden(), not the stored hours text stdText.
        m_zeilen.push_back("Wochenstunden: " + zahlText(kurs->stunden()));
        // Shows stdvl, the fixed-mark column, under this label.
        m_zeilen.push_back("für PLN?: " + kurs->stdvl);
    }
}

void CTestListe::kollegiaten() {
    regelUndTitel("Kollegiaten");
    for (const CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        m_zeilen.push_back(kRegel);
        m_zeilen.push_back("Kursphase: " + kollegiat->kursphase);
        m_zeilen.push_back("Familienname: " + kollegiat->famName);
        m_zeilen.push_back("Rufname: " + kollegiat->rufName);
        // An empty parallel-class name shows as two blanks, unlike nichtLeer's single blank.
        m_zeilen.push_back("Parallelklassenbezeichnung: " +
                           (kollegiat->parllKl.empty() ? std::string("  ") : kollegiat->parllKl));
        m_zeilen.push_back("Belegungen: " + kollegiat->belegungsUebersicht());
    }
}

void CTestListe::belegung() {
    regelUndTitel("Belegung");
    for (const CPLN_O_Belegung* belegung : m_daten.belegungen().saetze<CPLN_O_Belegung>()) {
        m_zeilen.push_back(kRegel);
        m_zeilen.push_back("KollegiatenID: " + belegung->koId);
        // A row of 62 exclamation marks flags an enrolment whose student link is missing.
        if (belegung->kollegiat == nullptr) {
            m_zeilen.emplace_back(62, '!');
        }
        // The stored identifier and the resolved course text are joined by " + " for each year.
        m_zeilen.push_back("Kurs K12: " + belegung->ks12Id + " + " + belegung->kurs12Text());
        m_zeilen.push_back("Kurs K13: " + belegung->ks13Id + " + " + belegung->kurs13Text());
        m_zeilen.push_back("Aktueller Kurs: " + belegung->aktuellerKursText());
        m_zeilen.push_back("FachID: " + belegung->faId + " - " + belegung->fachText());
        m_zeilen.push_back("Belegungsart: " + belegung->art);
    }
}

void CTestListe::schienen() {
    regelUndTitel("Schienen");
    // Non-const pointers are needed because stunden() may reset an hours text above 6 to "1", so
    // listing can change the data.
    for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
        m_zeilen.push_back(kRegel);
        m_zeilen.push_back("Schuljahr: " + schiene->schj);
        m_zeilen.push_back("Bezeichnung: " + schiene->bez);
        m_zeilen.push_back("Genaue Bezeichnung: " + schiene->name);
        m_zeilen.push_back("Sortierung: " + schiene->sortText);
        m_zeilen.push_back("Wochenstundenzahl: " + zahlText(schiene->stunden()));
        std::string kurse;
        bool erster = true;
        for (const CPLN_O_KursInSchiene* kis :
             schiene->kursListe().saetze<CPLN_O_KursInSchiene>()) {
            // Placements without a linked course are left out of the joined list.
            if (kis->kurs == nullptr) {
                continue;
            }
            // Each entry is school year plus short name, with " , " between entries; for example
            // courses A and B of year Y give "YA , YB".
            kurse += (erster ? "" : " , ") + kis->kurs->schj + kis->kurs->bez;
            erster = false;
        }
        // A rail with no linked course still gets this line, with nothing after the label.
        m_zeilen.push_back("Kurse in der Schiene: " + kurse);
    }
}

void CTestListe::kurseInSchienen() {
    regelUndTitel("Kurse in Blöcken");
    for (const CPLN_O_KursInSchiene* kis :
         m_daten.kursInSchienen().saetze<CPLN_O_KursInSchiene>()) {
        m_zeilen.push_back(kRegel);
        m_zeilen.push_back("BlockID: " + kis->blId);
        m_zeilen.push_back("KursID: " + kis->ksId);
    }
}

void CTestListe::lehrer() {
    regelUndTitel("Lehrer");
    for (const CPLN_O_Lehrer* lehrer : m_daten.lehrer().saetze<CPLN_O_Lehrer>()) {
        m_zeilen.push_back(kRegel);
        // Raw stored texts: unlike anzeigeText, there is no trimming and no fallback.
        m_zeilen.push_back("Kürzel: " + lehrer->kuerzel);
        m_zeilen.push_back("Bezeichnung: " + lehrer->name);
    }
}

void CTestListe::iniDaten() {
    regelUndTitel("INI-Daten");
    // Without INI data the section keeps only its rule and title.
    if (m_ini == nullptr) {
        return;
    }
    for (const CPLN_O_INI* eintrag : m_ini->eintraege()) {
        m_zeilen.push_back(kRegel);
        m_zeilen.push_back("Abschnitt: " + eintrag->sektion());
        m_zeilen.push_back("Schlüssel: " + eintrag->schluessel());
        m_zeilen.push_back("Wert: " + eintrag->wert());
    }
}
