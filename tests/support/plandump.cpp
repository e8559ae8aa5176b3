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

std::string name(const CPLN_O_Kurs* kurs) { return kurs == nullptr ? "-" : kurs->bez; }
std::string name(const CPLN_O_Fach* fach) { return fach == nullptr ? "-" : fach->kursphase + fach->bez; }

void kurse(CPLN_Zeiger& liste, const char* art, std::vector<std::string>& zeilen) {
    for (CPLN_O_Kurs* kurs : liste.saetze<CPLN_O_Kurs>()) {
        std::string zeile = std::string(art) + "|" + kurs->schj + "|" + kurs->bez + "|" + kurs->jgst + "|" +
                            kurs->art + "|" + std::to_string(kurs->stunden()) + "|" + kurs->stdvl + "|" +
                            std::to_string(kurs->min) + "/" + std::to_string(kurs->opt) + "/" +
                            std::to_string(kurs->max) + "|L:" + (kurs->lehrer ? kurs->lehrer->kuerzel : "-");
        for (const CPLN_O_Fach* fach : kurs->fach) {
            zeile += "|F:" + name(fach);
        }
        for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
            if (const CPLN_O_Schiene* schiene = kurs->platzierungsSchiene(platz)) {
                zeile += "|S:" + schiene->bez;
            }
        }
        zeilen.push_back(zeile);
    }
}

}  // namespace

std::vector<std::string> planAlsText(CPLN_Daten& daten) {
    std::vector<std::string> zeilen;
    zeilen.push_back("Jahr|" + daten.schuljahr() + "|" + daten.jahrgangsMarke12 + "|" + daten.jahrgangsMarke13);
    for (const CPLN_O_Schuldaten* schule : daten.schuldaten().saetze<CPLN_O_Schuldaten>()) {
        zeilen.push_back("Schule|" + schule->nummer + "|" + schule->amtlBez1 + "|" + schule->amtlBez2 + "|" +
                         schule->kurzBez);
    }
    for (const CPLN_O_Fach* fach : daten.faecher().saetze<CPLN_O_Fach>()) {
        zeilen.push_back("Fach|" + fach->kursphase + "|" + fach->schluessel + "|" + fach->bez + "|" + fach->beleg +
                         "|" + fach->stdGk + "|" + fach->bezLk + "|" + fach->bezGk + "|" + fach->gleich + "|" +
                         fach->merk1);
    }
    for (const CPLN_O_Lehrer* lehrer : daten.lehrer().saetze<CPLN_O_Lehrer>()) {
        zeilen.push_back("Lehrer|" + lehrer->kuerzel + "|" + lehrer->name);
    }
    kurse(daten.kurse(), "Kurs", zeilen);
    kurse(daten.andereKurse(), "AndererKurs", zeilen);
    for (const CPLN_O_Kollegiat* kollegiat : daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        std::string zeile = "Kollegiat|" + kollegiat->kursphase + "|" + kollegiat->famName + "|" +
                            kollegiat->rufName + "|" + kollegiat->parllKl + "|" + (kollegiat->k12 ? "12" : "13");
        for (const CPLN_O_Belegung* belegung : kollegiat->belegungen()) {
            zeile += "|" + belegung->art + ":" + name(belegung->fach) + ":" + name(belegung->kurs12) + ":" +
                     name(belegung->kurs13) + ":" + belegung->fix + (belegung->aktiv ? ":a" : ":i");
        }
        zeilen.push_back(zeile);
    }
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        zeilen.push_back("Schiene|" + schiene->schj + "|" + schiene->bez + "|" + schiene->name + "|" +
                         schiene->stdText + "|" + schiene->fixText);
    }
    for (const CPLN_O_KursInSchiene* kis : daten.kursInSchienen().saetze<CPLN_O_KursInSchiene>()) {
        zeilen.push_back("KiS|" + (kis->schiene ? kis->schiene->bez : "-") + "|" + name(kis->kurs) + "|" + kis->fix);
    }
    return zeilen;
}
