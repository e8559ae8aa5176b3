/*
 * Lets the planner pick the six display colours and the board font. Each colour button opens the
 * colour choice for one value of the settings object, and the font button opens schriftwahl. After
 * every accepted choice the samples or the font labels are repainted straight from that object,
 * which the dialog edits in place.
 */
#include "formatdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "fenster/qttext.h"
#include "schriftwahl.h"
#include "tools/color/farbe.h"
#include "tools/color/farbwahl.h"
#include "tools/inidatei/formatdaten.h"
#include "tools/inidatei/inidatei.h"

namespace {

QLabel* neuesMuster(const QString& text, QWidget* eltern) {
    auto* muster = new QLabel(text, eltern);
    muster->setAlignment(Qt::AlignCenter);
    muster->setAutoFillBackground(true);
    muster->setFrameShape(QFrame::Panel);
    muster->setFrameShadow(QFrame::Sunken);
    muster->setMinimumWidth(muster->fontMetrics().horizontalAdvance(QStringLiteral("normal")) + 16);
    return muster;
}

// Paints one sample: `text` and `grund` are colour values of the settings, turned into the label's
// text and background colours.
void faerbe(QLabel& muster, int text, int grund) {
    QPalette palette = muster.palette();
    palette.setColor(QPalette::WindowText, farbe::ausWert(text));
    palette.setColor(QPalette::Window, farbe::ausWert(grund));
    muster.setPalette(palette);
}

}  // namespace

CFormatDialog::CFormatDialog(QWidget* eltern, CFormatDaten& format, CINIDatei* ini)
    : QDialog(eltern), m_format(format), m_ini(ini) {
    setWindowTitle(QStringLiteral("Formatierung"));
    // The texts follow the order of the Farbe enum, so button number n opens the choice for Farbe
    // n, the number the lambda captures.
    const std::array<QString, FarbenAnzahl> knopfTexte = {QStringLiteral("K11"),    QStringLiteral("K12"),
                                                         QStringLiteral("K11+K12"), QStringLiteral("aktiv"),
                                                         QStringLiteral("normal"),  QStringLiteral("Kopf")};
    for (int nummer = 0; nummer < FarbenAnzahl; ++nummer) {
        auto* knopf = new QPushButton(knopfTexte[static_cast<size_t>(nummer)], this);
        connect(knopf, &QPushButton::clicked, this, [this, nummer] { waehleFarbe(static_cast<Farbe>(nummer)); });
        m_knoepfe[static_cast<size_t>(nummer)] = knopf;
    }
    const std::array<QString, MusterAnzahl> musterTexte = {
        QStringLiteral("K11"), QStringLiteral("K12"),   QStringLiteral("beide"),  QStringLiteral("K11"),
        QStringLiteral("K12"), QStringLiteral("beide"), QStringLiteral("aktiv"), QStringLiteral("normal"),
        QStringLiteral("Kopf")};
    for (int nummer = 0; nummer < MusterAnzahl; ++nummer) {
        m_muster[static_cast<size_t>(nummer)] = neuesMuster(musterTexte[static_cast<size_t>(nummer)], this);
    }
    m_schriftKnopf = new QPushButton(QStringLiteral("Schrift wählen"), this);
    connect(m_schriftKnopf, &QPushButton::clicked, this, &CFormatDialog::waehleSchrift);
    m_schriftName = new QLabel(this);
    m_schriftName->setFrameShape(QFrame::Panel);
    m_schriftName->setFrameShadow(QFrame::Sunken);
    m_schriftName->setMinimumSize(220, 54);
    m_schriftName->setAlignment(Qt::AlignCenter);
    m_schriftGroesse = new QLabel(this);
    m_schriftGroesse->setFrameShape(QFrame::Panel);
    m_schriftGroesse->setFrameShadow(QFrame::Sunken);
    m_schriftGroesse->setAlignment(Qt::AlignCenter);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* raster = new QGridLayout(this);
    raster->setHorizontalSpacing(8);
    raster->setVerticalSpacing(8);
    raster->addWidget(new QLabel(QStringLiteral("Farben:"), this), 0, 0);
    raster->addWidget(m_schriftKnopf, 0, 4, 1, 2);
    // Rows 1 to 3 hold one year group each: its button, its sample on the normal colour and its
    // sample on the active colour. The loop relies on K11, K12 and Beide being 0 to 2 in both
    // enums.
    for (int zeile = 0; zeile < 3; ++zeile) {
        raster->addWidget(m_knoepfe[static_cast<size_t>(zeile)], zeile + 1, 0);
        raster->addWidget(m_muster[static_cast<size_t>(K11Normal + zeile)], zeile + 1, 1);
        raster->addWidget(m_muster[static_cast<size_t>(K11Aktiv + zeile)], zeile + 1, 2);
    }
    raster->addWidget(m_schriftName, 1, 4, 2, 2);
    raster->addWidget(m_schriftGroesse, 3, 4, 1, 2);
    raster->addWidget(m_knoepfe[Aktiv], 4, 0);
    raster->addWidget(m_muster[AktivMuster], 4, 1);
    raster->addWidget(m_knoepfe[Normal], 5, 0);
    raster->addWidget(m_muster[NormalMuster], 5, 1);
    raster->addWidget(m_knoepfe[Kopf], 5, 4);
    raster->addWidget(m_muster[KopfMuster], 5, 5);
    // Column 3 stays empty as a 16-pixel gap between the colour samples and the font column 4 to
    // 5; row 6 likewise keeps 10 pixels above the button row.
    raster->setColumnMinimumWidth(3, 16);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(ok);
    raster->setRowMinimumHeight(6, 10);
    raster->addLayout(knoepfe, 7, 0, 1, 6);
    zeigeMuster();
    zeigeSchrift();
}

