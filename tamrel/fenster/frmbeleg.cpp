/*
 * Shows and edits the course assignments of one student at a time. A cohort combo and a student
 * list sit on the left; the Leistungskurs rows and a scrolling, growing set of Grundkurs rows sit
 * on the right. Each row keeps the assignment as loaded and as shown. A subject or type change
 * goes at once to CBelegungsDaten, and the shown copy takes the answer. Before another student or
 * cohort is loaded, rows whose shown subject or type differs from the loaded one are listed in a
 * hint. m_kollegiat holds the loaded student's id and is empty when no student is loaded.
 */
#include "frmbeleg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blockdb/datenbank.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "tamrel/glkub.h"
#include "tools/utility.h"

namespace {

const QString kTitel = QStringLiteral("Kurs- und Blockbildung");

QString text(const std::string& kern) { return qttext::ausKern(kern); }

// All id comparisons and all combo data go through kennung, so ids that differ only in what
// ohneEndLeer strips count as equal.
std::string kennung(const std::string& id) { return ohneEndLeer(id); }

QLabel* kursLabel(QWidget* eltern) {
    auto* label = new QLabel(eltern);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(90);
    return label;
}

// The subjects of a list, an empty entry first (no subject).
void fuelleFaecher(QComboBox* liste, const std::vector<FachEintrag>& faecher) {
    liste->clear();
    // Index 0 holds the empty entry with empty data, so findData for an empty id lands on it.
    liste->addItem(QString(), QString());
    for (const FachEintrag& fach : faecher) {
        liste->addItem(text(ohneLeerzeichen(fach.bez)), text(kennung(fach.id)));
    }
}

// Selects the subject; one that is not offered to the cohort is shown by its id.
void waehleFach(QComboBox* liste, const std::string& fachId) {
    const QString id = text(kennung(fachId));
    // An id missing from the offered subjects is appended as "id (?)", so the row still shows it.
    // The entry stays in the combo until fuelleFaecher refills it.
    int index = liste->findData(id);
    if (index < 0) {
        liste->addItem(id + QStringLiteral(" (?)"), id);
        index = liste->count() - 1;
    }
    liste->setCurrentIndex(index);
}

// Returns the beleg of the offered subject with this id, or an empty string when it is not
// offered. zeigeZeile picks the type list from it.
std::string belegVon(const std::vector<FachEintrag>& faecher, const std::string& fachId) {
    for (const FachEintrag& fach : faecher) {
        if (kennung(fach.id) == kennung(fachId)) {
            return fach.beleg;
        }
    }
    return {};
}

}  // namespace

