/*
 * Lays out the rail plan or a course's participants as pages of a character grid and draws them
 * through a CDruckMaler. beginne() clears the lists, measures the font, picks students and rails
 * and fills m_tabelle; druckeSeite() derives a page's column group and first line from its number
 * and draws the header, student rows and footer rows from that shared state. beende() drops the
 * lists. druckeKurs() changes mode, course and year-group display only for the run of its
 * callback.
 */
#include "pln_druck.h"

#include <algorithm>

#include "druckmaler.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_schuldaten.h"
#include "tools/inidatei/formatdaten.h"
#include "tools/inidatei/inistartdatei.h"
#include "tools/inidatei/inizugriff.h"
#include "tools/utility.h"

namespace {

// Filler for header and footer cells without a rail or course, and the footer text when a course
// has no teacher abbreviation.
constexpr const char* kKeineSchiene = " --- ";

// The printer font of the settings; the defaults without a settings file.
CFormatDaten druckSchrift() {
    if (const CINIStartDatei* start = iniStart()) {
        return start->format();
    }
    return CFormatDaten{};
}

// Cuts at the last slash or backslash, so both path styles give the bare name; a path without
// either comes back unchanged.
std::string dateiName(const std::string& pfad) {
    const auto trenner = pfad.find_last_of("/\\");
    return trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
}

// The course of the rail's n-th placement (from 0), none past the end.
const CPLN_O_Kurs* kursNr(CPLN_O_Schiene& schiene, int n) {
    // n counts every placement of the rail in list order, so header course row n and teacher
    // footer row n + 3 refer to the same course.
    int index = 0;
    for (const CPLN_O_KursInSchiene* kis : schiene.kursListe().saetze<CPLN_O_KursInSchiene>()) {
        if (index++ == n) {
            return kis->kurs;
        }
    }
    return nullptr;
}

bool istTeilnehmer(const CPLN_O_Kollegiat& kollegiat, const CPLN_O_Kurs& kurs) {
    // Only active enrolments count, compared by identity with the course the enrolment currently
    // points to.
    for (const CPLN_O_Belegung* belegung : kollegiat.belegungen()) {
        if (belegung->aktiv && belegung->aktuellerKurs() == &kurs) {
            return true;
        }
    }
    return false;
}

}  // namespace

CPLN_Druck::CPLN_Druck(CPLN_Daten& daten) : m_daten(daten) {}

void CPLN_Druck::druckeKurs(CPLN_O_Kurs& kurs, const std::function<void()>& drucken) {
    // The guard copies the display before the flags below overwrite it; its destructor restores
    // that copy together with the rail-plan mode.
    struct Zurueck {
        CPLN_Druck& druck;
        CPLN_Daten::Anzeige anzeige;
        ~Zurueck() {
            druck.m_modus = DruckModus::Schienenplan;
            druck.m_kurs = nullptr;
            druck.m_daten.anzeige = anzeige;
        }
    } zurueck{*this, m_daten.anzeige};
    m_modus = DruckModus::Kursteilnehmer;
    m_kurs = &kurs;
    m_daten.anzeige.k12Zeigen = kurs.istK12Kurs();
    m_daten.anzeige.k13Zeigen = kurs.istK13Kurs();
    drucken();
}

int CPLN_Druck::beginne(CDruckMaler& maler) {
    // Clearing first means a call that answers 0 leaves no students, rails or pages of an earlier
    // run behind.
    m_kollegiaten.clear();
    m_schienen.clear();
    m_tabelle = {};
    const CFormatDaten schrift = druckSchrift();
    // The metrics are measured before the early return, so metrik() holds the printer's values
    // even when nothing is printed.
    m_metrik = CDruckMetrik::miss(maler, schrift.druckFontName, schrift.druckFontPkt);
    if (!gibtAusgabe() || (m_modus == DruckModus::Kursteilnehmer && m_kurs == nullptr)) {
        return 0;
    }
    waehleKollegiaten();
    waehleSchienen();
    berechneTabelle(maler);
    return m_tabelle.letzteSeite();
}

