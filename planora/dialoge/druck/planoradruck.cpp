/*
 * Connects the print commands to the generic print path. bereiteVor asks for a rail selection and
 * stores it in the data's printing component. A CPlanoraDruckDokument then wraps that component
 * for druckausgabe, which prints, previews or writes a PDF. The file name offered is derived from
 * the plan's path.
 */
#include "planoradruck.h"

#include <QFileInfo>

#include "blockdb/zeichensatz.h"
#include "fenster/qttext.h"
#include "planoradruckdokument.h"
#include "plndaten/druck/pln_druck.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kurs.h"
#include "schienenauswahldialog.h"
#include "tools/utility.h"

namespace planoradruck {

namespace {

// "PLAN.pdf" for the rail plan of PLAN.MDB, "PLAN-d1.pdf" for the participants of d1.
QString dateiVorschlag(CPLN_Daten& daten) {
    // completeBaseName drops only the last extension; a plan without a path gives an empty name
    // and falls back to "Schienenplan".
    QString name = QFileInfo(qttext::ausPfad(zeichensatz::dateiPfad(daten.pfad))).completeBaseName();
    if (name.isEmpty()) {
        name = QStringLiteral("Schienenplan");
    }
    const CPLN_Druck& druck = daten.druck();
    if (druck.modus() == DruckModus::Kursteilnehmer && druck.kurs() != nullptr) {
        // Trailing blanks of the course name are cut, e.g. course "d1  " of PLAN.MDB gives
        // "PLAN-d1.pdf".
        name += QLatin1Char('-') + qttext::ausKern(ohneEndLeer(druck.kurs()->bez));
    }
    return name + QStringLiteral(".pdf");
}

// Prepare printing: the rail selection dialog, nothing in mode 2; answers whether to print.
bool bereiteVor(QWidget* eltern, CPLN_Daten& daten) {
    // Without output from the printing component no dialog appears at all.
    if (!daten.druck().gibtAusgabe()) {
        return false;
    }
    const std::optional<CSchienenAuswahl> auswahl = CSchienenAuswahlDialog::frage(eltern);
    if (!auswahl) {
        return false;
    }
    daten.druck().setzeAuswahl(*auswahl);
    return true;
}

}  // namespace

void drucken(QWidget* eltern, CPLN_Daten& daten) {
    if (!bereiteVor(eltern, daten)) {
        return;
    }
    CPlanoraDruckDokument dokument(daten.druck());
    druckausgabe::drucke(eltern, dokument, dateiVorschlag(daten));
}

void seitenansicht(QWidget* eltern, CPLN_Daten& daten) {
    if (!bereiteVor(eltern, daten)) {
        return;
    }
    CPlanoraDruckDokument dokument(daten.druck());
    druckausgabe::vorschau(eltern, dokument, dateiVorschlag(daten));
}

void druckerEinrichten(QWidget* eltern) { druckausgabe::richteDruckerEin(eltern); }

void druckeKurs(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Kurs& kurs) {
    // The printing component gets the ordinary print command as a callback, so a course print
    // passes through the same rail selection and dialog as "&Drucken".
    daten.druck().druckeKurs(kurs, [&] { drucken(eltern, daten); });
}

druckausgabe::Ergebnis schreibePdf(CPLN_Daten& daten, const CSchienenAuswahl& auswahl, const QString& pfad,
                                   int* seiten, bool ersetzen) {
    // No dialog here: the selection passed in replaces the one stored.
    daten.druck().setzeAuswahl(auswahl);
    CPlanoraDruckDokument dokument(daten.druck());
    return druckausgabe::schreibePdf(dokument, pfad, seiten, ersetzen);
}

}  // namespace planoradruck