CFrmBeleg::CFrmBeleg(QWidget* eltern, const CTamrelZustand& zustand)
    : QDialog(eltern),
      m_daten(zustand),
      m_kohorten(new QComboBox(this)),
      m_kollegiaten(new QListWidget(this)),
      m_kopf(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Belegungsdaten "));

    auto* navigator = new QGroupBox(QStringLiteral("Navigator"), this);
    auto* navAnordnung = new QVBoxLayout(navigator);
    navAnordnung->addWidget(new QLabel(QStringLiteral("Kollegiatenjahrgang"), navigator));
    navAnordnung->addWidget(m_kohorten);
    navAnordnung->addWidget(m_kollegiaten, 1);
    navigator->setMinimumWidth(240);

    auto* lkRahmen = new QGroupBox(QStringLiteral("Leistungskurse"), this);
    auto* lkGitter = new QGridLayout(lkRahmen);
    lkGitter->addWidget(new QLabel(QStringLiteral("Fach"), lkRahmen), 0, 1);
    lkGitter->addWidget(new QLabel(QStringLiteral("Kurs 12 J"), lkRahmen), 0, 3);
    lkGitter->addWidget(new QLabel(QStringLiteral("Kurs 13 J"), lkRahmen), 0, 4);
    // The number of LK rows is fixed. activated fires only on user choice, so refilling a combo
    // never starts a change.
    for (int reihe = 1; reihe <= kLeistungskursZeilen; ++reihe) {
        m_lk.push_back(neueZeile(lkGitter, reihe, false));
        const auto index = static_cast<std::size_t>(reihe - 1);
        connect(m_lk.back().fach, &QComboBox::activated, this, [this, index] { lkFachGeaendert(index); });
    }
    lkGitter->setColumnStretch(5, 1);

    auto* gkRahmen = new QGroupBox(QStringLiteral("Grundkurse"), this);
    // The GK grid sits in a scroll area, so the rows that sorgeFuerGrundkursZeilen adds for long
    // lists stay reachable.
    auto* gkInnen = new QWidget;
    auto* gkSpalte = new QVBoxLayout(gkInnen);
    m_gkGitter = new QGridLayout;
    gkSpalte->addLayout(m_gkGitter);
    gkSpalte->addStretch();
    m_gkGitter->addWidget(new QLabel(QStringLiteral("Fach"), gkInnen), 0, 1);
    m_gkGitter->addWidget(new QLabel(QStringLiteral("Art"), gkInnen), 0, 2);
    m_gkGitter->addWidget(new QLabel(QStringLiteral("Kurs 12 J"), gkInnen), 0, 3);
    m_gkGitter->addWidget(new QLabel(QStringLiteral("Kurs 13 J"), gkInnen), 0, 4);
    m_gkGitter->setColumnStretch(5, 1);
    // m_gkFaecher is still empty here, so the first GK rows hold only the blank entry until
    // kohorteGewaehlt refills them.
    sorgeFuerGrundkursZeilen(kGrundkursZeilen);
    auto* rollen = new QScrollArea(gkRahmen);
    rollen->setWidget(gkInnen);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    (new QVBoxLayout(gkRahmen))->addWidget(rollen);

    QFont kopfSchrift = m_kopf->font();
    kopfSchrift.setPointSizeF(kopfSchrift.pointSizeF() * 1.3);
    kopfSchrift.setBold(true);
    m_kopf->setFont(kopfSchrift);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(m_kopf);
    rechts->addWidget(lkRahmen);
    rechts->addWidget(gkRahmen, 1);
    auto* anordnung = new QHBoxLayout(this);
    anordnung->addWidget(navigator);
    anordnung->addLayout(rechts, 1);
    resize(860, 720);

    connect(m_kohorten, &QComboBox::currentIndexChanged, this, &CFrmBeleg::kohorteGewaehlt);
    connect(m_kollegiaten, &QListWidget::currentRowChanged, this, &CFrmBeleg::kollegiatGewaehlt);

    std::vector<std::string> kursphasen;
    // After a read error the error box is shown and the list counts as empty, so the window is
    // disabled.
    try {
        kursphasen = m_daten.kursphasen();
    } catch (const blockdb::DbFehler& fehler) {
        rueckfrage::fehler(this, text(fehler.beschreibung()), kTitel);
    }
    if (kursphasen.empty()) {
        rueckfrage::hinweis(this, QStringLiteral("Zum ausgewählten Schuljahr gibt es keine Kursphasen!"), kTitel);
        setEnabled(false);
        return;
    }
    // The first addItem makes index 0 current while signals are blocked. setCurrentIndex(0) then
    // emits nothing, which is why kohorteGewaehlt is called explicitly.
    m_kohorten->blockSignals(true);
    for (const std::string& kohorte : kursphasen) {
        m_kohorten->addItem(text(kohorte));
    }
    m_kohorten->blockSignals(false);
    m_kohorten->setCurrentIndex(0);
    kohorteGewaehlt();
}

CFrmBeleg::Zeile CFrmBeleg::neueZeile(QGridLayout* gitter, int reihe, bool mitArt) {
    // The widgets belong to the grid's widget: the group box for LK rows, the scrolled inner
    // widget for GK rows. art is created only for GK rows and stays null in LK rows.
    QWidget* eltern = gitter->parentWidget();
    Zeile zeile;
    zeile.fach = new QComboBox(eltern);
    zeile.fach->setMinimumWidth(90);
    zeile.kurs12 = kursLabel(eltern);
    zeile.kurs13 = kursLabel(eltern);
    gitter->addWidget(new QLabel(QString::number(reihe), eltern), reihe, 0);
    gitter->addWidget(zeile.fach, reihe, 1);
    if (mitArt) {
        zeile.art = new QComboBox(eltern);
        gitter->addWidget(zeile.art, reihe, 2);
    }
    gitter->addWidget(zeile.kurs12, reihe, 3);
    gitter->addWidget(zeile.kurs13, reihe, 4);
    return zeile;
}

void CFrmBeleg::sorgeFuerGrundkursZeilen(std::size_t anzahl) {
    // Only ever grows, so a student with fewer GKs than rows leaves the extra rows blank. Each new
    // row gets the current GK subjects and has its index bound into both lambdas.
    while (m_gk.size() < anzahl) {
        const std::size_t index = m_gk.size();
        m_gk.push_back(neueZeile(m_gkGitter, static_cast<int>(index) + 1, true));
        fuelleFaecher(m_gk.back().fach, m_gkFaecher);
        connect(m_gk.back().fach, &QComboBox::activated, this, [this, index] { gkFachGeaendert(index); });
        connect(m_gk.back().art, &QComboBox::activated, this, [this, index] { artGeaendert(index); });
    }
}

