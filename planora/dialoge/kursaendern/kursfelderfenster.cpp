/*
 * Builds the course fields on a unit grid in the constructor, placing each control through lege;
 * zeige loads one course into them via CKursFelder::ausKurs and refills the subject and teacher
 * lists, and felder reads the controls back into a CKursFelder without touching the data. Record
 * pointers travel as item data of the drop-down lists, with an empty first entry standing for
 * none.
 */
#include "kursfelderfenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "fenster/qttext.h"
#include "dialoge/gemeinsam/zeigerdaten.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_lehrer.h"
#include "tools/numedit/ziffernedit.h"

namespace {

template <class T>
T* zeigerAus(const QComboBox* liste) {
    // No selection (index -1) gives null.
    return liste->currentIndex() < 0 ? nullptr : ausZeigerDaten<T>(liste->currentData());
}

// Selects the entry of the record; the empty first entry when the list has none.
template <class T>
void waehleZeiger(QComboBox* liste, T* zeiger) {
    // findData answers -1 for a record not in the list, which max turns into index 0.
    liste->setCurrentIndex(std::max(liste->findData(alsZeigerDaten(zeiger)), 0));
}

}  // namespace

CKursFelderFenster::CKursFelderFenster(CPLN_Daten& daten, Art art, QWidget* eltern) : QWidget(eltern), m_daten(daten) {
    // Two pixels a unit as the layout asks, more when the font would not fit: a drop-down list
    // must fit into the 13 units between two rows, the longest label into its 70 units.
    const int listenHoehe = QComboBox().sizeHint().height();
    // A list 30 pixels high gives 2.5 pixels a unit, so the 13 units between the rows at y 72 and
    // 85 become 32 pixels.
    m_einheitY = std::max(2.0, listenHoehe / 12.0);
    // A label advance of 180 pixels gives about 2.73 pixels a unit, spreading every x coordinate
    // by that much.
    m_einheitX = std::max(2.0, fontMetrics().horizontalAdvance(QStringLiteral("Kurzbezeichnung:")) / 66.0);

    beschrifte(QStringLiteral("Schuljahr:"), 10, 10, 40, 10);
    m_schuljahr = lege(new QLabel(QStringLiteral("0000/0000")), 55, 10, 45, 10);
    beschrifte(QStringLiteral("LK-GK"), 108, 10, 40, 10);
    m_art = lege(new QComboBox(), 135, 10, 55, 10);
    for (std::string_view eintrag : CKursFelder::kArtEintraege) {
        m_art->addItem(qttext::ausKern(eintrag));
    }
    beschrifte(QStringLiteral("Kurzbezeichnung:"), 10, 25, 70, 10);
    m_name = lege(new QLineEdit(), 10, 37, 40, 10);
    m_name->setFrame(false);
    m_name->setReadOnly(art == Art::Liste);
    connect(m_name, &QLineEdit::editingFinished, this, &CKursFelderFenster::nameVerlassen);
    m_fix = lege(new QCheckBox(QStringLiteral("Fix")), 135, 37, 55, 10);

    beschrifte(QStringLiteral("Fächer:"), 10, 60, 50, 10);
    beschrifte(QStringLiteral("K11:"), 55, 60, 40, 10);
    beschrifte(QStringLiteral("K12:"), 135, 60, 55, 10);
    // Lists 0 and 1 stand in the left column under the K11 label, 2 and 3 in the right one under
    // K12; fuelleFachListen passes true for the right column.
    const int fachX[] = {10, 10, 110, 110};
    const int fachY[] = {72, 85, 72, 85};
    for (size_t i = 0; i < m_faecher.size(); ++i) {
        m_faecher[i] = lege(new QComboBox(), fachX[i], fachY[i], 80, 10);
    }

    auto* rahmen = lege(new QGroupBox(QStringLiteral("Jahrgangsstufe")), 10, 105, 80, 46);
    // Puts the box behind its siblings: the radio buttons in its frame are children of this
    // widget, not of the box.
    rahmen->lower();
    m_jahrgang = new QButtonGroup(this);
    const QString stufen[] = {QStringLiteral("K11"), QStringLiteral("K12"), QStringLiteral("beide")};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = lege(new QRadioButton(stufen[i]), 20, 115 + 12 * i, 60, 10);
        // The ids 0, 1 and 2 are the year-group values that zeige selects and felder reads back.
        m_jahrgang->addButton(knopf, i);
    }
    beschrifte(QStringLiteral("Wochenstunden:"), 90, 105, 66, 10);
    m_stunden = lege(new QComboBox(), 160, 105, 30, 10);
    for (int stunden = 0; stunden <= CKursFelder::kMaxStunden; ++stunden) {
        // Entry n holds n hours, so the list index is the hour count in both directions.
        m_stunden->addItem(QString::number(stunden), stunden);
    }
    beschrifte(QStringLiteral("Lehrer:"), 110, 117, 45, 10);
    m_lehrer = lege(new QComboBox(), 115, 127, 75, 10);

    const QString grenzen[] = {QStringLiteral("Min:"), QStringLiteral("Opt:"), QStringLiteral("Max:")};
    QLineEdit** felder[] = {&m_min, &m_opt, &m_max};
    // Each limit field is reached through a pointer to its member, so one loop creates and stores
    // all three; only the dialog gets digit-only fields.
    for (int i = 0; i < 3; ++i) {
        beschrifte(grenzen[i], 7, 160 + 13 * i, 25, 10);
        *felder[i] = lege(art == Art::Dialog ? new CZiffernEdit() : new QLineEdit(), 33, 160 + 13 * i, 25, 10);
    }
    // The grid's far corner plus a margin: at two pixels a unit einheiten gives (390, 402), so the
    // widget is at least 400 by 412.
    const QRect ende = einheiten(190, 196, 0, 0);
    setMinimumSize(ende.left() + 10, ende.top() + 10);
    resize(minimumSize());
}

