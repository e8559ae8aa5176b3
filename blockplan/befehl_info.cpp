/*
 * Registers the "info" subcommand, which opens a block database and prints the school and school
 * year. It then prints the counts of subjects, teachers, courses, students and rails, one table
 * row per rail with its courses and participant counts, and finally the courses still waiting for
 * placement. Everything is read from the opened data and nothing is saved.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

#include "befehle.h"
#include "konsole.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_schuldaten.h"
#include "sitzung.h"
#include "tools/utility.h"

namespace {

void zeigeInfo(CPLN_Daten& daten) {
    using konsole::ausKern;
    // The school line is printed only when the school data table has a first record, which is read
    // as CPLN_O_Schuldaten.
    if (CPLN_Zeiger* erste = daten.schuldaten().ersterKnoten()) {
        const auto* schule = erste->satzAls<CPLN_O_Schuldaten>();
        konsole::zeile(fmt::format("Schule:      {} {} ({})", ausKern(schule->nummer), ausKern(schule->amtlBez1),
                                   ausKern(schule->kurzBez)));
    }
    konsole::zeile(fmt::format("Schuljahr:   {} (ID {}), Kursphase K12 {}, K13 {}", ausKern(daten.schuljahr()),
                               ausKern(daten.schuljahrId), ausKern(daten.kursphase12()),
                               ausKern(daten.kursphase13())));
    konsole::zeile(fmt::format("Fächer: {}  Lehrer: {}  Kurse: {} (dazu {} anderer Schuljahre)",
                               daten.faecher().anzahl(), daten.anzahlLehrer(), daten.kurse().anzahl(),
                               daten.andereKurse().anzahl()));
    konsole::zeile(fmt::format("Kollegiaten: {} (K12 {}, K13 {})  Belegungen: {}", daten.anzahlKollegiaten(),
                               daten.anzahlKollegiaten(kJahrgang12), daten.anzahlKollegiaten(kJahrgang13),
                               daten.belegungen().anzahl()));
    konsole::zeile(fmt::format("Schienen: {}  Kurse in Schienen: {}  Kurse mit offenen Stunden: {}",
                               daten.schienen().anzahl(), daten.kursInSchienen().anzahl(),
                               daten.kurseOhnePlatzierung));
    konsole::zeile("");
    konsole::zeile("Schiene  Std.  Teiln.  Kurse");
    // Each row holds the rail name padded to 8, the hours right-aligned in 4 and the participants
    // in 6. The courses follow as "name(participants)" separated by single spaces, e.g. "M1(23)
    // D2(19)".
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        std::string kurse;
        for (const CPLN_O_KursInSchiene* kis : schiene->kursListe().saetze<CPLN_O_KursInSchiene>()) {
            // Entries without a course are skipped, so they leave no gap in the course list.
            if (kis->kurs != nullptr) {
                kurse += (kurse.empty() ? "" : " ") + ausKern(ohneEndLeer(kis->kurs->bez)) + "(" +
                         std::to_string(kis->kurs->teilnehmer()) + ")";
            }
        }
        konsole::zeile(fmt::format("{:<8} {:>4}  {:>6}  {}", ausKern(ohneEndLeer(schiene->bez)), schiene->stunden(),
                                   schiene->teilnehmerLive(), kurse));
    }
    std::string offen;
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        // A course is listed only when it still has hours left and its placement is wanted; both
        // must hold.
        if (kurs->restStunden() > 0 && kurs->platzierungGewuenscht()) {
            offen += (offen.empty() ? "" : " ") + ausKern(ohneEndLeer(kurs->bez));
        }
    }
    // The blank line and the list appear only if at least one course qualified.
    if (!offen.empty()) {
        konsole::zeile("");
        konsole::zeile("Noch zu setzen: " + offen);
    }
}

}  // namespace

void registriereInfo(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand("info", "Schule, Schuljahr, Anzahlen und die Schienen mit ihren Kursen");
    static std::filesystem::path datei;
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    befehl->callback([&ergebnis] {
        Sitzung sitzung;
        sitzung.oeffne(datei);
        zeigeInfo(sitzung.daten());
        ergebnis = exitCode(Ausgang::Erledigt);
    });
}