void CPLN_Druck::beende() {
    m_kollegiaten.clear();
    m_schienen.clear();
}

int CPLN_Druck::druckeAlles(CDruckMaler& maler) {
    const int seiten = beginne(maler);
    // neueSeite() goes only between two pages, so no empty page follows the last.
    for (int seite = 1; seite <= seiten; ++seite) {
        if (seite > 1) {
            maler.neueSeite();
        }
        druckeSeite(maler, seite);
    }
    beende();
    return seiten;
}

void CPLN_Druck::waehleKollegiaten() {
    const bool k12 = m_daten.anzeige.k12Zeigen;
    const bool k13 = m_daten.anzeige.k13Zeigen;
    for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        // In participant mode only membership decides and the year-group flags are ignored;
        // otherwise the flag of the student's year group does. The students keep the order of the
        // data's list.
        const bool gewaehlt = m_modus == DruckModus::Kursteilnehmer
                                  ? istTeilnehmer(*kollegiat, *m_kurs)
                                  : (kollegiat->k12 ? k12 : k13);
        if (gewaehlt) {
            m_kollegiaten.push_back(kollegiat);
        }
    }
}

void CPLN_Druck::waehleSchienen() {
    if (istKursTabelle()) {
        return;
    }
    const bool nurMarkierte = m_auswahl.art == CSchienenAuswahl::Art::Markierte;
    // With Keine, m_schienen stays empty, so berechneTabelle counts zero rail columns and one
    // group across.
    if (m_auswahl.art == CSchienenAuswahl::Art::Keine) {
        return;
    }
    for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
        // A rail is kept only when visible for the shown year groups, marked (fix not 0) when only
        // marked ones are wanted, and not empty when only occupied ones are.
        if (!schiene->sichtbar(m_daten.anzeige.k12Zeigen, m_daten.anzeige.k13Zeigen)) {
            continue;
        }
        if (nurMarkierte && schiene->fix == 0) {
            continue;
        }
        if (m_auswahl.nurBelegte && schiene->istLeer()) {
            continue;
        }
        m_schienen.push_back(schiene);
    }
}

// The widest course, rail and teacher name the rail columns show, and the hours/students text.
int CPLN_Druck::breitesterName(CDruckMaler& maler) const {
    // Every course of the data is measured, not only those in the chosen rails; teacher
    // abbreviations are cut to the same six characters the footer prints.
    int breite = 0;
    auto miss = [&](const std::string& text) { breite = std::max(breite, maler.textBreite(ohneEndLeer(text))); };
    for (const CPLN_O_Kurs* kurs : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        miss(kurs->bez);
    }
    for (CPLN_O_Schiene* schiene : m_schienen) {
        miss(schiene->bez);
        miss(schiene->stundenUndSummeText());
        for (const CPLN_O_KursInSchiene* kis : schiene->kursListe().saetze<CPLN_O_KursInSchiene>()) {
            if (kis->kurs != nullptr && kis->kurs->lehrer != nullptr) {
                miss(getrimmt(kis->kurs->lehrer->kuerzel).substr(0, 6));
            }
        }
    }
    return breite;
}

