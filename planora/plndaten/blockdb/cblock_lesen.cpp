/*
 * Reads a Block database into the planning data. It opens the file, then walks a table of steps,
 * one per table; each step gives a row reader for every row. The step order is required, because
 * later readers find earlier records by id. Courses need teachers and subjects, enrolments need
 * students and courses, and placements need rails and courses. Rows that do not belong are
 * reported and skipped. After the last step the database is closed and nachDemLesen() runs.
 */
#include "cblock_lesen.h"

#include "blockdb/datenbank.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_schuldaten.h"
#include "tools/utility.h"

using blockdb::Datensatzgruppe;

// One read step: table, recordset kind, the progress and problem messages, flags for reading, and
// the member function that reads one row.
struct CBLOCK_Lesen::Schritt {
    const char* tabelle;
    Datensatzgruppe::Art art;
    const char* fortschritt;
    const char* problem;
    bool nurErsteZeile;
    bool leerErlaubt;   // the kurs step tests for an empty table and reads on
    bool weiterBeiFehler;  // rails and placements: the read goes on after a failure
    void (CBLOCK_Lesen::*zeile)(Datensatzgruppe&);
};

CBLOCK_Lesen::CBLOCK_Lesen(CPLN_Daten& daten) : m_daten(daten) {}

int CBLOCK_Lesen::lese() {
    const std::string pfad = m_daten.pfad;
    // Without a path nothing is opened and no message is given.
    if (pfad.empty()) {
        return 0;
    }
    m_daten.meldung("Daten lesen");
    m_daten.meldung("Datenbank " + pfad + " wird geöffnet");

    blockdb::Datenbank datenbank;
    try {
        // If the file cannot be opened, the engine's error number is kept, its description shown,
        // and the read stops before any step.
        datenbank.oeffneDatei(m_daten.offeneDatei(), true, true, "");
    } catch (const blockdb::DbFehler& fehler) {
        m_daten.meldung("Probleme beim Öffnen der Datenbank " + pfad);
        m_fehlerNummer = fehler.nummer();
        m_daten.zeigeHinweis(fehler.beschreibung());
        return 0;
    }
    m_daten.meldung("Öffnen DB");

    using A = Datensatzgruppe::Art;
    // The school year comes before subjects, courses, students and rails, since those compare
    // their school year or course phase against it.
    static const Schritt schritte[] = {
        {"schule", A::Tabelle, "Lesen Schuldaten", "Probleme beim Lesen der Schuldaten", true, false, false,
         &CBLOCK_Lesen::leseSchule},
        {"schjahr", A::Tabelle, "Lesen Schuljahr", "Probleme beim Lesen des Schuljahres", true, false, false,
         &CBLOCK_Lesen::leseSchuljahr},
        {"fachang", A::Tabelle, "Lesen Fachangebotsdaten", "Probleme beim Lesen der Fachangebotsdaten", false, false,
         false, &CBLOCK_Lesen::leseFach},
        {"lehrer", A::Tabelle, "Lesen Lehrerdaten ", "Probleme beim Lesen der Lehrerdaten", false, false, false,
         &CBLOCK_Lesen::leseLehrer},
        {"kurs", A::Tabelle, "Lesen Kursdaten", "Probleme beim Lesen der Kursdaten", false, true, false,
         &CBLOCK_Lesen::leseKurs},
        {"kolleg", A::Tabelle, "Lesen Kollegiatendaten", "Probleme beim Lesen der Kollegiatendaten", false, false,
         false, &CBLOCK_Lesen::leseKollegiat},
        {"belegung", A::Tabelle, "Lesen Belegungen", "Probleme beim Lesen der Belegungsdaten", false, false, false,
         &CBLOCK_Lesen::leseBelegung},
        {"block", A::Tabelle, "Lesen Blockdaten", "Lesefehler bei Schienendaten. Keine Schiene ?", false, false, true,
         &CBLOCK_Lesen::leseSchiene},
        {"ckkurs", A::Dynaset, "Lesen Block-Kurs-Daten", "Lesefehler bei KursInSchienen. Keine gesetzte Kurse ?", false,
         false, true, &CBLOCK_Lesen::leseKursInSchiene},
    };

    for (const Schritt& schritt : schritte) {
        // Each step opens a fresh recordset on the same open database.
        Datensatzgruppe saetze(datenbank);
        try {
            saetze.oeffne(schritt.art, schritt.tabelle);
            // Only the course step may skip an empty table without calling moveFirst.
            if (!(schritt.leerErlaubt && saetze.anzahl() == 0)) {
                saetze.moveFirst();
                while (!saetze.eof()) {
                    (this->*schritt.zeile)(saetze);
                    // School and school year use only their first row.
                    if (schritt.nurErsteZeile) {
                        break;
                    }
                    saetze.moveNext();
                }
            }
            saetze.schliesse();
            m_daten.meldung(schritt.fortschritt);
        } catch (const blockdb::DbFehler& fehler) {
            m_daten.meldung(schritt.problem);
            // For rails and placements the error is only reported: the error number stays unset
            // and the read goes on, so lese() can still return 1.
            if (!schritt.weiterBeiFehler) {
                m_fehlerNummer = fehler.nummer();
                m_daten.zeigeHinweis(fehler.beschreibung());
                return 0;
            }
        }
    }

    datenbank.schliesse();
    m_daten.nachDemLesen();
    return 1;
}

