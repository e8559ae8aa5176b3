/*
 * Builds the course header line: labels, value fields, three limit edits, the Kurse box and two
 * buttons, all placed absolutely in character units. The box and the buttons only re-emit as
 * signals for the participants window to handle. The limit edits write straight into the course
 * and echo back what it stored. zeige has to be called again after any outside change to the
 * course.
 */
#include "teilnehmerkopf.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "dialoge/gemeinsam/rechteck.h"
#include "fenster/qttext.h"
#include "plndaten/pln_o_kurs.h"
#include "tools/color/farbstatic.h"
#include "tools/utility.h"

namespace {

// The print button's picture: a small printer with a sheet coming out.
QIcon druckerBild(int groesse) {
    // The icon is drawn on a 16-unit grid, with e as one unit in pixels, so it scales to any size.
    // At 32 px, e is 2.
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const qreal e = groesse / 16.0;
    maler.setPen(QPen(Qt::black, e));
    maler.setBrush(Qt::white);
    maler.drawRect(QRectF(4 * e, 1 * e, 8 * e, 5 * e));
    maler.setBrush(QColor(90, 90, 90));
    maler.drawRoundedRect(QRectF(1 * e, 6 * e, 14 * e, 6 * e), e, e);
    maler.setBrush(Qt::white);
    maler.drawRect(QRectF(4 * e, 10 * e, 8 * e, 5 * e));
    maler.drawLine(QPointF(5.5 * e, 12 * e), QPointF(10.5 * e, 12 * e));
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(80, 200, 80));
    maler.drawEllipse(QPointF(13 * e, 8 * e), 0.8 * e, 0.8 * e);
    return QIcon(bild);
}

}  // namespace

CTeilnehmerKopf::CTeilnehmerKopf(CPLN_O_Kurs& kurs, const CViewDimension& dimension, QWidget* eltern)
    : QWidget(eltern), m_kurs(kurs), m_dimension(dimension) {
    setFont(dimension.schrift);
    // All static texts get the window background so they read as plain labels. versenkt is true
    // only for the fixed marker.
    auto text = [this](const QString& inhalt, bool versenkt = false) {
        auto* feld = new CFarbStatic(this, versenkt);
        feld->setText(inhalt);
        feld->setzeHintergrund(palette().color(QPalette::Window));
        return feld;
    };
    m_beschriftungen[0] = text(QStringLiteral("Kurs:"));
    m_name = text(QString());
    m_beschriftungen[1] = text(QStringLiteral("Fix:"));
    m_fix = text(QString(), true);
    m_beschriftungen[2] = text(QStringLiteral("Min:"));
    m_min = new QLineEdit(this);
    m_beschriftungen[3] = text(QStringLiteral("Opt:"));
    m_opt = new QLineEdit(this);
    m_beschriftungen[4] = text(QStringLiteral("Max:"));
    m_max = new QLineEdit(this);
    m_beschriftungen[5] = text(QStringLiteral("Anz:"));
    m_anzahl = text(QString());
    m_kurse = new QCheckBox(QStringLiteral("Kurse"), this);
    m_drucken = new QPushButton(this);
    m_drucken->setIcon(druckerBild(32));
    m_drucken->setToolTip(QStringLiteral("Teilnehmer drucken"));
    m_ende = new QPushButton(QStringLiteral("Ende"), this);
    // As the default button, it is clicked by Enter in the dialog, which ends the window through
    // endeGeklickt.
    m_ende->setDefault(true);
    for (QLineEdit* feld : {m_min, m_opt, m_max}) {
        feld->setTextMargins(0, 0, 0, 0);
        // editingFinished fires on Enter or when focus leaves the field, so the limits are taken
        // over as soon as a field is left.
        connect(feld, &QLineEdit::editingFinished, this, &CTeilnehmerKopf::uebernimmGrenzen);
    }
    connect(m_kurse, &QCheckBox::toggled, this, &CTeilnehmerKopf::kurseUmgeschaltet);
    connect(m_drucken, &QPushButton::clicked, this, &CTeilnehmerKopf::druckenGeklickt);
    connect(m_ende, &QPushButton::clicked, this, &CTeilnehmerKopf::endeGeklickt);
    // The fields are filled once here. The participants window calls zeige again after each
    // refill.
    zeige();
}

void CTeilnehmerKopf::zeige() {
    m_name->setText(qttext::ausKern(m_kurs.bez));
    // The marker shows X for a fixed course and - otherwise.
    m_fix->setText(m_kurs.istFixiert() ? QStringLiteral("X") : QStringLiteral("-"));
    m_min->setText(QString::number(m_kurs.min));
    m_opt->setText(QString::number(m_kurs.opt));
    m_max->setText(QString::number(m_kurs.max));
    // The course counts its participants on each call. No count is kept here.
    m_anzahl->setText(QString::number(m_kurs.zaehleTeilnehmer()));
}

// All three fields are read as leading numbers and setzeGrenzen puts them in order. The stored
// values are then written back, so a field may change after the edit ends.
void CTeilnehmerKopf::uebernimmGrenzen() {
    m_kurs.setzeGrenzen(fuehrendeZahl(qttext::inKern(m_min->text())), fuehrendeZahl(qttext::inKern(m_opt->text())),
                        fuehrendeZahl(qttext::inKern(m_max->text())));
    m_min->setText(QString::number(m_kurs.min));
    m_opt->setText(QString::number(m_kurs.opt));
    m_max->setText(QString::number(m_kurs.max));
}

void CTeilnehmerKopf::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    const int cw = m_dimension.zeichenBreite;
    const int oben = 1;
    const int unten = 1 + m_dimension.zeichenHoehe + 1;
    // x ranges in pixels, left to right, as the header has always been laid out.
    const auto lege = [&](QWidget* feld, int links, int rechts) { feld->setGeometry(rechteck(links, oben, rechts, unten)); };
    lege(m_beschriftungen[0], 1, 5 * cw);
    lege(m_name, 5 * cw + 2, 11 * cw + 1);
    lege(m_beschriftungen[1], 11 * cw + 6, 15 * cw + 6);
    lege(m_fix, 15 * cw + 8, 16 * cw + 8);
    lege(m_beschriftungen[2], 16 * cw + 10, 19 * cw + 10);
    lege(m_min, 19 * cw + 12, 21 * cw + 12);
    lege(m_beschriftungen[3], 21 * cw + 14, 24 * cw + 14);
    lege(m_opt, 24 * cw + 16, 26 * cw + 16);
    lege(m_beschriftungen[4], 26 * cw + 18, 29 * cw + 18);
    lege(m_max, 29 * cw + 20, 31 * cw + 20);
    lege(m_beschriftungen[5], 31 * cw + 25, 35 * cw + 25);
    lege(m_anzahl, 35 * cw + 30, 37 * cw + 30);
    lege(m_kurse, 37 * cw + 40, 43 * cw + 40);
    // The print button is always 33 px wide, whatever the character width.
    lege(m_drucken, 43 * cw + 43, 43 * cw + 76);
    lege(m_ende, 43 * cw + 79, 47 * cw + 79);
    // The icon is scaled to the line height less 2, so it fits inside the button.
    m_drucken->setIconSize(QSize(m_dimension.zeichenHoehe - 2, m_dimension.zeichenHoehe - 2));
    // The box starts unticked at every layout.
    m_kurse->setChecked(false);
}