QRect CKursFelderFenster::einheiten(int x, int y, int w, int h) const {
    // Offsets are truncated after scaling: x 135 at 2.73 pixels a unit lands at 10 + 368 = 378.
    return QRect(10 + static_cast<int>(m_einheitX * x), 10 + static_cast<int>(m_einheitY * y),
                 static_cast<int>(m_einheitX * w), static_cast<int>(m_einheitY * h));
}

template <class Feld>
Feld* CKursFelderFenster::lege(Feld* feld, int x, int y, int w, int h) {
    // Each placed control gets this widget as its parent, and lege returns it with its own type,
    // so the caller can store it in a member.
    feld->setParent(this);
    QRect rechteck = einheiten(x, y, w, h);
    // Drop-down lists and edit fields keep their natural height (the layout's height of a list
    // is that of its opened part).
    if (qobject_cast<QComboBox*>(feld) != nullptr || qobject_cast<QLineEdit*>(feld) != nullptr) {
        // The height is only ever raised: a list of 10 units at 2 pixels (20) with a natural
        // height of 26 gets 26.
        rechteck.setHeight(std::max(rechteck.height(), feld->sizeHint().height()));
    }
    feld->setGeometry(rechteck);
    return feld;
}

void CKursFelderFenster::beschrifte(const QString& text, int x, int y, int w, int h) { lege(new QLabel(text), x, y, w, h); }

void CKursFelderFenster::fuelleFachListen(CPLN_O_Kurs& kurs) {
    for (size_t halbjahr = 0; halbjahr < m_faecher.size(); ++halbjahr) {
        QComboBox* liste = m_faecher[halbjahr];
        liste->clear();
        // The empty first entry is what waehleZeiger falls back to when the course has no subject
        // there.
        liste->addItem(QString(), alsZeigerDaten<CPLN_O_Fach>(nullptr));
        for (const auto& eintrag : CKursFelder::fachListe(m_daten, kurs, halbjahr >= 2)) {
            liste->addItem(qttext::ausKern(eintrag.name), alsZeigerDaten(eintrag.fach));
        }
    }
}

void CKursFelderFenster::zeige(CPLN_O_Kurs& kurs) {
    m_kurs = &kurs;
    const CKursFelder felder = CKursFelder::ausKurs(m_daten, kurs);
    m_schuljahr->setText(qttext::ausKern(felder.schuljahr));
    m_art->setCurrentIndex(felder.artEintrag);
    m_name->setText(qttext::ausKern(felder.name));
    m_fix->setChecked(felder.fix);
    fuelleFachListen(kurs);
    for (size_t halbjahr = 0; halbjahr < m_faecher.size(); ++halbjahr) {
        waehleZeiger(m_faecher[halbjahr], felder.faecher[halbjahr]);
    }
    m_jahrgang->button(felder.jahrgang)->setChecked(true);
    m_stunden->setCurrentIndex(felder.stunden);
    m_lehrer->clear();
    m_lehrer->addItem(QString(), alsZeigerDaten<CPLN_O_Lehrer>(nullptr));
    for (CPLN_O_Lehrer* lehrer : m_daten.lehrer().saetze<CPLN_O_Lehrer>()) {
        const std::string text = lehrer->anzeigeText();
        // Teachers with an empty display text are left out; if the course's teacher is one of
        // them, waehleZeiger selects the empty entry.
        if (!text.empty()) {
            m_lehrer->addItem(qttext::ausKern(text), alsZeigerDaten(lehrer));
        }
    }
    waehleZeiger(m_lehrer, felder.lehrer);
    m_min->setText(qttext::ausKern(felder.minText));
    m_opt->setText(qttext::ausKern(felder.optText));
    m_max->setText(qttext::ausKern(felder.maxText));
}

CKursFelder CKursFelderFenster::felder() const {
    CKursFelder felder;
    felder.artEintrag = std::max(m_art->currentIndex(), 0);
    felder.name = qttext::inKern(m_name->text());
    for (size_t halbjahr = 0; halbjahr < m_faecher.size(); ++halbjahr) {
        felder.faecher[halbjahr] = zeigerAus<CPLN_O_Fach>(m_faecher[halbjahr]);
    }
    felder.fix = m_fix->isChecked();
    // With no year-group button checked, the course counts as both.
    felder.jahrgang = m_jahrgang->checkedId() < 0 ? CKursFelder::Beide : m_jahrgang->checkedId();
    felder.stunden = m_stunden->currentIndex();
    felder.lehrer = zeigerAus<CPLN_O_Lehrer>(m_lehrer);
    felder.minText = qttext::inKern(m_min->text());
    felder.optText = qttext::inKern(m_opt->text());
    felder.maxText = qttext::inKern(m_max->text());
    return felder;
}

void CKursFelderFenster::setzeName(const QString& name) { m_name->setText(name); }