void CBLOCK_Lesen::leseSchule(Datensatzgruppe& saetze) {
    // Every school row read is appended; the step reads only the first one.
    auto* schule = new CPLN_O_Schuldaten();
    schule->nummer = saetze.text("SH_NUMMER");
    schule->amtlBez1 = saetze.text("SH_AMTLBEZ1");
    schule->amtlBez2 = saetze.text("SH_AMTLBEZ2");
    schule->kurzBez = saetze.text("SH_KURZBEZ");
    m_daten.schuldaten().anhaengen(schule);
    m_daten.meldung("SchulNr: " + schule->nummer + " Schule: " + schule->kurzBez);
}

void CBLOCK_Lesen::leseSchuljahr(Datensatzgruppe& saetze) {
    m_daten.setzeSchuljahr(saetze.text("SJ_SCHJ"));
    m_daten.schuljahrId = saetze.text("SJ_VFP_ID");
    m_daten.jahrgangsMarke12 = saetze.text("SJ_AA_12");
    m_daten.jahrgangsMarke13 = saetze.text("SJ_AA_13");
    m_daten.meldung("Schuljahr: " + m_daten.schuljahr() + " ID:" + m_daten.schuljahrId);
}

void CBLOCK_Lesen::leseFach(Datensatzgruppe& saetze) {
    const std::string kursphase = saetze.text("FA_KURSPH");
    // Subjects of a course phase other than the two years being planned are reported and skipped.
    if (kursphase != m_daten.kursphase12() && kursphase != m_daten.kursphase13()) {
        m_daten.meldung("Kein Fach im Schuljahr: " + kursphase + saetze.text("FA_BEZ"));
        return;
    }
    auto* fach = new CPLN_O_Fach();
    fach->kursphase = kursphase;
    fach->schluessel = saetze.text("FA_PSCHL");
    fach->bez = saetze.text("FA_BEZ");
    fach->beleg = saetze.text("FA_BELEG");
    fach->stdGk = saetze.text("FA_STDGK");
    fach->bezLk = saetze.text("FA_BEZLK");
    fach->bezGk = saetze.text("FA_BEZGK");
    fach->gleich = saetze.text("FA_GLEICH");
    fach->fachId = saetze.text("FA_VFP_ID");
    fach->merk1 = saetze.text("FA_MERK1");
    m_daten.faecher().anhaengen(fach);
}

void CBLOCK_Lesen::leseLehrer(Datensatzgruppe& saetze) {
    auto* lehrer = new CPLN_O_Lehrer();
    lehrer->kuerzel = saetze.text("LE_KUERZ");
    lehrer->name = saetze.text("LE_BEZ");
    lehrer->lehrerId = saetze.text("LE_VFP_ID");
    m_daten.lehrer().anhaengen(lehrer);
}

