/*
 * Runs the student selection dialog for one year group. Switching the year group refills the list
 * from CKollegiatenListe. Showing a student hides this dialog while the modal student window runs.
 * Creating a student runs CKollegiatAnlage with a callback that opens CNeuerKollegiat for the
 * input. After a successful creation, the list is refilled with the new student selected.
 */
#include "kollegiatenauswahl.h"

#include <QListWidget>
#include <QPushButton>

#include "dialoge/gemeinsam/bearbeitensperre.h"
#include "dialoge/gemeinsam/jahrgangswahl.h"
#include "dialoge/gemeinsam/rechteck.h"
#include "dialoge/gemeinsam/zeigerdaten.h"
#include "dialoge/kollkurse/kollegiatfenster.h"
#include "dialoge/kollkurse/neuerkollegiat.h"
#include "fenster/qttext.h"
#include "plndaten/bearbeiten/kollegiatanlage.h"
#include "plndaten/bearbeiten/kollegiatenliste.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kollegiat.h"

CKollegiatenAuswahl::CKollegiatenAuswahl(CPLN_Daten& daten, const CViewDimension& dimension, QWidget* eltern)
    : QDialog(eltern), m_daten(daten), m_dimension(dimension) {
    setWindowTitle(QStringLiteral("Kollegiatenbelegung ändern"));
    setFixedSize(420, 450);
    beschriftung(this, QStringLiteral("Kollegiaten"), 10, 15, 150, 40);
    // Starts on the year group that CKollegiatenListe::anfangsJahrgang picks for the plan.
    m_jahrgang = new CJahrgangsWahl(this, CKollegiatenListe::anfangsJahrgang(daten));
    m_anzeigen = legeAuf(new QPushButton(QStringLiteral("Kollegiat anzeigen")), this, 250, 150, 400, 180);
    m_liste = legeAuf(new QListWidget(), this, 10, 50, 230, 400);
    m_liste->setFont(QFont(QStringLiteral("Liberation Mono")));  // the classes stand in one column
    m_neu = legeAuf(new QPushButton(QStringLiteral("Neuer Kollegiat")), this, 10, 408, 150, 436);
    auto* ok = legeAuf(new QPushButton(QStringLiteral("OK")), this, 330, 410, 405, 434);
    ok->setDefault(true);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_jahrgang, &CJahrgangsWahl::gewechselt, this, [this] { fuelleListe(); });
    connect(m_anzeigen, &QPushButton::clicked, this, &CKollegiatenAuswahl::zeigeKollegiat);
    connect(m_liste, &QListWidget::itemDoubleClicked, this, &CKollegiatenAuswahl::zeigeKollegiat);
    connect(m_neu, &QPushButton::clicked, this, &CKollegiatenAuswahl::neuerKollegiat);
    fuelleListe();
}

void CKollegiatenAuswahl::zeige(QWidget* eltern, CPLN_Daten& daten, const CViewDimension& dimension) {
    // Returns without opening anything when bearbeitenMoeglich refuses editing for the plan.
    if (!bearbeitenMoeglich(eltern, daten)) {
        return;
    }
    CKollegiatenAuswahl auswahl(daten, dimension, eltern);
    auswahl.exec();
}

char CKollegiatenAuswahl::jahrgang() const { return m_jahrgang->jahrgang(); }

QRadioButton* CKollegiatenAuswahl::k11Knopf() const { return m_jahrgang->k11(); }

QRadioButton* CKollegiatenAuswahl::k12Knopf() const { return m_jahrgang->k12(); }

// Remembers the row of auswahl while filling. When auswahl is null or not in the year group, row 0
// is selected, and an empty list selects nothing (-1).
void CKollegiatenAuswahl::fuelleListe(const CPLN_O_Kollegiat* auswahl) {
    m_liste->clear();
    int zeile = 0;
    for (CPLN_O_Kollegiat* kollegiat : CKollegiatenListe::desJahrgangs(m_daten, jahrgang())) {
        if (kollegiat == auswahl) {
            zeile = m_liste->count();
        }
        fuegeEintragHinzu(m_liste, qttext::ausKern(kollegiat->klasseUndName()), kollegiat);
    }
    m_liste->setCurrentRow(m_liste->count() > 0 ? zeile : -1);
}

void CKollegiatenAuswahl::zeigeKollegiat() {
    if (m_liste->count() == 0) {
        return;
    }
    // Falls back to the first student when no row is current.
    QListWidgetItem* eintrag = m_liste->currentItem() != nullptr ? m_liste->currentItem() : m_liste->item(0);
    if (CPLN_O_Kollegiat* kollegiat = eintragsZeiger<CPLN_O_Kollegiat>(eintrag)) {
        // Hidden while the student window runs modally and shown again once it closes. The window
        // gets this dialog's parent, not this dialog.
        hide();
        CKollegiatFenster::zeige(parentWidget(), m_daten, *kollegiat, m_dimension);
        show();
    }
}

void CKollegiatenAuswahl::neuerKollegiat() {
    // Creates the student in the year group shown. The callback shows CNeuerKollegiat with the
    // given title and input and answers whether it was accepted.
    CPLN_O_Kollegiat* neu =
        CKollegiatAnlage(m_daten).legeAn(jahrgang(), [this](const std::string& titel, CKollegiatAnlage::Eingabe& eingabe) {
            CNeuerKollegiat dialog(this);
            dialog.setzeTitel(qttext::ausKern(titel));
            dialog.setzeEingabe(eingabe);
            const bool ok = dialog.exec() == QDialog::Accepted;
            // The input is copied back whether or not the dialog was accepted. The returned flag
            // says which.
            eingabe = dialog.eingabe();
            return ok;
        });
    // A null result leaves the list as it was.
    if (neu != nullptr) {
        fuelleListe(neu);
    }
}
