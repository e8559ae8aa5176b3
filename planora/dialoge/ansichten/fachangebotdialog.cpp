/*
 * Builds the "Fachangebot" view with fixed pixel positions and keeps it in step with the planning
 * data. Choosing a year group refills the subject list from CFachangebot::faecher in the dialog's
 * mode. Changing the selected subject refills its labels and its two course lists, and creating or
 * editing a course rebuilds that panel so the change shows. List entries carry pointers to their
 * subject or course, which are read back through eintragsZeiger. Enrolment counts are computed
 * once in the constructor, before the first fill.
 */
#include "fachangebotdialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "fenster/qttext.h"
#include "dialoge/gemeinsam/bearbeitensperre.h"
#include "dialoge/gemeinsam/jahrgangswahl.h"
#include "dialoge/gemeinsam/rechteck.h"
#include "dialoge/gemeinsam/zeigerdaten.h"
#include "dialoge/kursaendern/kursaendern.h"
#include "dialoge/kursaendern/kursanlegen.h"
#include "plndaten/bearbeiten/fachangebot.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kurs.h"

CFachangebotDialog::CFachangebotDialog(CPLN_Daten& daten, int modus, char jahrgang, QWidget* eltern)
    : QDialog(eltern), m_daten(daten), m_modus(modus) {
    setWindowTitle(QStringLiteral("Fachangebot"));
    setFixedSize(590, 545);
    beschriftung(this, QStringLiteral("Fächer"), 10, 15, 150, 40);
    m_jahrgang = new CJahrgangsWahl(this, jahrgang);
    m_faecher = legeAuf(new QListWidget(), this, 10, 50, 150, 490);
    // The hint sits inside the list's viewport, over the empty area, and its text depends on the
    // mode: in "Fach ohne Kurse" an empty list means every subject has its courses.
    m_leer = legeAuf(new QLabel(m_modus == CFachangebot::FaecherOhneKurse
                                    ? QStringLiteral("Jedes Fach hat Kurse für seine Belegungen.")
                                    : QStringLiteral("Keine Fächer in diesem Jahrgang.")),
                     m_faecher->viewport(), 8, 8, 132, 100);
    m_leer->setWordWrap(true);
    m_leer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Disabled, the hint is drawn in the greyed colour of inactive text.
    m_leer->setEnabled(false);

    // The panel of the subject shown (its children are placed relative to it).
    auto* tafel = legeAuf(new QWidget(), this, 160, 50, 560, 450);
    beschriftung(tafel, QStringLiteral("Fach:"), 10, 10, 50, 35);
    beschriftung(tafel, QStringLiteral("Bez.:"), 10, 40, 50, 60);
    m_name = beschriftung(tafel, QString(), 55, 40, 115, 60);
    beschriftung(tafel, QStringLiteral("Belegungsart:"), 120, 40, 230, 60);
    m_muster = beschriftung(tafel, QString(), 240, 40, 360, 60);
    m_muster->setFont(QFont(QStringLiteral("Liberation Mono")));
    beschriftung(tafel, QStringLiteral("LK Belegungen:"), 10, 60, 150, 80);
    m_lkBelegungen = beschriftung(tafel, QString(), 30, 80, 150, 110);
    beschriftung(tafel, QStringLiteral("GK Belegungen:"), 210, 60, 350, 80);
    m_gkBelegungen = beschriftung(tafel, QString(), 230, 80, 350, 110);
    beschriftung(tafel, QStringLiteral("Leistungskurse"), 10, 110, 190, 130);
    m_lkKurse = legeAuf(new QListWidget(), tafel, 10, 135, 190, 390);
    beschriftung(tafel, QStringLiteral("Grundkurse"), 210, 110, 390, 130);
    m_gkKurse = legeAuf(new QListWidget(), tafel, 210, 135, 390, 390);

    m_lkNeu = legeAuf(new QPushButton(QStringLiteral("LK Neu")), this, 220, 460, 320, 490);
    m_gkNeu = legeAuf(new QPushButton(QStringLiteral("GK Neu")), this, 420, 460, 520, 490);
    auto* ende = legeAuf(new QPushButton(QStringLiteral("Ende")), this, 489, 502, 564, 531);
    ende->setDefault(true);

    connect(ende, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_jahrgang, &CJahrgangsWahl::gewechselt, this, &CFachangebotDialog::fuelleFaecher);
    connect(m_faecher, &QListWidget::currentRowChanged, this, &CFachangebotDialog::zeigeFach);
    connect(m_lkKurse, &QListWidget::itemDoubleClicked, this, &CFachangebotDialog::bearbeiteKurs);
    connect(m_gkKurse, &QListWidget::itemDoubleClicked, this, &CFachangebotDialog::bearbeiteKurs);
    // Both buttons share one slot and are told apart by the level letter, 'L' or 'G'.
    connect(m_lkNeu, &QPushButton::clicked, this, [this] { neuerKurs('L'); });
    connect(m_gkNeu, &QPushButton::clicked, this, [this] { neuerKurs('G'); });

    // Counted before the first fill, so the LK and GK numbers shown are current when the view
    // opens; they are not recounted while it stays open.
    m_daten.zaehleBelegungen();
    fuelleFaecher();
}

