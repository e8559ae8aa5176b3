/*
 * Saves the plan held in CPLN_Daten into a Block database file through the blockdb engine.
 * schreibeInDatei opens the file, starts one transaction and empties the nine tables.
 * nummeriereNeu then gives each record a fresh six-digit identifier and copies the references from
 * the links. A table of steps calls one writer per table in a fixed order. Each writer appends
 * rows through Zeilen, which opens a table record set and closes it when it goes out of scope. A
 * DbFehler while opening, emptying or writing rolls the transaction back, keeps the engine's text
 * in m_fehlerText and shows it; the transaction is committed only after the last step.
 */
#include "cblock_schreiben.h"

#include "blockdb/datenbank.h"
#include "blockdb/zeichensatz.h"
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

using blockdb::Datenbank;
using blockdb::Datensatzgruppe;
using blockdb::Wert;

namespace {

// Six digits with leading zeros (1000 gives "001000").
std::string kennung(int nummer) { return nullGefuellt(nummer, 6); }

// Empty texts are written as one blank.
Wert text(const std::string& wert) { return wert.empty() ? std::string(" ") : wert; }

// Fields of a unique index that the administration leaves empty (a teacher's short sign, a
// rail's name) are written as no value: a blank would make the second such row collide with
// the first, and the whole save would fail. The reader reads no value as an empty text.
Wert eindeutigerText(const std::string& wert) { return wert.empty() ? Wert{} : Wert{wert}; }

// Numeric columns (sort numbers, the minimum, maximum and optimum sizes, rail hours) are stored as
// std::int64_t values.
Wert zahl(long long wert) { return static_cast<std::int64_t>(wert); }

// The tables in the order in which they are emptied.
constexpr const char* kTabellen[] = {"schule", "schjahr", "fachang", "kurs", "kolleg",
                                     "belegung", "block", "ckkurs", "lehrer"};

// Appends one row per call of `fuelle` to a table record set.
class Zeilen {
public:
    // The record set is opened as a table set once and stays open for the whole life of the
    // object, so all rows of one writer go through the same set.
    Zeilen(Datenbank& datenbank, const char* tabelle) : m_saetze(datenbank) {
        m_saetze.oeffne(Datensatzgruppe::Art::Tabelle, tabelle);
    }
    // Closing in the destructor also runs when a writer throws: the set is closed during
    // unwinding, before the catch in schreibeInDatei rolls the transaction back.
    ~Zeilen() { m_saetze.schliesse(); }
    // Adds an empty row and hands back the record set, so the caller sets the fields on it and
    // then calls speichere to store that row.
    Datensatzgruppe& neu() {
        m_saetze.addNew();
        return m_saetze;
    }
    void speichere() { m_saetze.update(); }

private:
    Datensatzgruppe m_saetze;
};

// Deletes every row of each table in kTabellen order, inside the caller's transaction, so the
// deletions count only if the whole save is committed.
void leereTabellen(Datenbank& datenbank) {
    for (const char* tabelle : kTabellen) {
        Datensatzgruppe saetze(datenbank);
        saetze.oeffne(Datensatzgruppe::Art::Tabelle, tabelle);
        // moveFirst is called only when the table has rows; an empty table goes straight to the
        // eof test and the loop does not run.
        if (saetze.anzahl() > 0) {
            saetze.moveFirst();
        }
        while (!saetze.eof()) {
            saetze.loesche();
            saetze.moveNext();
        }
        saetze.schliesse();
    }
}

}  // namespace

// One write step: the writer method to call, the message shown when it succeeds and the message
// shown before the engine's error text when it throws.
struct CBLOCK_Schreiben::Schritt {
    void (CBLOCK_Schreiben::*schreibe)(Datenbank&);
    const char* erfolg;
    const char* problem;
};

CBLOCK_Schreiben::CBLOCK_Schreiben(CPLN_Daten& daten) : m_daten(daten) {}

// An empty name stays an empty path so that schreibeInDatei reports it; any other name is turned
// into a path by zeichensatz::dateiPfad.
int CBLOCK_Schreiben::schreibeDatei(const std::string& datei, const std::string& pfad) {
    return schreibeInDatei(datei.empty() ? std::filesystem::path() : zeichensatz::dateiPfad(datei), pfad);
}

