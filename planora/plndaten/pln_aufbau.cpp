/*
 * Creates plan records with new, fills the fields a read file would fill, and appends each one to
 * the matching list of CPLN_Daten; the returned reference lets a caller link later records to it.
 * Each identifier comes from one running counter added to a base per kind of record (1000
 * students, 2000 enrolments, 3000 subjects, 4000 courses, 5000 rails, 6000 teachers) and is
 * formatted by nullGefuellt to width 6. So the first subject made gets 3000 + 1, and the course
 * made after it gets 4000 + 2. Records are added first and fertig() is called last, because it
 * counts and links over everything given.
 */
#include "pln_aufbau.h"

#include "pln_daten.h"
#include "pln_o_belegung.h"
#include "pln_o_fach.h"
#include "pln_o_kollegiat.h"
#include "pln_o_kurs.h"
#include "pln_o_kursinschiene.h"
#include "pln_o_lehrer.h"
#include "pln_o_schiene.h"
#include "pln_o_schuldaten.h"
#include "tools/utility.h"

// The year id is the same for every plan built here. A school record is added only when none
// exists yet, and schule() may overwrite it later.
CPLN_Aufbau::CPLN_Aufbau(CPLN_Daten& daten, const std::string& schuljahr) : m_daten(daten) {
    m_daten.setzeSchuljahr(schuljahr);
    m_daten.schuljahrId = "000001";
    if (m_daten.schuldaten().leer()) {
        auto* schule = new CPLN_O_Schuldaten();
        schule->nummer = "0001";
        schule->kurzBez = "Beispielschule";
        m_daten.schuldaten().anhaengen(schule);
    }
}

CPLN_O_Fach& CPLN_Aufbau::fach(const std::string& bez, int jahrgang, const std::string& stdGk) {
    auto* fach = new CPLN_O_Fach();
    // The subject's cohort is one of the two course phases that setzeSchuljahr derived from the
    // year text; any jahrgang other than 12 gives the K13 phase.
    fach->kursphase = jahrgang == 12 ? m_daten.kursphase12() : m_daten.kursphase13();
    fach->schluessel = bez;
    fach->bez = bez;
    fach->beleg = "L ABCD  ";
    fach->stdGk = stdGk;
    fach->bezLk = bez;
    fach->bezGk = bez;
    fach->fachId = nullGefuellt(3000 + m_naechsteId++, 6);
    m_daten.faecher().anhaengen(fach);
    return *fach;
}

CPLN_O_Lehrer& CPLN_Aufbau::lehrer(const std::string& kuerzel, const std::string& name) {
    auto* lehrer = new CPLN_O_Lehrer();
    lehrer->kuerzel = kuerzel;
    lehrer->name = name;
    lehrer->lehrerId = nullGefuellt(6000 + m_naechsteId++, 6);
    m_daten.lehrer().anhaengen(lehrer);
    return *lehrer;
}

CPLN_O_Kurs& CPLN_Aufbau::kurs(const std::string& name, CPLN_O_Fach& fach, const std::string& art,
                               const std::string& stunden, CPLN_O_Lehrer* lehrer) {
    auto* kurs = new CPLN_O_Kurs();
    // Whether the course is K12 follows from its subject's phase and not from a parameter, so a
    // course always takes the cohort of its subject.
    const bool k12 = fach.kursphase == m_daten.kursphase12();
    // A basic course is created with kind "K" and then gets art "G" on the next line; other kinds
    // pass through unchanged in both places.
    kurs->erzeugeNeu(name, k12 ? '2' : '3', art == "G" ? "K" : art, &fach, m_daten.schuljahrId);
    kurs->art = art == "G" ? "G" : art;
    kurs->kursId = nullGefuellt(4000 + m_naechsteId++, 6);
    kurs->stdvl = "-";
    kurs->lehrer = lehrer;
    kurs->lehrerId = lehrer != nullptr ? lehrer->lehrerId : "";
    kurs->stdText = stunden;
    kurs->berechneStunden();
    m_daten.kurse().anhaengen(kurs);
    return *kurs;
}

CPLN_O_Schiene& CPLN_Aufbau::schiene(const std::string& bez, int stunden, const std::string& name) {
    // Builds the rail as the two-argument form does, then replaces the name, which that form had
    // set to the short name.
    CPLN_O_Schiene& neu = schiene(bez, stunden);
    neu.name = name;
    return neu;
}

CPLN_O_Schiene& CPLN_Aufbau::schiene(const std::string& bez, int stunden) {
    auto* schiene = new CPLN_O_Schiene();
    schiene->schj = m_daten.schuljahrId;
    schiene->bez = bez;
    schiene->name = bez;
    // Rails are numbered in the order they are made, counted before the new one is appended: the
    // third rail made gets zahlText(3).
    schiene->sortText = zahlText(m_daten.schienen().anzahl() + 1);
    schiene->setzeStunden(stunden);
    schiene->blId = nullGefuellt(5000 + m_naechsteId++, 6);
    m_daten.schienen().anhaengen(schiene);
    return *schiene;
}

// A placement that platziereKurs refuses (already in that rail, or no free slot left) is skipped
// without notice.
void CPLN_Aufbau::platziere(CPLN_O_Kurs& kurs, std::initializer_list<CPLN_O_Schiene*> schienen) {
    for (CPLN_O_Schiene* schiene : schienen) {
        m_daten.platziereKurs(kurs, *schiene);
    }
}

