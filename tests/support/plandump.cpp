/*
 * Turns a whole plan into text lines in a fixed order: the year line, schools, subjects, teachers,
 * courses, other courses, students with their enrolments, rails, and course-in-rail records. Links
 * are written as the name of the record they point to, and a null link is written as "-", so
 * record identity never reaches the text. Empty texts go through t(), which makes a plan built in
 * memory dump the same as one read back from a file. Two plans with equal line lists therefore
 * hold the same records, links and placements.
 */
#include "plandump.h"

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_schuldaten.h"

namespace {

// Texts as they come back from a file: an empty text is stored as one blank.
std::string t(const std::string& text) { return text.empty() ? " " : text; }

// A subject's name joins its kursphase and bez, so the same subject name in two cohorts, such as D
// in 2024 and D in 2023, gives two different names.
std::string name(const CPLN_O_Kurs* kurs) { return kurs == nullptr ? "-" : t(kurs->bez); }
std::string name(const CPLN_O_Fach* fach) { return fach == nullptr ? "-" : t(fach->kursphase) + t(fach->bez); }

// Used for both course lists; the art prefix ("Kurs" or "AndererKurs") keeps equal courses in the
// two lists apart. min, opt and max are joined by "/", and a missing teacher is written as "-".
void kurse(CPLN_Zeiger& liste, const char* art, std::vector<std::string>& zeilen) {
    for (CPLN_O_Kurs* kurs : liste.saetze<CPLN_O_Kurs>()) {
        std::string zeile = std::string(art) + "|" + t(kurs->schj) + "|" + t(kurs->bez) + "|" + t(kurs->jgst) + "|" +
                            kurs->art + "|" + std::to_string(kurs->stunden()) + "|" + t(kurs->stdvl) + "|" +
                            std::to_string(kurs->min) + "/" + std::to_string(kurs->opt) + "/" +
                            std::to_string(kurs->max) + "|L:" + (kurs->lehrer ? kurs->lehrer->kuerzel : "-");
        // Each linked subject adds its own "|F:" field, so a course with two subject slots shows
        // both, in slot order.
        for (const CPLN_O_Fach* fach : kurs->fach) {
            zeile += "|F:" + name(fach);
        }
        // Tries every placement slot from 0 to kMaxPlatzierungen - 1 and adds only the slots that
        // hold a rail, so empty slots leave no trace in the line.
        for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
            if (const CPLN_O_Schiene* schiene = kurs->platzierungsSchiene(platz)) {
                zeile += "|S:" + t(schiene->bez);
            }
        }
        zeilen.push_back(zeile);
    }
}

}  // namespace

std::vector<std::string> planAlsText(CPLN_Daten& daten) {
    std::vector<std::string> zeilen;
    // The year line comes first and appears exactly once, whatever the plan holds.
    zeilen.push_back("Jahr|" + daten.schuljahr() + "|" + t(daten.jahrgangsMarke12) + "|" + t(daten.jahrgangsMarke13));
    for (const CPLN_O_Schuldaten* schule : daten.schuldaten().saetze<CPLN_O_Schuldaten>()) {
        zeilen.push_back("Schule|" + t(schule->nummer) + "|" + t(schule->amtlBez1) + "|" + t(schule->amtlBez2) + "|" +
                         t(schule->kurzBez));
    }
    for (const CPLN_O_Fach* fach : daten.faecher().saetze<CPLN_O_Fach>()) {
        zeilen.push_back("Fach|" + t(fach->kursphase) + "|" + t(fach->schluessel) + "|" + t(fach->bez) + "|" + t(fach->beleg) +
                         "|" + t(fach->stdGk) + "|" + t(fach->bezLk) + "|" + t(fach->bezGk) + "|" + t(fach->gleich) + "|" +
                         t(fach->merk1));
    }
    for (const CPLN_O_Lehrer* lehrer : daten.lehrer().saetze<CPLN_O_Lehrer>()) {
        zeilen.push_back("Lehrer|" + t(lehrer->kuerzel) + "|" + t(lehrer->name));
    }
    kurse(daten.kurse(), "Kurs", zeilen);
    kurse(daten.andereKurse(), "AndererKurs", zeilen);
    for (const CPLN_O_Kollegiat* kollegiat : daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        // An empty parllKl becomes two blanks, not the single blank that t() would give. The last
        // field is "12" or "13", taken from k12.
        std::string zeile = "Kollegiat|" + t(kollegiat->kursphase) + "|" + t(kollegiat->famName) + "|" +
                            t(kollegiat->rufName) + "|" + (kollegiat->parllKl.empty() ? std::string("  ") : kollegiat->parllKl) + "|" + (kollegiat->k12 ? "12" : "13");
        // Each enrolment becomes one field art:subject:course12:course13:fix, followed by ":a" or
        // ":i" for aktiv.
        for (const CPLN_O_Belegung* belegung : kollegiat->belegungen()) {
            zeile += "|" + belegung->art + ":" + name(belegung->fach) + ":" + name(belegung->kurs12) + ":" +
                     name(belegung->kurs13) + ":" + belegung->fix + (belegung->aktiv ? ":a" : ":i");
        }
        zeilen.push_back(zeile);
    }
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        zeilen.push_back("Schiene|" + t(schiene->schj) + "|" + t(schiene->bez) + "|" + t(schiene->name) + "|" +
                         t(schiene->stdText) + "|" + t(schiene->fixText));
    }
    for (const CPLN_O_KursInSchiene* kis : daten.kursInSchienen().saetze<CPLN_O_KursInSchiene>()) {
        // A course-in-rail record without a rail shows "-" in place of the rail's name.
        zeilen.push_back("KiS|" + (kis->schiene ? kis->schiene->bez : "-") + "|" + name(kis->kurs) + "|" + t(kis->fix));
    }
    return zeilen;
}
