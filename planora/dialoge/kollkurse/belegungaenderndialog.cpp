/*
 * Builds and drives the dialog that edits one enrolment's subject and kind through a
 * CBelegungsAenderung, which applies each choice at once. A pick or typed subject, a kind button
 * and delete each call into that object. A refused result is reported through melde, the controls
 * are redrawn from the enrolment with zeigeBelegung, and the caller's refresh callback runs.
 * Cancelling calls brichAb before closing. bearbeite runs the dialog modally and returns what
 * schliesse answers.
 */
#include "belegungaenderndialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialoge/gemeinsam/zeigerdaten.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"

namespace {

const QString kBelegungsMoeglichkeiten = QStringLiteral("Belegungsmöglichkeiten");
const QString kFachAendern = QStringLiteral("Fach ändern");

}  // namespace

CBelegungAendernDialog::CBelegungAendernDialog(CPLN_Daten& daten, CPLN_O_Belegung& belegung,
                                               std::function<void()> aktualisiere, QWidget* eltern)
    : QDialog(eltern), m_daten(daten), m_aenderung(daten, belegung), m_aktualisiere(std::move(aktualisiere)) {
    setWindowTitle(QStringLiteral("Belegungsänderung / Neueingabe"));
    m_faecher = new QComboBox();
    m_faecher->setEditable(true);
    m_faecher->setInsertPolicy(QComboBox::NoInsert);
    // Index 0 is the empty entry with a null subject, so an enrolment without a subject selects
    // it.
    m_faecher->addItem(QString(), alsZeigerDaten<CPLN_O_Fach>(nullptr));
    // Without a student no subjects are listed, and only the empty entry can be chosen.
    if (belegung.kollegiat != nullptr) {
        for (const auto& eintrag : CBelegungsAenderung::fachListe(daten, *belegung.kollegiat)) {
            m_faecher->addItem(qttext::ausKern(eintrag.name), alsZeigerDaten(eintrag.fach));
        }
    }
    m_muster = new QLabel();
    m_muster->setFont(QFont(QStringLiteral("Liberation Mono")));
    m_muster->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* kopf = new QHBoxLayout();
    kopf->addWidget(m_faecher, 2);
    kopf->addStretch(1);
    kopf->addWidget(new QLabel(QStringLiteral("Mögliche Belegungsart:")));
    kopf->addWidget(m_muster);

    auto* rahmen = new QGroupBox(QStringLiteral("Belegungsart"));
    auto* artZeile = new QHBoxLayout(rahmen);
    m_arten = new QButtonGroup(this);
    // Button ids are positions in kArten, so checkedId and idClicked map straight back to a kind
    // character.
    for (int i = 0; i < static_cast<int>(CBelegungsAenderung::kArten.size()); ++i) {
        auto* knopf = new QRadioButton(QString(QChar(CBelegungsAenderung::kArten[static_cast<size_t>(i)])));
        m_arten->addButton(knopf, i);
        artZeile->addWidget(knopf);
    }

    m_loeschen = new QPushButton(QStringLiteral("Belegung löschen"));
    m_abbruch = new QPushButton(QStringLiteral("Abbruch"));
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setDefault(true);
    auto* knoepfe = new QHBoxLayout();
    knoepfe->addWidget(m_loeschen);
    knoepfe->addStretch();
    knoepfe->addWidget(m_abbruch);
    knoepfe->addWidget(m_ok);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(kopf);
    aufbau->addWidget(rahmen);
    aufbau->addLayout(knoepfe);
    m_faecher->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")));
    setMinimumWidth(460);

    connect(m_arten, &QButtonGroup::idClicked, this, &CBelegungAendernDialog::artGeklickt);
    connect(m_faecher, &QComboBox::activated, this, &CBelegungAendernDialog::fachGewaehlt);
    // A typed subject is checked only when editing finishes, not per keystroke. Picks from the
    // drop-down arrive through activated instead.
    connect(m_faecher->lineEdit(), &QLineEdit::editingFinished, this, &CBelegungAendernDialog::fachGetippt);
    connect(m_loeschen, &QPushButton::clicked, this, &CBelegungAendernDialog::loesche);
    connect(m_abbruch, &QPushButton::clicked, this, &CBelegungAendernDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    zeigeBelegung();
}

bool CBelegungAendernDialog::bearbeite(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Belegung& belegung,
                                       std::function<void()> aktualisiere) {
    CBelegungAendernDialog dialog(daten, belegung, std::move(aktualisiere), eltern);
    dialog.exec();
    // Asked after exec returns, whether the dialog was accepted or cancelled. A cancel has already
    // restored the enrolment in reject.
    return dialog.m_aenderung.schliesse();
}

void CBelegungAendernDialog::zeigeBelegung() {
    const CPLN_O_Belegung& belegung = m_aenderung.belegung();
    // Keeps the index change made here from emitting the combo's signals.
    const QSignalBlocker sperre(m_faecher);
    // findData gives -1 when the subject is not in the list, and max turns that into the empty
    // entry at index 0.
    m_faecher->setCurrentIndex(std::max(m_faecher->findData(alsZeigerDaten(belegung.fach)), 0));
    m_muster->setText(qttext::ausKern(CBelegungsAenderung::moeglicheArten(belegung.fach)));
    // Only the first character of the kind is looked up in kArten. An empty kind, or one not in
    // kArten, leaves art at npos.
    const size_t art = belegung.art.empty() ? std::string_view::npos : CBelegungsAenderung::kArten.find(belegung.art[0]);
    if (art == std::string_view::npos) {
        // No kind (a new enrolment): no button ticked.
        m_arten->setExclusive(false);
        for (QAbstractButton* knopf : m_arten->buttons()) {
            knopf->setChecked(false);
        }
        // An exclusive group refuses to uncheck its checked button, so exclusivity was lifted
        // above for the clearing and is restored here.
        m_arten->setExclusive(true);
    } else {
        m_arten->button(static_cast<int>(art))->setChecked(true);
    }
}

void CBelegungAendernDialog::melde(CBelegungsAenderung::Ergebnis ergebnis) {
    using Ergebnis = CBelegungsAenderung::Ergebnis;
    switch (ergebnis) {
        case Ergebnis::ArtNichtMoeglich:
            rueckfrage::fehler(this, QStringLiteral("Belegungsart nicht möglich"), kBelegungsMoeglichkeiten);
            break;
        case Ergebnis::KeinPassenderKurs:
            rueckfrage::warnung(this, QStringLiteral("Kein passender Kurs für diese Änderung der Belegungsart"),
                                kBelegungsMoeglichkeiten);
            break;
        case Ergebnis::GkNichtMoeglich:
            rueckfrage::warnung(this, QStringLiteral("Gk-Belegung als Ziel nicht möglich"), kBelegungsMoeglichkeiten);
            break;
        case Ergebnis::FachSchonBelegt:
            rueckfrage::warnung(this, QStringLiteral("Fach schon in der Belegung"), kBelegungsMoeglichkeiten);
            break;
        case Ergebnis::KeinKursFuerFach:
            rueckfrage::warnung(this, QStringLiteral("Kein Kurs möglich für diese Fach-Änderung"), kFachAendern);
            break;
        case Ergebnis::Geaendert:
        case Ergebnis::Geloescht:
            break;
    }
}

void CBelegungAendernDialog::artGeklickt(int knopf) {
    const auto ergebnis = m_aenderung.waehleArt(CBelegungsAenderung::kArten[static_cast<size_t>(knopf)]);
    melde(ergebnis);
    zeigeBelegung();
    m_aktualisiere();
}

void CBelegungAendernDialog::fachGewaehlt(int index) {
    auto* fach = ausZeigerDaten<CPLN_O_Fach>(m_faecher->itemData(index));
    const int angekreuzt = m_arten->checkedId();
    // With no button checked, checkedId is -1 and the kind passed on is the null character.
    const char art = angekreuzt < 0 ? '\0' : CBelegungsAenderung::kArten[static_cast<size_t>(angekreuzt)];
    melde(m_aenderung.waehleFach(fach, art));
    zeigeBelegung();
    m_aktualisiere();
}

void CBelegungAendernDialog::fachGetippt() {
    const QString text = m_faecher->currentText().trimmed();
    const CPLN_O_Fach* fach = m_aenderung.belegung().fach;
    if (text == (fach == nullptr ? QString() : qttext::ausKern(fach->bez))) {
        return;  // the enrolment's subject: nothing changed
    }
    // MatchFixedString compares the whole text without regard to case, so a typed name matches an
    // entry that differs only in case.
    const int index = m_faecher->findText(text, Qt::MatchFixedString);
    if (index < 0) {
        rueckfrage::warnung(this, QStringLiteral("Kein gültiges Fach !"), kFachAendern);
        // Resets the field to the enrolment's current subject after the warning.
        zeigeBelegung();
        return;
    }
    // A found entry takes the same path as a pick from the list.
    fachGewaehlt(index);
}

void CBelegungAendernDialog::loesche() {
    m_aenderung.loesche();
    zeigeBelegung();
    m_aktualisiere();
}

void CBelegungAendernDialog::reject() {
    // Restores first and then refreshes the caller, so its views show the restored state before
    // the dialog closes.
    m_aenderung.brichAb();
    m_aktualisiere();
    QDialog::reject();
}