// Opens nothing when bearbeitenMoeglich refuses. Otherwise the dialog runs modally on the stack
// and is gone when the call returns.
void CFachangebotDialog::zeige(QWidget* eltern, CPLN_Daten& daten, int modus, char jahrgang) {
    if (!bearbeitenMoeglich(eltern, daten)) {
        return;
    }
    CFachangebotDialog dialog(daten, modus, jahrgang, eltern);
    dialog.exec();
}

CPLN_O_Fach* CFachangebotDialog::gewaehltesFach() const { return eintragsZeiger<CPLN_O_Fach>(m_faecher->currentItem()); }

char CFachangebotDialog::jahrgang() const { return m_jahrgang->jahrgang(); }

QRadioButton* CFachangebotDialog::k11Knopf() const { return m_jahrgang->k11(); }

QRadioButton* CFachangebotDialog::k12Knopf() const { return m_jahrgang->k12(); }

void CFachangebotDialog::fuelleFaecher() {
    // The blocker keeps clear() and the row changes below from firing zeigeFach through
    // currentRowChanged; zeigeFach is called once explicitly at the end instead.
    const QSignalBlocker sperre(m_faecher);
    m_faecher->clear();
    for (CPLN_O_Fach* fach : CFachangebot::faecher(m_daten, m_modus, jahrgang())) {
        fuegeEintragHinzu(m_faecher, qttext::ausKern(fach->bez), fach);
    }
    // The first subject is preselected. With none, row -1 leaves no current item, so zeigeFach
    // gets null and blanks the panel.
    m_faecher->setCurrentRow(m_faecher->count() > 0 ? 0 : -1);
    m_leer->setVisible(m_faecher->count() == 0);
    zeigeFach();
    m_faecher->setFocus();
}

void CFachangebotDialog::zeigeFach() {
    const CPLN_O_Fach* fach = gewaehltesFach();
    m_lkKurse->clear();
    m_gkKurse->clear();
    // A new course needs a subject to belong to, so both buttons follow the selection.
    m_lkNeu->setEnabled(fach != nullptr);
    m_gkNeu->setEnabled(fach != nullptr);
    if (fach == nullptr) {
        for (QLabel* feld : {m_name, m_muster, m_lkBelegungen, m_gkBelegungen}) {
            feld->clear();
        }
        return;
    }
    m_name->setText(qttext::ausKern(fach->bez));
    m_muster->setText(qttext::ausKern(fach->beleg));
    m_lkBelegungen->setText(QString::number(fach->belegungen(Niveau::LK)));
    m_gkBelegungen->setText(QString::number(fach->belegungen(Niveau::GK)));
    for (CPLN_O_Kurs* kurs : CFachangebot::kurse(*fach, Niveau::LK)) {
        fuegeEintragHinzu(m_lkKurse, qttext::ausKern(kurs->bez), kurs);
    }
    for (CPLN_O_Kurs* kurs : CFachangebot::kurse(*fach, Niveau::GK)) {
        fuegeEintragHinzu(m_gkKurse, qttext::ausKern(kurs->bez), kurs);
    }
}

// Reached only with a subject chosen, since both buttons are disabled otherwise; the panel is
// rebuilt afterwards so a course created here appears in its list.
void CFachangebotDialog::neuerKurs(char art) {
    legeKursAn(this, m_daten, gewaehltesFach(), jahrgang(), art);
    zeigeFach();
}

void CFachangebotDialog::bearbeiteKurs(QListWidgetItem* eintrag) {
    // Entries without a course pointer are ignored; after editing, the panel is rebuilt so that a
    // changed name shows.
    if (CPLN_O_Kurs* kurs = eintragsZeiger<CPLN_O_Kurs>(eintrag)) {
        CKursAendern::bearbeite(this, m_daten, *kurs);
        zeigeFach();
    }
}