int CBLOCK_Schreiben::schreibeInDatei(const std::filesystem::path& datei, const std::string& pfad) {
    // Old messages and the last error text are cleared first, so fehlerText is empty after a save
    // that succeeds.
    m_daten.leereMeldungen();
    m_fehlerText.clear();
    if (datei.empty()) {
        m_daten.meldung("Leere Datenbankbezeichnung!");
        return 0;
    }

    Datenbank datenbank;
    try {
        datenbank.oeffneDatei(datei, false, false, "");
        datenbank.beginneTransaktion();
        leereTabellen(datenbank);
    } catch (const blockdb::DbFehler& fehler) {
        // When opening fails, no transaction has begun, so the rollback runs only when the
        // database reports an open transaction.
        if (datenbank.inTransaktion()) {
            datenbank.verwerfeTransaktion();
        }
        meldeFehler(fehler.beschreibung());
        return 0;
    }

    // The numbering runs after the tables are emptied and before any row is written, so every
    // table gets the same new identifiers. It changes the records in memory even when a later step
    // fails.
    nummeriereNeu();
    m_daten.meldung("Datenbank " + pfad + " wird erzeugt");

    // Order of writing: school, school year, subjects, teachers, courses, students, enrolments,
    // rails, courses in rails.
    static const Schritt schritte[] = {
        {&CBLOCK_Schreiben::schreibeSchule, "Schuldaten sind geschrieben", "Probleme beim Schreiben der Schuldaten"},
        {&CBLOCK_Schreiben::schreibeSchuljahr, "Schuljahresdaten sind geschrieben",
         "Probleme beim Schreiben des Schuljahres"},
        {&CBLOCK_Schreiben::schreibeFaecher, "Fachangebot", "Probleme beim Schreiben der Fachangebotsdaten"},
        {&CBLOCK_Schreiben::schreibeLehrer, "Lehrerdaten", "Probleme beim Schreiben der Lehrerdaten"},
        {&CBLOCK_Schreiben::schreibeKurse, "Kurse", "Probleme beim Schreiben der Kursdaten"},
        {&CBLOCK_Schreiben::schreibeKollegiaten, "Kollegiaten", "Probleme beim Schreiben der Kollegiatendaten"},
        {&CBLOCK_Schreiben::schreibeBelegungen, "Belegungen", "Probleme beim Schreiben der Belegungsdaten"},
        {&CBLOCK_Schreiben::schreibeSchienen, "Schienen/Blöcke", "Probleme beim Schreiben der Schienendaten"},
        {&CBLOCK_Schreiben::schreibeKurseInSchienen, "Kurse in Schienen",
         "Probleme beim Schreiben der KursInSchienen"},
    };
    // The first step that throws rolls back, reports and returns 0; the steps after it are not
    // run.
    for (const Schritt& schritt : schritte) {
        try {
            (this->*schritt.schreibe)(datenbank);
            m_daten.meldung(schritt.erfolg);
            // After the school year, an extra heading is shown; the success messages of the steps
            // that follow then read as a list of the tables written.
            if (schritt.schreibe == &CBLOCK_Schreiben::schreibeSchuljahr) {
                m_daten.meldung("Folgende Daten sind geschrieben:");
            }
        } catch (const blockdb::DbFehler& fehler) {
            m_daten.meldung(schritt.problem);
            datenbank.verwerfeTransaktion();
            meldeFehler(fehler.beschreibung());
            return 0;
        }
    }
    try {
        // The commit and the close share one catch: if either throws, the method returns 0 with
        // the engine's text and does not report success.
        datenbank.bestaetigeTransaktion();
        datenbank.schliesse();
    } catch (const blockdb::DbFehler& fehler) {
        meldeFehler(fehler.beschreibung());
        return 0;
    }
    m_daten.meldung("Alle Daten übertragen");
    return 1;
}

// The text is kept for fehlerText and also shown to the user through zeigeHinweis.
void CBLOCK_Schreiben::meldeFehler(const std::string& text) {
    m_fehlerText = text;
    m_daten.zeigeHinweis(text);
}