void CPLN_Druck::berechneTabelle(CDruckMaler& maler) {
    CDruckTabelle& t = m_tabelle;
    t.kollegiaten = static_cast<int>(m_kollegiaten.size());
    if (istKursTabelle()) {
        // In the course table column n is a student's n-th active enrolment, so the column count
        // is the most active enrolments of any printed student.
        for (const CPLN_O_Kollegiat* kollegiat : m_kollegiaten) {
            t.schienenSpalten = std::max(t.schienenSpalten, kollegiat->anzahlAktiveBelegungen());
        }
        t.kopfZeilen = 0;
        t.zeilen = m_metrik.zeilenJeSeite - 2;
    } else {
        t.schienenSpalten = static_cast<int>(m_schienen.size());
        for (CPLN_O_Schiene* schiene : m_schienen) {
            t.maxKurse = std::max(t.maxKurse, schiene->kursListe().anzahl());
        }
        t.kopfZeilen = t.maxKurse + 1;
        t.zeilen = m_metrik.zeilenJeSeite - t.maxKurse - 2;
    }
    // A header taller than the page still leaves one line per page, so that the count ends.
    t.zeilen = std::max(1, t.zeilen);
    // Footer row 0 is a separator, 1 the hours, 2 the label and 3 to F the teachers of placements
    // 0 to M - 1: with M = 4, F = 6.
    t.fussZeilen = t.kopfZeilen + 1;
    // With S = 30, F = 6 and L = 20, the rail plan needs (30 + 6) / 20 + 1 = 2 pages down; no
    // students give 0 pages, whatever the width.
    if (t.kollegiaten == 0) {
        t.seitenHoch = 0;
    } else if (m_modus == DruckModus::Kursteilnehmer) {
        // Participant mode counts only student lines: 25 students at 20 lines give (25 - 1) / 20 +
        // 1 = 2 pages.
        t.seitenHoch = (t.kollegiaten - 1) / t.zeilen + 1;
    } else {
        // The students and the footer rows 0 to F: S + F + 1 lines.
        t.seitenHoch = (t.kollegiaten + t.fussZeilen) / t.zeilen + 1;
    }
    // Five characters of "M" hold most names. A name that needs more (six capitals and a digit,
    // "TRBBG1") widens every rail column, so that no course number is cut off. Without widening
    // C = (characters - 10) / 5.
    const int cw = m_metrik.zeichenBreite;
    // Example with cw = 20: the gap is 6, a 130 px name needs 136 px; the width stays between 100
    // and 200 px.
    const int noetig = breitesterName(maler) + textAbstand();
    t.spaltenBreite = std::max(CDruckTabelle::kSchienenSpalte * cw, std::min(noetig, 2 * CDruckTabelle::kSchienenSpalte * cw));
    // With 80 characters per line and 136 px columns: (80 - 10) * 20 / 136 = 10 rail columns per
    // page.
    const int breit = (m_metrik.zeichenJeZeile - CDruckTabelle::kNamensSpalte) * cw / t.spaltenBreite;
    // Where not even one rail column fits beside the names, one is printed per page anyway.
    t.spaltenJeSeite = std::max(1, breit);
    // 23 rail columns at 10 per page give (23 - 1) / 10 + 1 = 3 groups; zero columns still give
    // one group for the names.
    t.seitenQuer = t.schienenSpalten == 0 ? 1 : (t.schienenSpalten - 1) / t.spaltenJeSeite + 1;
}

int CPLN_Druck::spaltenX(int spalte) const {
    // Columns begin after the 10-character name column and a one-pixel gap; each further column
    // adds its width and another gap.
    return m_metrik.links + CDruckTabelle::kNamensSpalte * m_metrik.zeichenBreite + CDruckTabelle::kSpaltenAbstand +
           spalte * (m_tabelle.spaltenBreite + CDruckTabelle::kSpaltenAbstand);
}

int CPLN_Druck::textAbstand() const { return m_metrik.zeichenBreite / 3; }

CDruckZelle CPLN_Druck::namensZelle(int y) const {
    return {m_metrik.links, y, CDruckTabelle::kNamensSpalte * m_metrik.zeichenBreite - textAbstand(),
            m_metrik.zeilenHoehe};
}

CDruckZelle CPLN_Druck::spaltenZelle(int spalte, int y) const {
    return {spaltenX(spalte), y, m_tabelle.spaltenBreite - textAbstand(), m_metrik.zeilenHoehe};
}