void CBLOCK_Lesen::leseKurs(Datensatzgruppe& saetze) {
    auto* kurs = new CPLN_O_Kurs();
    kurs->schj = saetze.text("KS_SCHJ");
    kurs->bez = saetze.text("KS_BEZ");
    // A course belongs to the plan only when its school year id matches the one just read. Other
    // courses go to andereKurse() and never enter subject slots.
    const bool geplant = kurs->schj == m_daten.schuljahrId;
    kurs->setzeAktuellesJahr(geplant);

    kurs->lehrerId = saetze.text("KS_LE_ID");
    // The teacher is looked up by id, so teachers must already be read.
    kurs->lehrer = m_daten.lehrerVonId(kurs->lehrerId);

    kurs->jgst = saetze.text("KS_JGST");
    kurs->setzeArtAusGespeichert(saetze.text("KS_LKGK"));
    const std::string fixGelesen = saetze.text("KS_STDVL");
    kurs->stdvl = fixGelesen;
    kurs->sortNr = static_cast<int>(saetze.zahl("KS_SORT"));
    kurs->kursId = saetze.text("KS_VFP_ID");
    kurs->min = static_cast<int>(saetze.zahl("KS_MIN"));
    kurs->max = static_cast<int>(saetze.zahl("KS_MAX"));
    kurs->opt = static_cast<int>(saetze.zahl("KS_OPT"));

    // Half-years 2 and 4 repeat the subject of 1 and 3 unless it changes.
    const std::string ids[CPLN_O_Kurs::kHalbjahre] = {saetze.text("KS_FA_ID1"), saetze.text("KS_FA_ID2"),
                                                       saetze.text("KS_FA_ID3"), saetze.text("KS_FA_ID4")};
    for (int halbjahr = 0; halbjahr < CPLN_O_Kurs::kHalbjahre; ++halbjahr) {
        // A second half-year (index 1 or 3) that repeats the previous id is stored with an empty
        // id and no subject. For example, ids A, A, B, C become A, empty, B, C.
        const bool wiederholt = halbjahr % 2 == 1 && ids[halbjahr] == ids[halbjahr - 1];
        kurs->fachId[halbjahr] = wiederholt ? std::string() : ids[halbjahr];
        kurs->fach[halbjahr] = wiederholt ? nullptr : m_daten.fachVonId(kurs->fachId[halbjahr]);
        if (geplant && kurs->fach[halbjahr] != nullptr) {
            kurs->fach[halbjahr]->fuegeKursHinzu(kurs);
        }
    }

    kurs->stdText = saetze.text("KS_STD");
    kurs->berechneStunden();

    // A stored mark other than "F" or "-" counts as undecided. For a planned advanced course of
    // year 13, that makes the course fixed ("F").
    const bool entschieden = fixGelesen == "F" || fixGelesen == "-";
    if (!entschieden && geplant && kurs->istK13Kurs() && istLkArt(kurs->art)) {
        kurs->stdvl = "F";
    }
    (geplant ? m_daten.kurse() : m_daten.andereKurse()).anhaengen(kurs);
}

void CBLOCK_Lesen::leseKollegiat(Datensatzgruppe& saetze) {
    const std::string kursphase = saetze.text("KO_KURSPH");
    if (kursphase != m_daten.kursphase12() && kursphase != m_daten.kursphase13()) {
        m_daten.meldung("Kollegiat nicht  im Schuljahr: " + saetze.text("KO_FAMNAME") + " " +
                        saetze.text("KO_RUFNAME"));
        return;
    }
    auto* kollegiat = new CPLN_O_Kollegiat();
    // Reading a student of a year group records that the group is present, for the display's
    // year-group switches.
    kollegiat->k12 = kursphase == m_daten.kursphase12();
    (kollegiat->k12 ? m_daten.anzeige.k12Da : m_daten.anzeige.k13Da) = true;
    kollegiat->kursphase = kursphase;
    kollegiat->famName = saetze.text("KO_FAMNAME");
    kollegiat->rufName = saetze.text("KO_RUFNAME");
    kollegiat->parllKl = saetze.text("KO_PARLLKL");
    kollegiat->koId = saetze.text("KO_VFP_ID");
    m_daten.kollegiaten().anhaengen(kollegiat);
}