// jahr 12 gives the "12 J" label and any other value the "13 J" label. The row index must exist.
QLabel* CFrmBeleg::lkKurs(int zeile, int jahr) const {
    const Zeile& z = m_lk[static_cast<std::size_t>(zeile)];
    return jahr == 12 ? z.kurs12 : z.kurs13;
}

QLabel* CFrmBeleg::gkKurs(int zeile, int jahr) const {
    const Zeile& z = m_gk[static_cast<std::size_t>(zeile)];
    return jahr == 12 ? z.kurs12 : z.kurs13;
}

std::string CFrmBeleg::kursphase() const { return qttext::inKern(m_kohorten->currentText()); }

void CFrmBeleg::kohorteGewaehlt() {
    // Changes are reported for the student being left before the lists are replaced.
    meldeAenderungen();
    m_kollegiat.clear();
    std::vector<KollegiatEintrag> kollegiaten;
    try {
        // If a read throws, the reads after it are skipped. The subject lists not yet read keep
        // their previous contents, and the student list becomes empty.
        m_lkFaecher = m_daten.lkFaecher(kursphase());
        m_gkFaecher = m_daten.gkFaecher(kursphase());
        kollegiaten = m_daten.kollegiaten(kursphase());
    } catch (const blockdb::DbFehler& fehler) {
        rueckfrage::fehler(this, text(fehler.beschreibung()), kTitel);
    }
    for (Zeile& zeile : m_lk) {
        fuelleFaecher(zeile.fach, m_lkFaecher);
    }
    for (Zeile& zeile : m_gk) {
        fuelleFaecher(zeile.fach, m_gkFaecher);
    }
    // Blocked so that setCurrentRow(0) does not run kollegiatGewaehlt and report the changes a
    // second time; the first student is loaded directly below.
    m_kollegiaten->blockSignals(true);
    m_kollegiaten->clear();
    for (const KollegiatEintrag& kollegiat : kollegiaten) {
        auto* eintrag = new QListWidgetItem(text(ohneLeerzeichen(kollegiat.famName) + ", " + ohneLeerzeichen(kollegiat.rufName)));
        eintrag->setData(Qt::UserRole, text(kollegiat.id));
        m_kollegiaten->addItem(eintrag);
    }
    if (!kollegiaten.empty()) {
        m_kollegiaten->setCurrentRow(0);
    }
    m_kollegiaten->blockSignals(false);
    // With no students, ladeKollegiat("") blanks every row and disables the combos.
    ladeKollegiat(kollegiaten.empty() ? std::string() : kollegiaten.front().id);
    if (kollegiaten.empty()) {
        rueckfrage::hinweis(this, text(CBelegungsDaten::keineKollegiatenText()), kTitel);
    }
}

void CFrmBeleg::kollegiatGewaehlt(int zeile) {
    // The row is -1 when the list is cleared or has no current row.
    if (zeile < 0) {
        return;
    }
    meldeAenderungen();
    ladeKollegiat(qttext::inKern(m_kollegiaten->item(zeile)->data(Qt::UserRole).toString()));
}

// Compares the shown and loaded subject per row, plus the type for GK rows, and lists differences
// by 1-based row number: a changed second GK gives "GK-Änderung bei: 2". Nothing is reported while
// no student is loaded.
void CFrmBeleg::meldeAenderungen() {
    if (m_kollegiat.empty()) {
        return;
    }
    QStringList meldungen;
    for (std::size_t i = 0; i < m_lk.size(); ++i) {
        if (kennung(m_lk[i].gezeigt.fachId) != kennung(m_lk[i].geladen.fachId)) {
            meldungen << QStringLiteral("LK-Änderung bei: %1").arg(i + 1);
        }
    }
    for (std::size_t i = 0; i < m_gk.size(); ++i) {
        if (kennung(m_gk[i].gezeigt.fachId) != kennung(m_gk[i].geladen.fachId)) {
            meldungen << QStringLiteral("GK-Änderung bei: %1").arg(i + 1);
        }
        if (m_gk[i].gezeigt.art != m_gk[i].geladen.art) {
            meldungen << QStringLiteral("Belungsart-Änderung bei: %1").arg(i + 1);
        }
    }
    if (!meldungen.isEmpty()) {
        rueckfrage::hinweis(this, meldungen.join(QLatin1Char('\n')), kTitel);
    }
}

