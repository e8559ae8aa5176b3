/*
 * Shows every course of the plan in a list beside a CKursFelderFenster in list mode, and writes
 * the field values back into the course last shown whenever the selection moves on, "Ende" is
 * pressed or the window is closed. The dialog's fixed size is derived from the fields window's
 * geometry.
 */
#include "kurslistedialog.h"

#include <QListWidget>
#include <QPushButton>

#include "fenster/qttext.h"
#include "dialoge/gemeinsam/bearbeitensperre.h"
#include "dialoge/gemeinsam/rechteck.h"
#include "dialoge/gemeinsam/zeigerdaten.h"
#include "dialoge/kursaendern/kursfelderfenster.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kurs.h"

CKurslisteDialog::CKurslisteDialog(CPLN_Daten& daten, QWidget* eltern) : QDialog(eltern), m_daten(daten) {
    setWindowTitle(QStringLiteral("Kurse"));
    beschriftung(this, QStringLiteral("Kurse"), 10, 10, 200, 40);
    m_liste = legeAuf(new QListWidget(), this, 10, 60, 100, 400);
    m_felder = new CKursFelderFenster(daten, CKursFelderFenster::Art::Liste, this);
    m_felder->move(100, 50);
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        fuegeEintragHinzu(m_liste, qttext::ausKern(kurs->bez), kurs);
    }
    const int rechts = m_felder->geometry().right();
    // The button row goes below whichever ends lower, the fields window or the list, whose bottom
    // edge is at 400.
    const int unten = std::max(m_felder->geometry().bottom(), 400);
    auto* ende = legeAuf(new QPushButton(QStringLiteral("Ende")), this, rechts - 80, unten + 8, rechts, unten + 36);
    ende->setDefault(true);
    setFixedSize(rechts + 12, unten + 46);
    connect(ende, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_liste, &QListWidget::currentItemChanged, this, &CKurslisteDialog::wechsle);
    // Setting row 0 fires currentItemChanged, so wechsle shows the first course; with no course at
    // all, the fields stay disabled.
    if (m_liste->count() > 0) {
        m_liste->setCurrentRow(0);
    } else {
        m_felder->setEnabled(false);
    }
}

void CKurslisteDialog::zeige(QWidget* eltern, CPLN_Daten& daten) {
    if (!bearbeitenMoeglich(eltern, daten)) {
        return;
    }
    CKurslisteDialog dialog(daten, eltern);
    dialog.exec();
}

void CKurslisteDialog::schreibe() {
    if (CPLN_O_Kurs* kurs = m_felder->kurs()) {
        m_felder->felder().schreibeInKurs(m_daten, *kurs, false);
    }
}

void CKurslisteDialog::wechsle() {
    // Writing comes before switching, so the values still belong to the course the fields show;
    // when m_felder->kurs() gives no course, nothing is written.
    schreibe();
    if (CPLN_O_Kurs* kurs = eintragsZeiger<CPLN_O_Kurs>(m_liste->currentItem())) {
        m_felder->zeige(*kurs);
    }
}

void CKurslisteDialog::accept() {
    schreibe();
    QDialog::accept();
}

// Closing the window keeps what was typed, as changing to another course does.
void CKurslisteDialog::reject() { accept(); }