// Each kind of record gets its own block of numbers in list order: students from 1000, enrolments
// 2000, subjects 3000, courses 4000, rails 5000, teachers 6000, courses in rails 7000. For
// example, the third student gets "001002".
void CBLOCK_Schreiben::nummeriereNeu() {
    int nummer = 1000;
    for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        kollegiat->koId = kennung(nummer++);
    }
    nummer = 2000;
    for (CPLN_O_Belegung* belegung : m_daten.belegungen().saetze<CPLN_O_Belegung>()) {
        belegung->bgId = kennung(nummer++);
    }
    nummer = 3000;
    for (CPLN_O_Fach* fach : m_daten.faecher().saetze<CPLN_O_Fach>()) {
        fach->fachId = kennung(nummer++);
    }
    nummer = 4000;
    int sortierung = 1;
    // Both course lists share one counter and one sort sequence. With 40 courses in kurse, the
    // first course of andereKurse gets "004040" and sortNr 41.
    for (CPLN_Zeiger* liste : {&m_daten.kurse(), &m_daten.andereKurse()}) {
        for (CPLN_O_Kurs* kurs : liste->saetze<CPLN_O_Kurs>()) {
            kurs->kursId = kennung(nummer++);
            kurs->sortNr = sortierung++;
        }
    }
    nummer = 5000;
    sortierung = 1;
    for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
        schiene->blId = kennung(nummer++);
        // The rail's sort position is kept as text; schreibeSchienen turns it back into a number
        // for BL_SORT.
        schiene->sortText = zahlText(sortierung++);
    }
    nummer = 6000;
    for (CPLN_O_Lehrer* lehrer : m_daten.lehrer().saetze<CPLN_O_Lehrer>()) {
        lehrer->lehrerId = kennung(nummer++);
    }
    nummer = 7000;
    for (CPLN_O_KursInSchiene* kis : m_daten.kursInSchienen().saetze<CPLN_O_KursInSchiene>()) {
        kis->ckId = kennung(nummer++);
    }

    // References follow the links; a missing link gives an empty identifier.
    for (CPLN_O_Belegung* belegung : m_daten.belegungen().saetze<CPLN_O_Belegung>()) {
        // This second pass runs only after every identifier has been set, so each reference picks
        // up the new identifier of the record it links to.
        belegung->koId = belegung->kollegiatIdText();
        // An enrolment without a subject gets an empty subject reference, which text() later
        // writes as one blank.
        belegung->faId = belegung->fach == nullptr ? std::string() : belegung->fach->fachId;
        belegung->ks12Id = belegung->kurs12IdText();
        belegung->ks13Id = belegung->kurs13IdText();
    }
    for (CPLN_Zeiger* liste : {&m_daten.kurse(), &m_daten.andereKurse()}) {
        for (CPLN_O_Kurs* kurs : liste->saetze<CPLN_O_Kurs>()) {
            // Each half-year's subject reference is refreshed on its own.
            for (int halbjahr = 0; halbjahr < CPLN_O_Kurs::kHalbjahre; ++halbjahr) {
                kurs->fachId[halbjahr] = kurs->fachIdText(halbjahr);
            }
            kurs->lehrerId = kurs->lehrerIdText();
        }
    }
    for (CPLN_O_KursInSchiene* kis : m_daten.kursInSchienen().saetze<CPLN_O_KursInSchiene>()) {
        // Both sides of a course-in-rail row are taken from its links: the course and the rail.
        kis->ksId = kis->kursIdText();
        kis->blId = kis->schienenIdText();
    }
}

// Writes exactly one school row. When the plan has no school record, a default-constructed one is
// written instead, so the table still gets a row of blanks.
void CBLOCK_Schreiben::schreibeSchule(Datenbank& datenbank) {
    CPLN_Zeiger* erster = m_daten.schuldaten().ersterKnoten();
    const CPLN_O_Schuldaten leer;
    const CPLN_O_Schuldaten* schule = erster != nullptr ? erster->satzAls<CPLN_O_Schuldaten>() : &leer;
    Zeilen zeilen(datenbank, "schule");
    Datensatzgruppe& zeile = zeilen.neu();
    zeile.setzeFeld("SH_NUMMER", text(schule->nummer));
    zeile.setzeFeld("SH_AMTLBEZ1", text(schule->amtlBez1));
    zeile.setzeFeld("SH_AMTLBEZ2", text(schule->amtlBez2));
    zeile.setzeFeld("SH_KURZBEZ", text(schule->kurzBez));
    // The progress message shows the number and short name exactly as they are stored, blanks
    // included.
    m_daten.meldung(blockdb::alsText(text(schule->nummer)) + " " + blockdb::alsText(text(schule->kurzBez)));
    zeilen.speichere();
}

