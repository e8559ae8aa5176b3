/*
 * Turns a plain text into a single page list, headed by the title and a blank line with one print
 * line per text line, and hands it to the direct print.
 */
#include "textdruck.h"

#include <QRegularExpression>
#include <QStringList>

#include "fenster/druckausgabe.h"
#include "fenster/qttext.h"
#include "tamrel/druck/drucktext.h"
#include "textdruckdokument.h"

bool druckeText(QWidget* eltern, const QString& titel, const QString& text, int punkte) {
    CDruckText druck;
    druck.punkte = punkte;
    std::vector<CDruckZeile> zeilen = {{qttext::inKern(titel)}, {""}};
    QString ohneWagenruecklauf = text;
    ohneWagenruecklauf.remove(QLatin1Char('\r'));
    for (const QString& zeile : ohneWagenruecklauf.split(QLatin1Char('\n'))) {
        zeilen.push_back({qttext::inKern(zeile)});
    }
    druck.seiten.push_back(std::move(zeilen));
    CTextDruckDokument dokument(std::move(druck));
    QString vorschlag = titel;
    // The proposed PDF name keeps only word characters, blanks and hyphens of the title: "Liste
    // 1/2" becomes "Liste 12.pdf".
    vorschlag.remove(QRegularExpression(QStringLiteral("[^\\w -]")));
    return druckausgabe::druckeDirekt(eltern, dokument, vorschlag.trimmed() + QStringLiteral(".pdf")) ==
           druckausgabe::Ergebnis::Gedruckt;
}