void CFrmBeleg::ladeKollegiat(const std::string& id) {
    m_kollegiat = id;
    // The header uses the list's current item, which the callers have already moved to this
    // student.
    const QListWidgetItem* eintrag = m_kollegiaten->currentItem();
    m_kopf->setText(id.empty() || eintrag == nullptr
                        ? QString()
                        : QStringLiteral("%1 – Jahrgang %2").arg(eintrag->text(), m_kohorten->currentText()));
    KollegiatenBelegungen belegungen;
    if (!id.empty()) {
        try {
            // On a read error the box is shown and the rows are filled from empty assignments.
            belegungen = m_daten.belegungen(id);
        } catch (const blockdb::DbFehler& fehler) {
            rueckfrage::fehler(this, text(fehler.beschreibung()), kTitel);
        }
    }
    // GK rows are added first so that every loaded GK has a row. LK entries beyond the fixed row
    // count are not shown.
    sorgeFuerGrundkursZeilen(belegungen.grundkurse.size());
    for (std::size_t i = 0; i < m_lk.size(); ++i) {
        m_lk[i].geladen = i < belegungen.leistungskurse.size() ? belegungen.leistungskurse[i] : BelegungsZeile{};
        // gezeigt starts equal to geladen, so meldeAenderungen reports nothing until a change
        // succeeds.
        m_lk[i].gezeigt = m_lk[i].geladen;
        zeigeZeile(m_lk[i], m_lkFaecher);
    }
    for (std::size_t i = 0; i < m_gk.size(); ++i) {
        m_gk[i].geladen = i < belegungen.grundkurse.size() ? belegungen.grundkurse[i] : BelegungsZeile{};
        m_gk[i].gezeigt = m_gk[i].geladen;
        zeigeZeile(m_gk[i], m_gkFaecher);
    }
    if (!id.empty() && !belegungen.meldung.empty()) {
        rueckfrage::fehler(this, text(belegungen.meldung), kTitel);
    }
}

void CFrmBeleg::zeigeZeile(Zeile& zeile, const std::vector<FachEintrag>& faecher) {
    const BelegungsZeile& belegung = zeile.gezeigt;
    waehleFach(zeile.fach, belegung.fachId);
    // The combos can be used only while a student is loaded.
    zeile.fach->setEnabled(!m_kollegiat.empty());
    if (zeile.art != nullptr) {
        zeile.art->clear();
        // The type list comes from the subject's beleg. A stored type that is not in that list is
        // added so it still shows.
        for (const std::string& art : CBelegungsDaten::arten(belegVon(faecher, belegung.fachId))) {
            zeile.art->addItem(text(art));
        }
        if (!belegung.art.empty() && zeile.art->findText(text(belegung.art)) < 0) {
            zeile.art->addItem(text(belegung.art));
        }
        // findText gives -1 for an empty type, which leaves no item selected.
        zeile.art->setCurrentIndex(zeile.art->findText(text(belegung.art)));
        // The type can only be changed in a row with a nonzero bgId, the key that the change calls
        // pass on.
        zeile.art->setEnabled(belegung.bgId != 0);
    }
    zeile.kurs12->setText(text(belegung.kurs12));
    zeile.kurs13->setText(text(belegung.kurs13));
}

// Runs the given change call and turns a DbFehler into its message. Success replaces the shown row
// with the returned one. Failure shows the message and redraws the previous shown row, which
// undoes the choice on screen. geladen is not touched, so meldeAenderungen later sees the
// difference.
void CFrmBeleg::aendere(Zeile& zeile, const std::vector<FachEintrag>& faecher,
                       const std::function<BelegungsAenderung()>& aenderung) {
    BelegungsAenderung ergebnis;
    try {
        ergebnis = aenderung();
    } catch (const blockdb::DbFehler& fehler) {
        ergebnis.meldung = fehler.beschreibung();
    }
    if (ergebnis.erfolgt) {
        zeile.gezeigt = ergebnis.zeile;
    } else {
        rueckfrage::fehler(this, text(ergebnis.meldung), kTitel);
    }
    zeigeZeile(zeile, faecher);
}

void CFrmBeleg::lkFachGeaendert(std::size_t index) {
    Zeile& zeile = m_lk[index];
    // The call takes the row's bgId and the combo's item data, which is the chosen subject's id.
    // zeile refers into m_lk, which does not change during the call.
    aendere(zeile, m_lkFaecher, [&] {
        return m_daten.aendereLkFach(kursphase(), zeile.gezeigt.bgId, qttext::inKern(zeile.fach->currentData().toString()));
    });
}

void CFrmBeleg::gkFachGeaendert(std::size_t index) {
    Zeile& zeile = m_gk[index];
    aendere(zeile, m_gkFaecher, [&] {
        return m_daten.aendereGkFach(kursphase(), zeile.gezeigt.bgId, qttext::inKern(zeile.fach->currentData().toString()));
    });
}

void CFrmBeleg::artGeaendert(std::size_t index) {
    Zeile& zeile = m_gk[index];
    // A type change sends the combo's visible text, since the type items carry no data.
    aendere(zeile, m_gkFaecher,
            [&] { return m_daten.aendereArt(zeile.gezeigt.bgId, qttext::inKern(zeile.art->currentText())); });
}