// Writes the single school-year row, with the year, the two year-group marks and the year's
// identifier.
void CBLOCK_Schreiben::schreibeSchuljahr(Datenbank& datenbank) {
    Zeilen zeilen(datenbank, "schjahr");
    Datensatzgruppe& zeile = zeilen.neu();
    zeile.setzeFeld("SJ_SCHJ", text(m_daten.schuljahr()));
    zeile.setzeFeld("SJ_AA_12", text(m_daten.jahrgangsMarke12));
    zeile.setzeFeld("SJ_AA_13", text(m_daten.jahrgangsMarke13));
    zeile.setzeFeld("SJ_VFP_ID", text(m_daten.schuljahrId));
    m_daten.meldung("Schuljahr: " + blockdb::alsText(text(m_daten.schuljahr())) +
                    " ID:" + blockdb::alsText(text(m_daten.schuljahrId)));
    zeilen.speichere();
}

// One row per subject, with each text field passed through text(), so an empty field is stored as
// one blank.
void CBLOCK_Schreiben::schreibeFaecher(Datenbank& datenbank) {
    Zeilen zeilen(datenbank, "fachang");
    for (const CPLN_O_Fach* fach : m_daten.faecher().saetze<CPLN_O_Fach>()) {
        Datensatzgruppe& zeile = zeilen.neu();
        zeile.setzeFeld("FA_KURSPH", text(fach->kursphase));
        zeile.setzeFeld("FA_PSCHL", text(fach->schluessel));
        zeile.setzeFeld("FA_BEZ", text(fach->bez));
        zeile.setzeFeld("FA_BELEG", text(fach->beleg));
        zeile.setzeFeld("FA_STDGK", text(fach->stdGk));
        zeile.setzeFeld("FA_GLEICH", text(fach->gleich));
        zeile.setzeFeld("FA_VFP_ID", text(fach->fachId));
        zeile.setzeFeld("FA_BEZLK", text(fach->bezLk));
        zeile.setzeFeld("FA_BEZGK", text(fach->bezGk));
        zeile.setzeFeld("FA_MERK1", text(fach->merk1));
        zeilen.speichere();
    }
}

// One row per teacher. Only the short sign goes through eindeutigerText; the name and identifier
// take the usual blank for empty.
void CBLOCK_Schreiben::schreibeLehrer(Datenbank& datenbank) {
    Zeilen zeilen(datenbank, "lehrer");
    for (const CPLN_O_Lehrer* lehrer : m_daten.lehrer().saetze<CPLN_O_Lehrer>()) {
        Datensatzgruppe& zeile = zeilen.neu();
        zeile.setzeFeld("LE_KUERZ", eindeutigerText(lehrer->kuerzel));
        zeile.setzeFeld("LE_BEZ", text(lehrer->name));
        zeile.setzeFeld("LE_VFP_ID", text(lehrer->lehrerId));
        zeilen.speichere();
    }
}

// The subject reference of half-year h goes to the h-th entry of kFachFelder, so the loop bound
// kHalbjahre must not exceed its four names.
void CBLOCK_Schreiben::schreibeKurse(Datenbank& datenbank) {
    static const char* const kFachFelder[] = {"KS_FA_ID1", "KS_FA_ID2", "KS_FA_ID3", "KS_FA_ID4"};
    Zeilen zeilen(datenbank, "kurs");
    for (CPLN_Zeiger* liste : {&m_daten.kurse(), &m_daten.andereKurse()}) {
        for (const CPLN_O_Kurs* kurs : liste->saetze<CPLN_O_Kurs>()) {
            Datensatzgruppe& zeile = zeilen.neu();
            zeile.setzeFeld("KS_SCHJ", text(kurs->schj));
            zeile.setzeFeld("KS_BEZ", text(kurs->bez));
            zeile.setzeFeld("KS_SORT", zahl(kurs->sortNr));
            zeile.setzeFeld("KS_LE_ID", text(kurs->lehrerId));
            for (int halbjahr = 0; halbjahr < CPLN_O_Kurs::kHalbjahre; ++halbjahr) {
                zeile.setzeFeld(kFachFelder[halbjahr], text(kurs->fachId[halbjahr]));
            }
            zeile.setzeFeld("KS_JGST", text(kurs->jgst));
            // The course kind "G" is stored as "K"; any other kind, such as "L", is written
            // unchanged.
            zeile.setzeFeld("KS_LKGK", text(kurs->art == "G" ? std::string("K") : kurs->art));
            // The hours come from stunden() and are stored as text, not through zahl().
            zeile.setzeFeld("KS_STD", text(zahlText(kurs->stunden())));
            zeile.setzeFeld("KS_STDVL", text(kurs->stdvl));
            zeile.setzeFeld("KS_VFP_ID", text(kurs->kursId));
            zeile.setzeFeld("KS_MIN", zahl(kurs->min));
            zeile.setzeFeld("KS_MAX", zahl(kurs->max));
            zeile.setzeFeld("KS_OPT", zahl(kurs->opt));
            zeilen.speichere();
        }
    }
}