void CBLOCK_Lesen::leseBelegung(Datensatzgruppe& saetze) {
    const std::string koId = saetze.text("BG_KO_ID");
    // An enrolment whose student id matches no read student is reported and dropped.
    if (!m_daten.kollegiatExistiert(koId)) {
        m_daten.meldung("!Kein Kollegiat zur Belegung!");
        return;
    }
    auto* belegung = new CPLN_O_Belegung();
    belegung->koId = koId;
    belegung->kollegiat = m_daten.kollegiatVonId(koId);
    if (belegung->kollegiat != nullptr) {
        belegung->kollegiat->fuegeBelegungHinzu(belegung);
    }
    belegung->ks12Id = saetze.text("BG_KS_ID_12");
    belegung->ks13Id = saetze.text("BG_KS_ID_13");
    belegung->kurs12 = m_daten.kursVonId(belegung->ks12Id);
    belegung->kurs13 = m_daten.kursVonId(belegung->ks13Id);
    belegung->faId = saetze.text("BG_FA_ID");
    belegung->fach = m_daten.fachVonId(belegung->faId);
    // Only the first character of the enrolment kind is kept.
    belegung->art = saetze.text("BG_ART").substr(0, 1);
    // Without a student the enrolment counts as not in year 12 when deciding whether it is active.
    const bool k12 = belegung->kollegiat != nullptr && belegung->kollegiat->k12;
    belegung->aktiv = CPLN_O_Belegung::zaehltImJahrgang(belegung->art, k12);
    belegung->bgId = saetze.text("BG_VFP_ID");
    belegung->setzeFixAusText(saetze.text("BG_FIX"));
    m_daten.belegungen().anhaengen(belegung);
}

void CBLOCK_Lesen::leseSchiene(Datensatzgruppe& saetze) {
    // Rails of other school years are reported and skipped, so their placements find no rail in
    // the next step.
    if (saetze.text("BL_SCHJ") != m_daten.schuljahrId) {
        m_daten.meldung("!Schiene nicht im Schuljahr!");
        return;
    }
    auto* schiene = new CPLN_O_Schiene();
    schiene->schj = saetze.text("BL_SCHJ");
    schiene->bez = saetze.text("BL_BEZ");
    schiene->name = saetze.text("BL_NAME");
    // Sort order and hours are read as numbers and stored again as text.
    schiene->sortText = zahlText(saetze.zahl("BL_SORT"));
    schiene->stdText = zahlText(saetze.zahl("BL_STD"));
    schiene->blId = saetze.text("BL_VFP_ID");
    schiene->fixText = saetze.text("BL_FIX");
    m_daten.schienen().anhaengen(schiene);
}

void CBLOCK_Lesen::leseKursInSchiene(Datensatzgruppe& saetze) {
    const std::string blId = saetze.text("CK_BL_ID");
    CPLN_O_Schiene* schiene = m_daten.schieneVonId(blId);
    if (schiene == nullptr) {
        m_daten.meldung("!KiS nicht im Schuljahr!");
        return;
    }
    auto* kis = new CPLN_O_KursInSchiene();
    kis->blId = blId;
    kis->schiene = schiene;
    kis->ksId = saetze.text("CK_KS_ID");
    kis->kurs = m_daten.kursVonId(kis->ksId);
    kis->ckId = saetze.text("CK_VFP_ID");
    kis->fix = saetze.text("CK_FIX");
    // A placement whose course is not found is still appended but placed in no course.
    if (kis->kurs != nullptr) {
        kis->kurs->platziereInSchiene(kis);
    }
    m_daten.kursInSchienen().anhaengen(kis);
}
