/*
 * Shows one check box per test category of CTestAuswahl and returns the ticked boxes as a new
 * CTestAuswahl. One table pairs each flag, as a pointer to member, with its label. The constructor
 * and auswahl both walk that table by index, so box i always stands for flag i. "&Alles" and
 * "&Nichts" tick or clear every box at once.
 */
#include "testauswahldlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The flags in listing order with the texts of their boxes.
struct Kategorie {
    // A pointer to a bool member: auswahl.*flagge reads or writes that flag of any CTestAuswahl.
    bool CTestAuswahl::*flagge;
    const char* text;
};

// A static local, built on the first call; its size is kKategorien, and the table holds one entry
// for each box index.
const std::array<Kategorie, CTestAuswahlDlg::kKategorien>& kategorien() {
    static const std::array<Kategorie, CTestAuswahlDlg::kKategorien> liste = {{
        {&CTestAuswahl::dateien, "&Dateien"},
        {&CTestAuswahl::schuldaten, "&Schuldaten"},
        {&CTestAuswahl::fachangebot, "&Fachangebot"},
        {&CTestAuswahl::kurse, "&Kurse"},
        {&CTestAuswahl::kollegiaten, "K&ollegiaten"},
        {&CTestAuswahl::belegung, "&Belegung"},
        {&CTestAuswahl::schienen, "S&chienen"},
        {&CTestAuswahl::kurseInSchienen, "K&urse in Schienen"},
        {&CTestAuswahl::stundenplan, "S&tundenplan"},
        {&CTestAuswahl::raeume, "&Räume"},
        {&CTestAuswahl::lehrer, "&Lehrer"},
        {&CTestAuswahl::iniDaten, "&IniDaten"},
    }};
    return liste;
}

}  // namespace

CTestAuswahlDlg::CTestAuswahlDlg(QWidget* eltern, const CTestAuswahl& auswahl) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Testdaten-Auswahl"));
    auto* kaesten = new QGridLayout;
    for (int nummer = 0; nummer < kKategorien; ++nummer) {
        const Kategorie& kategorie = kategorien()[static_cast<size_t>(nummer)];
        auto* kasten = new QCheckBox(QString::fromUtf8(kategorie.text), this);
        kasten->setChecked(auswahl.*kategorie.flagge);
        // Six rows per column: index 7 goes to row 1 of column 1 (7 % 6 and 7 / 6), so twelve
        // categories fill two columns.
        kaesten->addWidget(kasten, nummer % 6, nummer / 6);
        m_kaesten[static_cast<size_t>(nummer)] = kasten;
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_alles = new QPushButton(QStringLiteral("&Alles"), this);
    m_nichts = new QPushButton(QStringLiteral("&Nichts"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_alles, &QPushButton::clicked, this, [this] { setzeAlle(true); });
    connect(m_nichts, &QPushButton::clicked, this, [this] { setzeAlle(false); });
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* knopf : {ok, abbrechen, m_alles, m_nichts}) {
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch();
    auto* aufbau = new QHBoxLayout(this);
    aufbau->addLayout(kaesten, 1);
    aufbau->addSpacing(12);
    aufbau->addLayout(knoepfe);
}

void CTestAuswahlDlg::setzeAlle(bool an) {
    for (QCheckBox* kasten : m_kaesten) {
        kasten->setChecked(an);
    }
}

CTestAuswahl CTestAuswahlDlg::auswahl() const {
    // Starts from a default CTestAuswahl and sets each flag of the table from the box with the
    // same index.
    CTestAuswahl ergebnis;
    for (int nummer = 0; nummer < kKategorien; ++nummer) {
        ergebnis.*kategorien()[static_cast<size_t>(nummer)].flagge = m_kaesten[static_cast<size_t>(nummer)]->isChecked();
    }
    return ergebnis;
}