void CBLOCK_Schreiben::schreibeKollegiaten(Datenbank& datenbank) {
    Zeilen zeilen(datenbank, "kolleg");
    for (const CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        Datensatzgruppe& zeile = zeilen.neu();
        zeile.setzeFeld("KO_KURSPH", text(kollegiat->kursphase));
        zeile.setzeFeld("KO_FAMNAME", text(kollegiat->famName));
        zeile.setzeFeld("KO_RUFNAME", text(kollegiat->rufName));
        // An empty class is written as two blanks, not as the single blank that text() would give.
        zeile.setzeFeld("KO_PARLLKL", kollegiat->parllKl.empty() ? std::string("  ") : kollegiat->parllKl);
        zeile.setzeFeld("KO_VFP_ID", text(kollegiat->koId));
        zeilen.speichere();
    }
}

void CBLOCK_Schreiben::schreibeBelegungen(Datenbank& datenbank) {
    Zeilen zeilen(datenbank, "belegung");
    for (const CPLN_O_Belegung* belegung : m_daten.belegungen().saetze<CPLN_O_Belegung>()) {
        Datensatzgruppe& zeile = zeilen.neu();
        zeile.setzeFeld("BG_KO_ID", text(belegung->koId));
        zeile.setzeFeld("BG_KS_ID_12", text(belegung->ks12Id));
        zeile.setzeFeld("BG_KS_ID_13", text(belegung->ks13Id));
        zeile.setzeFeld("BG_FA_ID", text(belegung->faId));
        // Only the first character of the kind is kept; an empty kind stays empty and text() then
        // writes one blank. BG_FIX below is handled the same way.
        zeile.setzeFeld("BG_ART", text(belegung->art.substr(0, 1)));
        zeile.setzeFeld("BG_VFP_ID", text(belegung->bgId));
        zeile.setzeFeld("BG_FIX", text(belegung->fix.substr(0, 1)));
        zeilen.speichere();
    }
}

void CBLOCK_Schreiben::schreibeSchienen(Datenbank& datenbank) {
    Zeilen zeilen(datenbank, "block");
    for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
        Datensatzgruppe& zeile = zeilen.neu();
        zeile.setzeFeld("BL_SCHJ", text(schiene->schj));
        zeile.setzeFeld("BL_BEZ", eindeutigerText(schiene->bez));
        zeile.setzeFeld("BL_NAME", text(schiene->name));
        // sortText holds the position given by nummeriereNeu; fuehrendeZahl reads its number back
        // for the numeric BL_SORT field.
        zeile.setzeFeld("BL_SORT", zahl(fuehrendeZahl(schiene->sortText)));
        // The rail's hours go in as a number; its name is a unique field and goes through
        // eindeutigerText above.
        zeile.setzeFeld("BL_STD", zahl(schiene->stunden()));
        zeile.setzeFeld("BL_VFP_ID", text(schiene->blId));
        zeile.setzeFeld("BL_FIX", text(schiene->fixText));
        zeilen.speichere();
    }
}

// Written last, after the rails and courses whose identifiers these rows refer to.
void CBLOCK_Schreiben::schreibeKurseInSchienen(Datenbank& datenbank) {
    Zeilen zeilen(datenbank, "ckkurs");
    for (const CPLN_O_KursInSchiene* kis : m_daten.kursInSchienen().saetze<CPLN_O_KursInSchiene>()) {
        Datensatzgruppe& zeile = zeilen.neu();
        zeile.setzeFeld("CK_BL_ID", text(kis->blId));
        zeile.setzeFeld("CK_KS_ID", text(kis->ksId));
        zeile.setzeFeld("CK_VFP_ID", text(kis->ckId));
        zeile.setzeFeld("CK_FIX", text(kis->fix));
        zeilen.speichere();
    }
}
