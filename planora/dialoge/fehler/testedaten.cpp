/*
 * Shows the data test in a list. The constructor fills it with the start lines, and the first
 * showing of the window queues the selection dialog. Each accepted selection replaces the lines
 * with a fresh listing built from the plan and the settings store.
 */
#include "testedaten.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "plndaten/testen/testliste.h"
#include "testauswahldlg.h"
#include "zeilenliste.h"

CTesteDaten::CTesteDaten(QWidget* eltern, CPLN_Daten& daten, const CINIDaten* ini)
    : QDialog(eltern), m_daten(daten), m_ini(ini) {
    setWindowTitle(QStringLiteral("Daten-Test"));
    auto* beenden = new QPushButton(QStringLiteral("Beenden"), this);
    m_neueAuswahl = new QPushButton(QStringLiteral("Neue Auswahl"), this);
    connect(beenden, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_neueAuswahl, &QPushButton::clicked, this, &CTesteDaten::neueAuswahl);
    m_liste = new CZeilenListe(this);
    m_liste->setzeZeilen(CTestListe::startZeilen());

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(beenden);
    knoepfe->addWidget(m_neueAuswahl);
    knoepfe->addStretch();
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(knoepfe);
    aufbau->addWidget(m_liste, 1);
    resize(620, 520);
}

void CTesteDaten::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // The flag makes only the first showing offer the selection; hiding and showing the window
    // again does not.
    if (!m_ersteAuswahlGezeigt) {
        m_ersteAuswahlGezeigt = true;
        // Over the window, once it is on screen.
        QTimer::singleShot(0, this, &CTesteDaten::neueAuswahl);
    }
}

void CTesteDaten::neueAuswahl() {
    CTestAuswahlDlg dialog(this, m_auswahl);
    // On cancel the previous selection and the lines already listed stay.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    m_auswahl = dialog.auswahl();
    m_liste->setzeZeilen(CTestListe(m_daten, m_ini).zeilen(m_auswahl));
}