CFormatDialog::~CFormatDialog() {
    // Runs whether the dialog was accepted or cancelled, since the choices are already in the
    // settings object.
    if (m_ini != nullptr) {
        m_format.speichereAnzeige(*m_ini);
    }
}

// Returns a reference into the settings, so callers both read and write the colour through it;
// Kopf and the count FarbenAnzahl both end at fkKopf.
int& CFormatDialog::wert(Farbe farbe) {
    switch (farbe) {
    case K11:
        return m_format.fk12;
    case K12:
        return m_format.fk13;
    case Beide:
        return m_format.fk1213;
    case Aktiv:
        return m_format.fkAktiv;
    case Normal:
        return m_format.fkNormal;
    case Kopf:
    case FarbenAnzahl:
        break;
    }
    return m_format.fkKopf;
}

void CFormatDialog::waehleFarbe(Farbe farbe) {
    // The colour dialog starts at the current value; only a chosen colour is stored and repainted,
    // and cancelling leaves the value as it was.
    if (const std::optional<QColor> neu = farbwahl::waehle(this, farbe::ausWert(wert(farbe)), m_format.fkc)) {
        wert(farbe) = farbe::inWert(*neu);
        zeigeMuster();
    }
}

void CFormatDialog::waehleSchrift() {
    // The font name is kept in the core's encoding, so it is converted out for the dialog and back
    // in for storage; the size stays in tenths of a point.
    const schriftwahl::Schrift anfang{qttext::ausKern(m_format.fontName), m_format.fontPkt};
    if (const auto neu = schriftwahl::waehle(this, anfang, QStringLiteral("Schrift"))) {
        m_format.fontName = qttext::inKern(neu->name);
        m_format.fontPkt = neu->zehntelPunkte;
        zeigeSchrift();
    }
}

void CFormatDialog::zeigeMuster() {
    // Each year-group colour is shown as text on both the normal and the active background; the
    // three cell samples show text value 0 on their own background.
    const std::array<int, 3> jahrgaenge = {m_format.fk12, m_format.fk13, m_format.fk1213};
    for (size_t nummer = 0; nummer < jahrgaenge.size(); ++nummer) {
        faerbe(*m_muster[K11Normal + nummer], jahrgaenge[nummer], m_format.fkNormal);
        faerbe(*m_muster[K11Aktiv + nummer], jahrgaenge[nummer], m_format.fkAktiv);
    }
    faerbe(*m_muster[AktivMuster], 0, m_format.fkAktiv);
    faerbe(*m_muster[NormalMuster], 0, m_format.fkNormal);
    faerbe(*m_muster[KopfMuster], 0, m_format.fkKopf);
}

void CFormatDialog::zeigeSchrift() {
    QFont schrift(qttext::ausKern(m_format.fontName));
    schrift.setPointSizeF(m_format.fontPkt / 10.0);
    m_schriftName->setFont(schrift);
    m_schriftName->setText(qttext::ausKern(m_format.fontName));
    // The size label uses whole points by integer division: 105 tenths is drawn at 10.5 points
    // above but labelled "10 pkt".
    m_schriftGroesse->setText(QStringLiteral("%1 pkt").arg(m_format.fontPkt / 10));
}
