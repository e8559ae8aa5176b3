#include "textdruck.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTextDocument>

#include "fenster/dateiwahl.h"
#include "fenster/rueckfrage.h"
#include "tamrelschrift.h"

namespace {

// The PDF file instead of a printer; empty when the planner cancels.
QString pdfDatei(QWidget* eltern, const QString& titel) {
    QString vorschlag = titel;
    vorschlag.remove(QRegularExpression(QStringLiteral("[^\\w -]")));
    return dateiwahl::waehle(eltern, {dateiwahl::Art::Speichern, QStringLiteral("Drucken in eine PDF-Datei"),
                                      vorschlag.trimmed() + QStringLiteral(".pdf"),
                                      dateiwahl::filterAusListe(QStringLiteral("PDF-Dateien (*.pdf)|*.pdf")),
                                      QStringLiteral("pdf")});
}

}  // namespace

bool druckeText(QWidget* eltern, const QString& titel, const QString& text, int punkte) {
    const QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
    QPrinter ausgabe(QPrinter::HighResolution);
    QString datei;
    if (drucker.isNull()) {
        datei = pdfDatei(eltern, titel);
        if (datei.isEmpty()) {
            return false;
        }
        ausgabe.setOutputFormat(QPrinter::PdfFormat);
        ausgabe.setOutputFileName(datei);
    } else {
        ausgabe.setPrinterName(drucker.printerName());
    }
    ausgabe.setDocName(titel);
    ausgabe.setCreator(QStringLiteral("Tamrel"));
    ausgabe.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);

    QTextDocument dokument;
    dokument.setDefaultFont(festbreitenSchrift(punkte));
    dokument.setPlainText(titel + QStringLiteral("\n\n") + text);
    dokument.print(&ausgabe);
    const bool geschrieben = ausgabe.printerState() != QPrinter::Error &&
                             (datei.isEmpty() || QFileInfo(datei).size() > 0);
    if (!geschrieben) {
        rueckfrage::fehler(eltern, datei.isEmpty()
                                       ? QStringLiteral("Der Druck auf %1 ist fehlgeschlagen.").arg(drucker.printerName())
                                       : QStringLiteral("Die Datei %1 ließ sich nicht schreiben.").arg(datei));
    }
    return geschrieben;
}