CPLN_O_KursInSchiene* CPLN_Aufbau::platziere(CPLN_O_Kurs& kurs, CPLN_O_Schiene& schiene, bool fixiert) {
    CPLN_O_KursInSchiene* kis = m_daten.platziereKurs(kurs, schiene);
    if (kis != nullptr && fixiert) {
        kis->fix = "F";
    }
    return kis;
}

CPLN_O_Kollegiat& CPLN_Aufbau::kollegiat(const std::string& famName, const std::string& rufName, int jahrgang,
                                         const std::string& klasse) {
    auto* kollegiat = new CPLN_O_Kollegiat();
    kollegiat->k12 = jahrgang == 12;
    kollegiat->kursphase = kollegiat->k12 ? m_daten.kursphase12() : m_daten.kursphase13();
    kollegiat->famName = famName;
    kollegiat->rufName = rufName;
    kollegiat->parllKl = klasse;
    kollegiat->koId = nullGefuellt(1000 + m_naechsteId++, 6);
    (kollegiat->k12 ? m_daten.anzeige.k12Da : m_daten.anzeige.k13Da) = true;
    m_daten.kollegiaten().anhaengen(kollegiat);
    return *kollegiat;
}

CPLN_O_Belegung& CPLN_Aufbau::belegung(CPLN_O_Kollegiat& kollegiat, CPLN_O_Fach& fach, const std::string& art,
                                       CPLN_O_Kurs* kurs) {
    auto* belegung = new CPLN_O_Belegung();
    belegung->kollegiat = &kollegiat;
    belegung->koId = kollegiat.koId;
    belegung->fach = &fach;
    belegung->faId = fach.fachId;
    belegung->art = art;
    // Whether the enrolment counts is decided by zaehltImJahrgang from its kind and the student's
    // cohort.
    belegung->aktiv = CPLN_O_Belegung::zaehltImJahrgang(art, kollegiat.k12);
    belegung->bgId = nullGefuellt(2000 + m_naechsteId++, 6);
    belegung->fix = "N";
    (kollegiat.k12 ? belegung->kurs12 : belegung->kurs13) = kurs;
    (kollegiat.k12 ? belegung->ks12Id : belegung->ks13Id) = kurs != nullptr ? kurs->kursId : "";
    kollegiat.fuegeBelegungHinzu(belegung);
    m_daten.belegungen().anhaengen(belegung);
    return *belegung;
}

void CPLN_Aufbau::schule(const std::string& nummer, const std::string& amtlBez1,
                         const std::string& amtlBez2, const std::string& kurzBez) {
    CPLN_O_Schuldaten* schule = nullptr;
    // Only the first school record is used; the loop stops at once.
    for (CPLN_O_Schuldaten* vorhanden : m_daten.schuldaten().saetze<CPLN_O_Schuldaten>()) {
        schule = vorhanden;
        break;
    }
    if (schule == nullptr) {
        schule = new CPLN_O_Schuldaten();
        m_daten.schuldaten().anhaengen(schule);
    }
    schule->nummer = nummer;
    schule->amtlBez1 = amtlBez1;
    schule->amtlBez2 = amtlBez2;
    schule->kurzBez = kurzBez;
}

CPLN_O_Kurs& CPLN_Aufbau::kursAnderesJahr(const std::string& name, CPLN_O_Fach& fach,
                                          const std::string& art, const std::string& schuljahrId,
                                          int jahrgang, CPLN_O_Lehrer* lehrer) {
    auto* kurs = new CPLN_O_Kurs();
    kurs->bez = name;
    kurs->schj = schuljahrId;
    kurs->jgst = jahrgang == 12 ? "12" : "13";
    kurs->art = art;
    // The subject link goes into index 0 for year 12 and index 2 for year 13.
    const size_t halbjahr = jahrgang == 12 ? 0 : 2;
    kurs->fach[halbjahr] = &fach;
    kurs->fachId[halbjahr] = fach.fachId;
    kurs->kursId = nullGefuellt(4000 + m_naechsteId++, 6);
    kurs->stdvl = "-";
    kurs->lehrer = lehrer;
    kurs->lehrerId = lehrer != nullptr ? lehrer->lehrerId : "";
    // The course is marked as not of the planned year and goes to the other years' list, not to
    // the list of courses to place.
    kurs->setzeAktuellesJahr(false);
    kurs->berechneStunden();
    m_daten.andereKurse().anhaengen(kurs);
    return *kurs;
}

// Unlike belegung(), this sets kurs12 whatever the student's cohort is, and keeps the id in step
// with the pointer (empty for null).
void CPLN_Aufbau::setzeKurs12(CPLN_O_Belegung& belegung, CPLN_O_Kurs* kurs) {
    belegung.kurs12 = kurs;
    belegung.ks12Id = kurs != nullptr ? kurs->kursId : "";
}

void CPLN_Aufbau::fixiere(CPLN_O_Kurs& kurs) { kurs.setzeFixiert(true); }

void CPLN_Aufbau::fixiere(CPLN_O_Belegung& belegung) { belegung.fix = "F"; }

void CPLN_Aufbau::fertig() { m_daten.nachDemLesen(); }
