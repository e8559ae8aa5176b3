/*
 * Builds the main window's centre from two labels: a large bold heading and a rich-text table of
 * the database's numbers, followed by the list of working steps. aktualisiere fills both from the
 * shared state each time it is called, and text gives the heading and the table's markup as one
 * string.
 */
#include "uebersicht.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include "blockdb/datenbank.h"
#include "fenster/qttext.h"
#include "kernpfad.h"
#include "tamrel/glkub.h"
#include "tamrel/start/datenuebersicht.h"

namespace {

// One table row: the name greyed on the left, the value bold. Both go in as markup, so callers
// escape values that may hold "<" or "&".
QString zeile(const QString& name, const QString& wert) {
    return QStringLiteral("<tr><td style='padding-right:24px; color:#405060'>%1</td><td><b>%2</b></td></tr>")
        .arg(name, wert);
}

// The year's way through the program, as a reminder beside the numbers.
QString arbeitsschritte() {
    return QStringLiteral(
        "<h3 style='margin-top:28px'>Arbeitsschritte</h3><ol style='margin-left:0'>"
        "<li><b>Datei &gt; Importieren</b> – das Schuljahr aus Sekura übernehmen; die Kurse werden vorbesetzt.</li>"
        "<li><b>Datei &gt; Blockdaten</b> und <b>Datei &gt; Ändern Belegung</b> – Blöcke und Belegungen "
        "nachbessern.</li>"
        "<li><b>Datei &gt; Setzen der Kurse</b> – die Kurse in die Blöcke setzen, Kollisionen auflösen.</li>"
        "<li><b>Datei &gt; Planora starten</b> – im Planungsprogramm feinplanen und verteilen.</li>"
        "<li><b>Datei &gt; Exportieren</b> – das Ergebnis an Sekura zurückgeben.</li></ol>"
        "<p style='color:#405060'>Jede Änderung wird sofort gespeichert. Hilfe mit F1.</p>");
}

}  // namespace

CUebersicht::CUebersicht(QWidget* eltern) : QWidget(eltern), m_kopf(new QLabel(this)), m_werte(new QLabel(this)) {
    // The heading is 1.6 times and the values 1.15 times the label's default size.
    QFont schrift = m_kopf->font();
    schrift.setPointSizeF(schrift.pointSizeF() * 1.6);
    schrift.setBold(true);
    m_kopf->setFont(schrift);
    QFont werteSchrift = m_werte->font();
    werteSchrift.setPointSizeF(werteSchrift.pointSizeF() * 1.15);
    m_werte->setFont(werteSchrift);
    // The format is set explicitly, so the table's markup is always rendered and never guessed to
    // be plain text.
    m_werte->setTextFormat(Qt::RichText);
    m_werte->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(40, 30, 40, 30);
    anordnung->addWidget(m_kopf);
    anordnung->addSpacing(12);
    anordnung->addWidget(m_werte);
    anordnung->addStretch();
}

void CUebersicht::aktualisiere(const CTamrelZustand& zustand, bool datenbankGeprueft) {
    // The file is shown as an absolute native path; with no file name set it reads "(keine)" even
    // when a folder is known.
    const QString datei = zustand.datenDatei.empty()
                              ? QStringLiteral("(keine)")
                              : QDir::toNativeSeparators(QFileInfo(ausKernPfad(zustand.datenPfad())).absoluteFilePath());
    // An unchecked database and a missing school year both count as no database; the table then
    // holds only the file row, followed by the hint to import or to change the data file.
    if (!datenbankGeprueft || zustand.schuljahrText.empty()) {
        m_kopf->setText(QStringLiteral("Keine Block-Datenbank geladen"));
        m_werte->setText(QStringLiteral("<table>%1</table><p>Über <b>Datei &gt; Importieren</b> legen Sie eine neue "
                                        "Block-Datenbank aus den Daten von Sekura an, über <b>Datei &gt; Datendatei "
                                        "wechseln</b> wählen Sie eine vorhandene.</p>")
                             .arg(zeile(QStringLiteral("Datendatei"), datei.toHtmlEscaped())));
        return;
    }
    m_kopf->setText(QStringLiteral("Schuljahr %1").arg(qttext::ausKern(zustand.schuljahrText)));
    QString tabelle = zeile(QStringLiteral("Datendatei"), datei.toHtmlEscaped());
    // A DbFehler from reading the numbers shows as an error row after the file row instead of the
    // counts; the working steps still follow.
    try {
        const DatenUebersicht werte = LiesDatenUebersicht(zustand);
        QStringList kohorten;
        for (const auto& [kohorte, anzahl] : werte.kollegiaten) {
            // One entry per cohort, in the order of werte.kollegiaten, joined as "Jahrgang 12: 84,
            // Jahrgang 13: 79".
            kohorten << QStringLiteral("Jahrgang %1: %2").arg(qttext::ausKern(kohorte)).arg(anzahl);
        }
        tabelle += zeile(QStringLiteral("Kollegiaten"), kohorten.join(QStringLiteral(", ")));
        tabelle += zeile(QStringLiteral("Kurse"),
                         QStringLiteral("%1, davon %2 in Blöcken").arg(werte.kurse).arg(werte.kurseInBloecken));
        tabelle += zeile(QStringLiteral("Blöcke"), QString::number(werte.bloecke));
        tabelle += zeile(QStringLiteral("Belegungen"), QStringLiteral("%1, davon %2 ohne Kurs im laufenden Jahr")
                                                           .arg(werte.belegungen)
                                                           .arg(werte.ohneKurs));
    } catch (const blockdb::DbFehler& fehler) {
        tabelle += zeile(QStringLiteral("Fehler"), qttext::ausKern(fehler.beschreibung()).toHtmlEscaped());
    }
    m_werte->setText(QStringLiteral("<table cellspacing='6'>%1</table>%2").arg(tabelle, arbeitsschritte()));
}

// The values come as their markup, not as the rendered text.
QString CUebersicht::text() const { return m_kopf->text() + QLatin1Char('\n') + m_werte->text(); }