int CPLN_Druck::zeilenY(int zeile) const { return m_metrik.oben + zeile * m_metrik.zeilenHoehe; }

void CPLN_Druck::linieUnter(CDruckMaler& maler, int y) const {
    maler.gepunktet(m_metrik.links, m_metrik.links + m_metrik.breite, y);
}

CPLN_O_Schiene* CPLN_Druck::schieneInSpalte(int spalte) const {
    // Columns past the last chosen rail, in the last group across, give nullptr.
    return spalte < static_cast<int>(m_schienen.size()) ? m_schienen[static_cast<size_t>(spalte)] : nullptr;
}

std::string CPLN_Druck::kopfZeile() const {
    std::string schule;
    // The official name of the first school record is used, or its short name when the official
    // one is blank; without a record the school part stays empty.
    if (const CPLN_Zeiger* erste = m_daten.schuldaten().ersterKnoten()) {
        if (const auto* daten = erste->satzAls<CPLN_O_Schuldaten>()) {
            schule = ohneEndLeer(daten->amtlBez1).empty() ? ohneEndLeer(daten->kurzBez) : ohneEndLeer(daten->amtlBez1);
        }
    }
    return "Schule:" + schule + "-" + m_daten.schuljahr() + "-Datei:" + dateiName(m_daten.pfad);
}

void CPLN_Druck::druckeSeite(CDruckMaler& maler, int seite) {
    const CDruckTabelle& t = m_tabelle;
    // The range check also keeps D from being 0 in the division below, since D = 0 makes the last
    // page 0.
    if (seite < 1 || seite > t.letzteSeite()) {
        return;
    }
    Seite lage;
    // Pages run down first: with D = 3, page 5 is group (5 - 1) / 3 = 1, its second page, starting
    // at line L and column C.
    lage.gruppe = (seite - 1) / t.seitenHoch;
    const int seiteInGruppe = seite - t.seitenHoch * lage.gruppe;
    lage.ersteZeile = (seiteInGruppe - 1) * t.zeilen;
    lage.ersteSpalte = lage.gruppe * t.spaltenJeSeite;

    druckeKopf(maler, lage);
    const int lh = m_metrik.zeilenHoehe;
    for (int zeile = 0; zeile < t.zeilen; ++zeile) {
        const int nummer = lage.ersteZeile + zeile;
        const int y = zeilenY(t.kopfZeilen + 2 + zeile);
        if (nummer < t.kollegiaten) {
            druckeKollegiat(maler, *m_kollegiaten[static_cast<size_t>(nummer)], y, lage);
        } else if (!druckeFuss(maler, nummer - t.kollegiaten, y, lage)) {
            break;
        }
        // No rule under a page's last line; each rule lies one pixel below its line.
        if (zeile < t.zeilen - 1) {
            linieUnter(maler, y + lh + 1);
        }
    }
}

void CPLN_Druck::druckeKopf(CDruckMaler& maler, const Seite& lage) const {
    const CDruckTabelle& t = m_tabelle;
    const int lh = m_metrik.zeilenHoehe;

    maler.text({m_metrik.links, zeilenY(0), m_metrik.breite, lh}, kopfZeile(), DruckAusrichtung::Links);
    if (m_modus == DruckModus::Kursteilnehmer && m_kurs != nullptr) {
        maler.text(namensZelle(zeilenY(1)), m_kurs->bez, DruckAusrichtung::Links);
    }
    for (int zeile = 0; zeile <= t.kopfZeilen; ++zeile) {
        linieUnter(maler, zeilenY(zeile + 1) + 1);
    }
    if (!istKursTabelle()) {
        // In participant mode the course name sits left-aligned in this same cell.
        maler.text(namensZelle(zeilenY(1)), "Schienen:", DruckAusrichtung::Rechts);
        // Every column slot is drawn, with the filler where the group has fewer rails or a rail
        // fewer courses than M, so every page keeps the same grid.
        for (int spalte = 0; spalte < t.spaltenJeSeite; ++spalte) {
            CPLN_O_Schiene* schiene = schieneInSpalte(lage.ersteSpalte + spalte);
            maler.text(spaltenZelle(spalte, zeilenY(1)), schiene != nullptr ? schiene->bez : kKeineSchiene,
                       DruckAusrichtung::Links);
            for (int kurs = 0; kurs < t.maxKurse; ++kurs) {
                const CPLN_O_Kurs* imKopf = schiene != nullptr ? kursNr(*schiene, kurs) : nullptr;
                maler.text(spaltenZelle(spalte, zeilenY(2 + kurs)), imKopf != nullptr ? imKopf->bez : kKeineSchiene,
                           DruckAusrichtung::Links);
            }
        }
    }
    // The header block ends with a dotted line in the empty line before the first student.
    linieUnter(maler, zeilenY(t.kopfZeilen + 1) + lh / 2);
}

