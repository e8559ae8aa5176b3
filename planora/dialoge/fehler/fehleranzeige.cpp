/*
 * Builds the error display. Its two buttons map to reject ("Beenden") and accept (clearing), so
 * the caller reads the choice from exec's result. The message lines are copied into the list once,
 * at construction.
 */
#include "fehleranzeige.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "plndaten/testen/fehlerliste.h"
#include "zeilenliste.h"

CFehlerAnzeige::CFehlerAnzeige(QWidget* eltern, CPLN_Daten& daten) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Fehleranzeige"));
    m_beenden = new QPushButton(QStringLiteral("Beenden"), this);
    m_loeschen = new QPushButton(QStringLiteral("Fehleranzeige löschen"), this);
    connect(m_beenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_loeschen, &QPushButton::clicked, this, &QDialog::accept);
    m_liste = new CZeilenListe(this);
    m_liste->setzeZeilen(CFehlerListe::zeilen(daten));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_beenden);
    knoepfe->addWidget(m_loeschen);
    knoepfe->addStretch();
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(knoepfe);
    // Stretch factor 1 gives the list all the extra height.
    aufbau->addWidget(m_liste, 1);
    resize(620, 520);
}
