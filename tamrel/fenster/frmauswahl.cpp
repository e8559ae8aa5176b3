/*
 * Builds a window of four large buttons and forwards each click unchanged as the dialog's own
 * signal: importieren, planoraStarten, uebertragen or beenden. The window does no work itself;
 * whoever connects to these signals acts on them.
 */
#include "frmauswahl.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* grosserKnopf(const QString& text, const QString& erklaerung, QWidget* eltern) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setToolTip(erklaerung);
    knopf->setMinimumSize(300, 56);
    QFont schrift = knopf->font();
    schrift.setPointSizeF(schrift.pointSizeF() * 1.35);
    knopf->setFont(schrift);
    knopf->setAutoDefault(false);
    return knopf;
}

}  // namespace

CFrmAuswahl::CFrmAuswahl(QWidget* eltern)
    : QDialog(eltern),
      m_import(grosserKnopf(QStringLiteral("Import aus Sekura"),
                            QStringLiteral("Ein Schuljahr aus der Schulverwaltung in eine neue Block-Datenbank übernehmen"),
                            this)),
      m_planora(grosserKnopf(QStringLiteral("Start von Planora"),
                             QStringLiteral("Die Block-Datenbank im Planungsprogramm öffnen; Tamrel endet dabei"), this)),
      m_export(grosserKnopf(QStringLiteral("Übertragen nach Sekura"),
                            QStringLiteral("MERAT.KO, MERAT.GK, MERAT.BL und MERAT.CK für die Schulverwaltung schreiben"),
                            this)),
      m_beenden(grosserKnopf(QStringLiteral("Beenden"), QStringLiteral("Tamrel beenden"), this)) {
    setWindowTitle(QStringLiteral("Auswahl"));
    // Not modal, so the window that receives the signals stays usable beside it.
    setModal(false);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setSpacing(12);
    anordnung->setContentsMargins(20, 20, 20, 20);
    for (QPushButton* knopf : {m_import, m_planora, m_export, m_beenden}) {
        anordnung->addWidget(knopf);
    }
    connect(m_import, &QPushButton::clicked, this, &CFrmAuswahl::importieren);
    connect(m_planora, &QPushButton::clicked, this, &CFrmAuswahl::planoraStarten);
    connect(m_export, &QPushButton::clicked, this, &CFrmAuswahl::uebertragen);
    connect(m_beenden, &QPushButton::clicked, this, &CFrmAuswahl::beenden);
}