void CPLN_Druck::druckeKollegiat(CDruckMaler& maler, const CPLN_O_Kollegiat& kollegiat, int y,
                                 const Seite& lage) const {
    maler.text(namensZelle(y), kollegiat.spaltenText(0), DruckAusrichtung::Links);
    for (int spalte = 0; spalte < m_tabelle.spaltenJeSeite; ++spalte) {
        const int index = lage.ersteSpalte + spalte;
        std::string text;
        if (istKursTabelle()) {
            // The index counts over all groups across, so the second page group continues with the
            // next enrolments.
            text = kollegiat.kursDerAktivenBelegung(index);
        } else if (CPLN_O_Schiene* schiene = schieneInSpalte(index)) {
            text = kollegiat.kurseInSchiene(schiene);
            // Two or more names ("a#b") show a collision; a rail without a course of the
            // student stays blank.
            if (text == " - ") {
                text = " ";
            }
        } else {
            // Slots past the last rail stay blank in student rows, unlike the filler in the
            // header.
            text = " ";
        }
        maler.text(spaltenZelle(spalte, y), text, DruckAusrichtung::Links);
    }
}

bool CPLN_Druck::druckeFuss(CDruckMaler& maler, int fuss, int y, const Seite& lage) const {
    if (fuss > m_tabelle.fussZeilen) {
        return false;
    }
    // Row 0 is only a separator at mid-height of its line; row 2 prints its label and no column
    // cells.
    if (fuss == 0) {
        linieUnter(maler, y + m_metrik.zeilenHoehe / 2);
        return true;
    }
    if (fuss == 1) {
        maler.text(namensZelle(y), "Stunden/Anzahl:", DruckAusrichtung::Links);
    } else if (fuss == 2) {
        maler.text(namensZelle(y), "Lehrer:", DruckAusrichtung::Links);
        return true;
    }
    for (int spalte = 0; spalte < m_tabelle.spaltenJeSeite; ++spalte) {
        // The course table has no rail per column, so every footer cell keeps the filler.
        CPLN_O_Schiene* schiene = istKursTabelle() ? nullptr : schieneInSpalte(lage.ersteSpalte + spalte);
        std::string text = kKeineSchiene;
        if (schiene != nullptr && fuss == 1) {
            text = schiene->stundenUndSummeText();
        } else if (schiene != nullptr) {
            const CPLN_O_Kurs* kurs = kursNr(*schiene, fuss - 3);
            // A course without a teacher, or with a blank abbreviation, keeps the filler; other
            // abbreviations are cut to six characters.
            const std::string kuerzel = kurs != nullptr && kurs->lehrer != nullptr ? getrimmt(kurs->lehrer->kuerzel) : "";
            if (!kuerzel.empty()) {
                text = kuerzel.substr(0, 6);
            }
        }
        maler.text(spaltenZelle(spalte, y), text, DruckAusrichtung::Links);
    }
    return true;
}
