// The printouts of both programs as PDF files (scripts/bilder.sh turns their first pages into
// PNG files), and the windows of printing: "Schienenauswahl", the print preview and
// "Druck der Block-Kurs-Listen".
#include <QFileInfo>
#include <QListWidget>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <ctime>
#include <stdexcept>

#include "bildregister.h"
#include "blockdb/zeichensatz.h"
#include "dialoge/druck/planoradruck.h"
#include "dialoge/druck/planoradruckdokument.h"
#include "dialoge/druck/schienenauswahldialog.h"
#include "fenster/druckausgabe.h"
#include "fenster/druckvorschau.h"
#include "fenster/qttext.h"
#include "plndaten/druck/pln_druck.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_dokument.h"
#include "plndaten/pln_o_kurs.h"
#include "tamrel/druck/blockkurslisten.h"
#include "tamrel/druck/schienenuebersicht.h"
#include "tamrel/druck/seitenkopf.h"
#include "tamrel/fenster/frmblkulisten.h"
#include "tamrel/fenster/textdruckdokument.h"
#include "tamrel/glkub.h"
#include "tools/global.h"
#include "tools/utility.h"

namespace {

// Converts a Qt path into the core's character set for file paths.
std::string kernPfad(const QString& pfad) { return zeichensatz::ausDateiPfad(qttext::inPfad(pfad)); }

void pruefe(druckausgabe::Ergebnis ergebnis, const QString& datei, const BildKontext& kontext) {
    // Any result other than Gedruckt aborts the picture run, naming the file. merke is reached
    // only after success.
    if (ergebnis != druckausgabe::Ergebnis::Gedruckt) {
        throw std::runtime_error("nicht gedruckt: " + datei.toStdString());
    }
    kontext.merke();
}

void planoraDrucke(BildKontext& kontext) {
    CGlobal global;
    CPLN_Daten daten(global);
    CPLN_Dokument(daten, kernPfad(kontext.arbeit.path())).oeffne(kernPfad(kontext.demoDatei));
    const CSchienenAuswahl alle{CSchienenAuswahl::Art::AlleSchienen, true};
    const QString plan = kontext.ausgabe.filePath(QStringLiteral("planora_druck_schienenplan.pdf"));
    pruefe(planoradruck::schreibePdf(daten, alle, plan), plan, kontext);

    CPLN_O_Kurs* kurs = nullptr;
    for (CPLN_O_Kurs* kandidat : daten.kurse().saetze<CPLN_O_Kurs>()) {
        // There is no break, so the last course whose name reads "2D1" after removing trailing
        // blanks is taken.
        if (ohneEndLeer(kandidat->bez) == "2D1") {
            kurs = kandidat;
        }
    }
    if (kurs == nullptr) {
        throw std::runtime_error("die Demo-Schule hat keinen Kurs 2D1");
    }
    const QString teilnehmer = kontext.ausgabe.filePath(QStringLiteral("planora_druck_kursteilnehmer.pdf"));
    // The PDF is written inside the callback that druckeKurs calls, with the same selection
    // `alle`.
    daten.druck().druckeKurs(*kurs, [&] { pruefe(planoradruck::schreibePdf(daten, alle, teilnehmer), teilnehmer, kontext); });

    CSchienenAuswahlDialog auswahl;
    kontext.speichere(auswahl, QStringLiteral("planora_schienenauswahl"));

    // The selection and the A4 page size are set before the preview document is built from the
    // print data.
    daten.druck().setzeAuswahl(alle);
    druckausgabe::drucker().setPageSize(QPageSize(QPageSize::A4));
    CPlanoraDruckDokument dokument(daten.druck());
    CDruckVorschau vorschau(dokument, QStringLiteral("DEMO.pdf"));
    vorschau.resize(1100, 800);
    kontext.speichere(vorschau, QStringLiteral("planora_seitenansicht"));
}

CTamrelZustand tamrelZustand(const BildKontext& kontext) {
    CTamrelZustand zustand;
    const QFileInfo datei(kontext.tamrelDatei);
    // The folder ends in '/' and the file name is kept separately, both in core form. LiesSchj
    // failing aborts the run.
    zustand.datenOrdner = kernPfad(datei.absolutePath() + QLatin1Char('/'));
    zustand.datenDatei = kernPfad(datei.fileName());
    if (!LiesSchj(zustand)) {
        throw std::runtime_error("die importierte Block-Datenbank hat kein Schuljahr");
    }
    return zustand;
}

void tamrelDrucke(BildKontext& kontext) {
    CTamrelZustand zustand = tamrelZustand(kontext);
    // One status text is shared by both printouts.
    const std::string stand = StandText(std::time(nullptr));
    const QString schienen = kontext.ausgabe.filePath(QStringLiteral("tamrel_druck_schienen.pdf"));
    CTextDruckDokument uebersicht(SchienenUebersicht(zustand, stand));
    pruefe(druckausgabe::schreibePdf(uebersicht, schienen), schienen, kontext);

    const std::vector<std::string> jahrgaenge = blockkurslisten::Kollegiatenjahrgaenge(zustand);
    const QString listen = kontext.ausgabe.filePath(QStringLiteral("tamrel_druck_blockkurslisten.pdf"));
    CTextDruckDokument liste(
        blockkurslisten::Liste(zustand, jahrgaenge.at(0), blockkurslisten::Bloecke(zustand), false, stand));
    pruefe(druckausgabe::schreibePdf(liste, listen), listen, kontext);

    frmBlKuListen fenster(zustand, nullptr);
    // The list is found by its object name "bloecke". The loop needs at least five rows to select.
    auto* bloecke = fenster.findChild<QListWidget*>(QStringLiteral("bloecke"));
    for (int zeile = 0; zeile < 5; ++zeile) {
        bloecke->item(zeile)->setSelected(true);
    }
    kontext.speichere(fenster, QStringLiteral("tamrel_blockkurslisten"));
}

// Two separate picture entries, one for each program's printouts.
const BildEintrag planora("druck", planoraDrucke);
const BildEintrag tamrel("druck-tamrel", tamrelDrucke);

}  // namespace
