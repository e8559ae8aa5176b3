/*
 * Prints a Dokument on paper, shows it in the print preview or writes it to PDF files. A Dokument
 * is set up for a printer with richteEin and counted by a beginne/beende pass without a painter.
 * It is then painted page by page between beginne and beende with a painter. The program printer
 * from drucker() keeps the page setup across calls and passes its page layout to the PDF dialog
 * path. Without any printer, printing falls back to saving a PDF. PDF files are written into an
 * ErsatzDatei beside the target and replace it only after a completeness check.
 */
#include "druckausgabe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPageSetupDialog>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <memory>
#include <utility>

#include "blockdb/dateifehler.h"
#include "blockdb/ersatzdatei.h"
#include "dateiwahl.h"
#include "druckvorschau.h"
#include "qttext.h"
#include "rueckfrage.h"

namespace druckausgabe {

namespace {

QPrinter*& programmDrucker() {
    // A raw pointer in a function static, so drucker() can create it on demand and
    // loescheProgrammDrucker can delete it and set it back to null.
    static QPrinter* drucker = nullptr;
    return drucker;
}

void loescheProgrammDrucker() {
    delete programmDrucker();
    programmDrucker() = nullptr;
}

DruckerPruefung& pruefungErsatz() {
    // Empty by default, and then druckerVorhanden asks the system.
    static DruckerPruefung ersatz;
    return ersatz;
}

int zaehle(Dokument& dokument, QPrinter& drucker) {
    // A null painter makes beginne only lay out and count pages; each beginne here is paired with
    // beende.
    const int seiten = dokument.beginne(drucker, nullptr);
    dokument.beende();
    return seiten;
}

// Paints pages von to bis (clamped to the document) on the printer.
Ergebnis male(Dokument& dokument, QPrinter& drucker, int von, int bis, int* gemalt = nullptr) {
    QPainter maler;
    // A printer that cannot be opened gives Fehler before the document is touched.
    if (!maler.begin(&drucker)) {
        return Ergebnis::Fehler;
    }
    const int seiten = dokument.beginne(drucker, &maler);
    // For example, von 3 and bis 10 on a five-page document paints pages 3 to 5; a range past the
    // end paints nothing and reports 0 pages.
    von = std::max(1, von);
    bis = std::min(seiten, bis);
    for (int seite = von; seite <= bis; ++seite) {
        // The printer starts on its first page, so a new page is requested only between pages.
        if (seite > von) {
            drucker.newPage();
        }
        dokument.maleSeite(seite);
    }
    dokument.beende();
    maler.end();
    if (gemalt != nullptr) {
        *gemalt = std::max(0, bis - von + 1);
    }
    return Ergebnis::Gedruckt;
}

void richtePdfEin(QPrinter& pdf, const QString& pfad) {
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(pfad);
    pdf.setCreator(QCoreApplication::applicationName());
}

// Qt's PDF writer does not report failed writes (a full disk), so the file is checked: a
// complete PDF ends with its end-of-file mark.
bool pdfVollstaendig(const std::filesystem::path& pdf) {
    // Opening at the end lets tellg give the size; a file that cannot be opened or is empty counts
    // as incomplete.
    std::ifstream datei(pdf, std::ios::binary | std::ios::ate);
    const std::streamoff groesse = datei ? static_cast<std::streamoff>(datei.tellg()) : 0;
    if (groesse <= 0) {
        return false;
    }
    // Only the last 32 bytes are searched, or fewer for a shorter file, which allows trailing
    // bytes after the mark.
    const std::streamoff ende = std::min<std::streamoff>(groesse, 32);
    std::string schluss(static_cast<size_t>(ende), '\0');
    datei.seekg(groesse - ende);
    datei.read(schluss.data(), ende);
    return datei && schluss.find("%%EOF") != std::string::npos;
}

// The pages into a PDF file as a save writes its file: into a temporary file beside the target,
// which takes the target's place only when it is complete. A failed print leaves an existing
// file as it was and nothing beside it. Throws blockdb::DateiFehler.
Ergebnis schreibePdfDatei(Dokument& dokument, QPrinter& pdf, const QString& pfad, int seiten, bool ersetzen) {
    // The path goes through UTF-16, so non-ASCII names reach std::filesystem unchanged.
    const std::filesystem::path ziel(pfad.toStdU16String());
    blockdb::ErsatzDatei ersatz(ziel);
    richtePdfEin(pdf, QString::fromStdU16String(ersatz.pfad().u16string()));
    const Ergebnis ergebnis = male(dokument, pdf, 1, seiten);
    // uebernehmen is skipped on this return and on the throw below, so the target stays as it was.
    if (ergebnis != Ergebnis::Gedruckt) {
        return ergebnis;
    }
    if (!pdfVollstaendig(ersatz.pfad())) {
        throw blockdb::DateiFehler(
            blockdb::DateiFehler::Art::System, ziel,
            qttext::inKern(QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden (Datenträger voll?)")));
    }
    // ersetzen tells uebernehmen whether an existing target may be replaced.
    ersatz.uebernehmen(ersetzen);
    return ergebnis;
}

void meldeKeineSeiten(QWidget* eltern) {
    rueckfrage::hinweis(eltern, QStringLiteral("Es gibt nichts zu drucken: die Auswahl ergibt keine Seite."));
}

void meldeFehler(QWidget* eltern, const QPrinter& drucker) {
    // An empty output file name means a real printer, so the message names the printer; otherwise
    // it names the file.
    const QString ziel = drucker.outputFileName().isEmpty()
                             ? QStringLiteral("Der Drucker „%1“").arg(drucker.printerName())
                             : QStringLiteral("Die Datei „%1“").arg(QDir::toNativeSeparators(drucker.outputFileName()));
    rueckfrage::fehler(eltern, ziel + QStringLiteral(" kann nicht beschrieben werden. Es wurde nichts gedruckt."));
}

QString pdfVorschlag(const QString& dateiVorschlag) {
    // An empty suggestion becomes "Druck.pdf". A relative name goes into the documents folder, or
    // the home folder when there is none.
    const QString name = dateiVorschlag.isEmpty() ? QStringLiteral("Druck.pdf") : dateiVorschlag;
    if (QFileInfo(name).isAbsolute()) {
        return name;
    }
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(ordner.isEmpty() ? QDir::homePath() : ordner).filePath(name);
}

Ergebnis alsPdfDatei(QWidget* eltern, Dokument& dokument, const QString& dateiVorschlag, const QString& titel) {
    QPrinter pdf(QPrinter::HighResolution);
    // The PDF takes the program printer's page layout, so the pages match the setup made for
    // paper.
    pdf.setPageLayout(drucker().pageLayout());
    pdf.setOutputFormat(QPrinter::PdfFormat);
    dokument.richteEin(pdf);
    // Pages are counted before the save dialog, so an empty selection is reported without asking
    // for a file name.
    const int seiten = zaehle(dokument, pdf);
    if (seiten == 0) {
        meldeKeineSeiten(eltern);
        return Ergebnis::KeineSeiten;
    }
    dateiwahl::Anfrage anfrage;
    anfrage.art = dateiwahl::Art::Speichern;
    anfrage.titel = titel;
    anfrage.startPfad = pdfVorschlag(dateiVorschlag);
    anfrage.filter = dateiwahl::filterAusListe(QStringLiteral("PDF-Dateien (*.pdf)|*.pdf||"));
    anfrage.standardEndung = QStringLiteral("pdf");
    const QString pfad = dateiwahl::waehle(eltern, anfrage);
    if (pfad.isEmpty()) {
        return Ergebnis::Abgebrochen;
    }
    // The reason shown when painting returns Fehler; a DateiFehler replaces it with its own
    // reason.
    QString grund = QStringLiteral("Die Datei kann nicht beschrieben werden");
    try {
        const Ergebnis ergebnis = schreibePdfDatei(dokument, pdf, pfad, seiten, true);
        if (ergebnis != Ergebnis::Fehler) {
            return ergebnis;
        }
    } catch (const blockdb::DateiFehler& fehler) {
        grund = qttext::ausKern(fehler.grund());
    }
    rueckfrage::fehler(eltern, QStringLiteral("„%1“: %2. Es wurde nichts gedruckt.").arg(QDir::toNativeSeparators(pfad), grund));
    return Ergebnis::Fehler;
}

}  // namespace

QPrinter& drucker() {
    if (programmDrucker() == nullptr) {
        // Created on first use and deleted by the post routine when the application object goes
        // away.
        programmDrucker() = new QPrinter(QPrinter::HighResolution);
        // The printer goes with the application object, before the print system unloads.
        qAddPostRoutine(loescheProgrammDrucker);
    }
    return *programmDrucker();
}

DruckerPruefung setzeDruckerPruefung(DruckerPruefung pruefung) {
    // Returns the previous check so a test can restore it.
    return std::exchange(pruefungErsatz(), std::move(pruefung));
}

bool druckerVorhanden() {
    // An installed check decides; otherwise any printer known to Qt counts.
    if (pruefungErsatz()) {
        return pruefungErsatz()();
    }
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

Ergebnis drucke(QWidget* eltern, Dokument& dokument, const QString& dateiVorschlag) {
    QPrinter& ziel = drucker();
    dokument.richteEin(ziel);
    // Counting first means an empty document opens neither the print dialog nor the PDF fallback.
    if (zaehle(dokument, ziel) == 0) {
        meldeKeineSeiten(eltern);
        return Ergebnis::KeineSeiten;
    }
    if (!druckerVorhanden()) {
        return alsPdfDatei(eltern, dokument, dateiVorschlag,
                           QStringLiteral("Kein Drucker eingerichtet – Seiten als PDF-Datei speichern"));
    }
    QPrintDialog dialog(&ziel, eltern);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, zaehle(dokument, ziel));
    if (dialog.exec() != QDialog::Accepted) {
        return Ergebnis::Abgebrochen;
    }
    int von = 1;
    int bis = zaehle(dokument, ziel);
    // Only an explicit page range narrows the print: pages 2 to 4 of 6 paints 2, 3 and 4, and a
    // toPage beyond the count is clamped.
    if (ziel.printRange() == QPrinter::PageRange && ziel.fromPage() > 0) {
        von = ziel.fromPage();
        bis = std::min(bis, ziel.toPage());
    }
    const Ergebnis ergebnis = male(dokument, ziel, von, bis);
    if (ergebnis == Ergebnis::Fehler) {
        meldeFehler(eltern, ziel);
    }
    return ergebnis;
}

Ergebnis druckeDirekt(QWidget* eltern, Dokument& dokument, const QString& dateiVorschlag) {
    if (!druckerVorhanden()) {
        return alsPdfDatei(eltern, dokument, dateiVorschlag,
                           QStringLiteral("Kein Drucker eingerichtet – Seiten als PDF-Datei speichern"));
    }
    QPrinterInfo standardDrucker = QPrinterInfo::defaultPrinter();
    if (standardDrucker.isNull()) {
        // value(0) gives a null printer info when no printer is listed.
        standardDrucker = QPrinterInfo::availablePrinters().value(0);
    }
    // This printer is separate from drucker(), so a layout set with richteDruckerEin does not
    // apply here; the job name is the suggestion without folder and last extension ("Plan.v2.pdf"
    // gives "Plan.v2").
    QPrinter standard(standardDrucker, QPrinter::HighResolution);
    standard.setDocName(QFileInfo(dateiVorschlag).completeBaseName());
    dokument.richteEin(standard);
    const int seiten = zaehle(dokument, standard);
    if (seiten == 0) {
        meldeKeineSeiten(eltern);
        return Ergebnis::KeineSeiten;
    }
    const Ergebnis ergebnis = male(dokument, standard, 1, seiten);
    if (ergebnis == Ergebnis::Fehler) {
        meldeFehler(eltern, standard);
    }
    return ergebnis;
}

Ergebnis vorschau(QWidget* eltern, Dokument& dokument, const QString& dateiVorschlag) {
    dokument.richteEin(drucker());
    if (zaehle(dokument, drucker()) == 0) {
        meldeKeineSeiten(eltern);
        return Ergebnis::KeineSeiten;
    }
    // CDruckVorschau does the painting; acceptance counts as Gedruckt.
    CDruckVorschau vorschau(dokument, dateiVorschlag, eltern);
    return vorschau.exec() == QDialog::Accepted ? Ergebnis::Gedruckt : Ergebnis::Abgebrochen;
}

Ergebnis speichereAlsPdf(QWidget* eltern, Dokument& dokument, const QString& dateiVorschlag) {
    return alsPdfDatei(eltern, dokument, dateiVorschlag, QStringLiteral("Seiten als PDF-Datei speichern"));
}

// Counts, then paints every page onto the given printer; the Ergebnis is not used.
void maleAlles(Dokument& dokument, QPrinter& ziel) { male(dokument, ziel, 1, zaehle(dokument, ziel)); }

bool richteDruckerEin(QWidget* eltern) {
    // The chosen setup stays on the program printer and applies to later prints and to the PDF
    // dialog's page layout.
    QPageSetupDialog dialog(&drucker(), eltern);
    dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
    return dialog.exec() == QDialog::Accepted;
}

Ergebnis schreibePdf(Dokument& dokument, const QString& pfad, int* seiten, bool ersetzen) {
    // Fixed A4 without margins, whatever the program printer says, and no dialogs. The page count
    // is reported even when it is zero, and a DateiFehler reaches the caller.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    dokument.richteEin(pdf);
    const int anzahl = zaehle(dokument, pdf);
    if (seiten != nullptr) {
        *seiten = anzahl;
    }
    if (anzahl == 0) {
        return Ergebnis::KeineSeiten;
    }
    return schreibePdfDatei(dokument, pdf, pfad, anzahl, ersetzen);
}

}  // namespace druckausgabe
