// The message list after a course presetting that found no course for some enrolments: the
// demo school without its computer science courses, presetting run again.
#include <QLabel>

#include "bildregister.h"
#include "tamrelbild.h"
#include "blockdb/datenbank.h"
#include "fenster/qttext.h"
#include "tamrel/fenster/fensterdialoge.h"
#include "tamrel/fenster/frmfmld.h"
#include "tamrel/fenster/kernpfad.h"
#include "tamrel/fenster/tamrelhilfe.h"
#include "tamrel/glkub.h"
#include "tamrel/vorbesetzung/kursevorbesetzen.h"

namespace {

using blockdb::Datensatzgruppe;

// Removes the courses of one subject and empties the course slots of its enrolments.
void ohneKurseDesFachs(const std::string& datei, const std::string& fachBez) {
    blockdb::Datenbank datenbank;
    datenbank.oeffne(datei, false, false);
    Datensatzgruppe faecher(datenbank);
    // rtrim removes trailing blanks, so a padded FA_BEZ still matches. Several subjects can have
    // the same name.
    faecher.oeffne(Datensatzgruppe::Art::Dynaset, "SELECT FA_VFP_ID FROM fachang WHERE rtrim(FA_BEZ) = ?", {fachBez});
    if (faecher.anzahl() == 0) {
        return;
    }
    for (faecher.moveFirst(); !faecher.eof(); faecher.moveNext()) {
        const std::string fach = faecher.text("FA_VFP_ID");
        Datensatzgruppe kurse(datenbank);
        // Only subject columns 1 and 3 are searched.
        kurse.oeffne(Datensatzgruppe::Art::Dynaset, "SELECT * FROM kurs WHERE KS_FA_ID1 = ? OR KS_FA_ID3 = ?", {fach, fach});
        // Deletes the first row and queries again until none is left. The new query refreshes
        // anzahl().
        while (kurse.anzahl() > 0) {
            kurse.moveFirst();
            kurse.loesche();
            kurse.requery();
        }
        Datensatzgruppe belegungen(datenbank);
        belegungen.oeffne(Datensatzgruppe::Art::Dynaset, "SELECT * FROM belegung WHERE BG_FA_ID = ?", {fach});
        if (belegungen.anzahl() == 0) {
            continue;
        }
        for (belegungen.moveFirst(); !belegungen.eof(); belegungen.moveNext()) {
            belegungen.edit();
            // An empty value clears both slots, so the presetting treats these enrolments as
            // unfilled.
            belegungen.setzeFeld("BG_KS_ID_12", blockdb::Wert());
            belegungen.setzeFeld("BG_KS_ID_13", blockdb::Wert());
            belegungen.update();
        }
    }
}

void meldungen(BildKontext& kontext) {
    CTamrelZustand zustand = tamrelZustandAufKopie(kontext, QStringLiteral("TAMREL_MELDUNG.MDB"));
    // With the INF courses gone, the presetting finds no course for INF enrolments and writes
    // message lines for them.
    ohneKurseDesFachs(zustand.datenPfad(), "INF");
    QLabel status;
    CFensterDialoge dialoge(nullptr, &status);
    const VorbesetzungsErgebnis ergebnis = KurseVorbesetzen(zustand, dialoge);
    // The messages are converted from the core encoding for the window.
    CFrmFMld fenster(nullptr, qttext::ausKern(ergebnis.meldungen));
    kontext.speichere(fenster, QStringLiteral("tamrel_meldungen"));

    // The help window is opened on the topic "Setzen".
    CTamrelHilfe hilfe(nullptr, QStringLiteral("Setzen"));
    kontext.speichere(hilfe, QStringLiteral("tamrel_hilfe"));
}

const BildEintrag eintrag("tamrel_meldungen", meldungen);

}  // namespace
