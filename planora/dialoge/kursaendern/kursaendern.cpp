/*
 * The dialog wraps a CKursFelderFenster showing the course: leaving the name field checks the
 * name, Übernehmen checks it again and writes every field into the course, and Verwerfen or Escape
 * close only after a confirmation.
 */
#include "kursaendern.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "kursfelderfenster.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kurs.h"

CKursAendern::CKursAendern(CPLN_Daten& daten, CPLN_O_Kurs& kurs, QWidget* eltern)
    : QDialog(eltern), m_daten(daten), m_kurs(kurs) {
    setWindowTitle(QStringLiteral("Kurs Ändern"));
    m_felder = new CKursFelderFenster(daten, CKursFelderFenster::Art::Dialog, this);
    m_felder->zeige(kurs);
    // The name is checked each time its field is left, before anything is written into the course.
    connect(m_felder, &CKursFelderFenster::nameVerlassen, this, &CKursAendern::pruefeName);

    // Deleting or emptying a course from here is not offered: the buttons stand where the
    // planner expects them, but do nothing and are shown so.
    auto* leeren = new QPushButton(QStringLiteral("Kurs leeren"));
    auto* loeschen = new QPushButton(QStringLiteral("Kurs Löschen"));
    leeren->setEnabled(false);
    loeschen->setEnabled(false);
    m_verwerfen = new QPushButton(QStringLiteral("Verwerfen"));
    m_uebernehmen = new QPushButton(QStringLiteral("Übernehmen"));
    // Enter presses Verwerfen, which asks before closing; Übernehmen never becomes the default
    // through focus.
    m_verwerfen->setDefault(true);
    m_uebernehmen->setAutoDefault(false);
    connect(m_verwerfen, &QPushButton::clicked, this, &CKursAendern::reject);
    connect(m_uebernehmen, &QPushButton::clicked, this, &CKursAendern::accept);

    auto* knoepfe = new QHBoxLayout();
    for (QPushButton* knopf : {leeren, loeschen, m_verwerfen, m_uebernehmen}) {
        knoepfe->addWidget(knopf);
    }
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(m_felder);
    aufbau->addLayout(knoepfe);
    // The dialog takes the size its content asks for and cannot be resized.
    aufbau->setSizeConstraint(QLayout::SetFixedSize);
}

bool CKursAendern::bearbeite(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Kurs& kurs) {
    CKursAendern dialog(daten, kurs, eltern);
    return dialog.exec() == QDialog::Accepted;
}

void CKursAendern::pruefeName() {
    const std::string name = qttext::inKern(m_felder->nameFeld()->text());
    // The shortened name is the one checked: a name that is empty after shortening, or one held by
    // another course, is refused.
    const std::string gekuerzt = CPLN_Daten::kursNameGekuerzt(name);
    const char* meldung = nullptr;
    if (gekuerzt.empty()) {
        meldung = "Kursname leer!";  // a course must stay recognisable on the board
    } else if (!m_daten.kursNameFrei(gekuerzt, &m_kurs)) {
        meldung = "Kursname schon vorhanden!";
    }
    if (meldung != nullptr) {
        // A refused name is replaced by the course's stored name, so the field never keeps a name
        // that failed.
        m_felder->setzeName(qttext::ausKern(m_kurs.bez));
        rueckfrage::fehler(this, QString::fromUtf8(meldung), QStringLiteral("Hinweis"));
    }
}

void CKursAendern::accept() {
    pruefeName();  // a name typed without leaving the field is checked as well
    // After a refused name the restored stored name is written along with the other fields.
    m_felder->felder().schreibeInKurs(m_daten, m_kurs, true);
    QDialog::accept();
}

void CKursAendern::reject() {
    const auto antwort = rueckfrage::stelle(this, {QMessageBox::Critical, QStringLiteral("Hinweis"),
                                                   QStringLiteral("Änderungen verwerfen?"),
                                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes});
    // No keeps the dialog open with its edits.
    if (antwort == QMessageBox::Yes) {
        QDialog::reject();
    }
}
