/*
 * Draws every tool bar picture in code with QPainter rather than loading image files.
 * zeichnungFuer maps a command to a lambda that paints on a 16 x 16 grid. alsSymbol runs that
 * lambda once per pixmap size and scales the painter, so the same coordinates fill 16 or 32
 * pixels. The helpers set pen and brush themselves, and some clear the pen, so within a lambda the
 * order of calls decides what the painter holds. symbol gives an empty icon to a command without a
 * drawing, and programm draws the application icon the same way.
 */
#include "symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace symbole {

namespace {

using Zeichnung = std::function<void(QPainter&)>;

// Shared palette: kTinte is the outline and text colour, and kPapier the off-white fill of sheets
// and cells.
const QColor kTinte(40, 40, 40);
const QColor kBlau(30, 90, 190);
const QColor kViolett(128, 0, 128);
const QColor kGruen(20, 140, 60);
const QColor kRot(200, 30, 30);
const QColor kPapier(250, 250, 245);
const QColor kGelb(235, 190, 60);

// A 16 x 16 drawing at 16 and 32 pixels.
QIcon alsSymbol(const Zeichnung& zeichnung) {
    QIcon symbol;
    // Both sizes go into one QIcon so Qt can pick the sharper pixmap on dense screens. 16 pixels
    // paints at scale 1.0 and 32 pixels at scale 2.0.
    for (const int groesse : {16, 32}) {
        QPixmap bild(groesse, groesse);
        // A new QPixmap has undefined contents, so it is cleared to transparent before anything is
        // drawn.
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        // Drawings use 16-unit coordinates. At 32 pixels the factor is 2, so the point (8, 8)
        // lands on pixel (16, 16), and pens and font sizes double with it.
        maler.scale(groesse / 16.0, groesse / 16.0);
        zeichnung(maler);
        // Painting is finished before the pixmap goes into the icon.
        maler.end();
        symbol.addPixmap(bild);
    }
    return symbol;
}

// Round caps and joins soften the ends of the short strokes on this small grid. The default width
// 1.2 is in grid units.
void stift(QPainter& maler, const QColor& farbe, double breite = 1.2) {
    maler.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A sheet whose top-right corner is cut off by 3 units. For the area (3, 1.5, 10, 13) the cut runs
// from (10, 1.5) to (13, 4.5).
void blatt(QPainter& maler, const QRectF& flaeche) {
    stift(maler, kTinte, 1.0);
    maler.setBrush(kPapier);
    QPainterPath umriss;
    umriss.moveTo(flaeche.left(), flaeche.top());
    umriss.lineTo(flaeche.right() - 3, flaeche.top());
    umriss.lineTo(flaeche.right(), flaeche.top() + 3);
    umriss.lineTo(flaeche.right(), flaeche.bottom());
    umriss.lineTo(flaeche.left(), flaeche.bottom());
    umriss.closeSubpath();
    maler.drawPath(umriss);
}

// Centres the string in the area. `pixel` is in grid units, so the text doubles in the 32-pixel
// image. The text colour is set as the pen, which replaces any pen set before.
void text(QPainter& maler, const QRectF& flaeche, const QString& inhalt, const QColor& farbe, int pixel, bool fett = true) {
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    maler.setFont(schrift);
    maler.setPen(farbe);
    maler.drawText(flaeche, Qt::AlignCenter, inhalt);
}

// Filled triangle with its point at `spitze` and its base `breite` away. With `rechts` the base
// lies to the left, so the point faces right. Example: spitze (14.5, 4.5), breite 3.5, hoehe 5,
// rechts gives base corners (11, 2) and (11, 7). The pen is cleared, so later lines need a new
// pen.
void dreieck(QPainter& maler, QPointF spitze, double breite, double hoehe, bool rechts, const QColor& farbe) {
    maler.setPen(Qt::NoPen);
    maler.setBrush(farbe);
    const double richtung = rechts ? -1.0 : 1.0;
    const QPointF ecken[3] = {spitze, QPointF(spitze.x() + richtung * breite, spitze.y() - hoehe / 2),
                              QPointF(spitze.x() + richtung * breite, spitze.y() + hoehe / 2)};
    maler.drawPolygon(ecken, 3);
}

// Filled rectangle without an outline; like dreieck it leaves the pen cleared.
void balken(QPainter& maler, const QRectF& flaeche, const QColor& farbe) {
    maler.setPen(Qt::NoPen);
    maler.setBrush(farbe);
    maler.drawRect(flaeche);
}

// Two arrows in opposite directions, the sign of swapping students between courses.
void tauschPfeile(QPainter& maler, const QColor& farbe) {
    stift(maler, farbe, 1.4);
    maler.drawLine(QPointF(3, 4.5), QPointF(12, 4.5));
    // The upper arrow points right. Its shaft ends at x 12, just past the head's base at x 11.
    dreieck(maler, QPointF(14.5, 4.5), 3.5, 5, true, farbe);
    // The pen is set again because dreieck cleared it.
    stift(maler, farbe, 1.4);
    maler.drawLine(QPointF(4, 9.5), QPointF(13, 9.5));
    // The lower arrow points left: the shaft runs from 4 to 13, and the head's point is at 1.5
    // with its base at 5.
    dreieck(maler, QPointF(1.5, 9.5), 3.5, 5, false, farbe);
}

// The caller picks the fill, so the same outlined "!" triangle serves the three collision
// commands.
void warnDreieck(QPainter& maler, const QColor& fuellung) {
    stift(maler, kTinte, 1.0);
    maler.setBrush(fuellung);
    const QPointF ecken[3] = {QPointF(8, 1.5), QPointF(15, 14), QPointF(1, 14)};
    maler.drawPolygon(ecken, 3);
    text(maler, QRectF(4, 4, 8, 10), QStringLiteral("!"), kTinte, 9);
}

// A strip of course cells with a marked one, the picture of the selection mode.
void zellStreifen(QPainter& maler) {
    stift(maler, kTinte, 1.0);
    for (int zeile = 0; zeile < 3; ++zeile) {
        maler.setBrush(kPapier);
        // Three rows, each 4 units high, start every 4.5 units, at y 2, 6.5 and 11.
        maler.drawRect(QRectF(2, 2 + zeile * 4.5, 12, 4));
    }
    // The red mark lies inside the middle row, from y 6.8 to 10 within 6.5 to 10.5.
    balken(maler, QRectF(10, 6.8, 3.5, 3.2), kRot);
}

// A bar with its limits: a course between its lower and upper size.
void grenzen(QPainter& maler, const QString& zeichen) {
    // Strokes at x 2 and x 14 are the lower and upper size, and the blue bar between them is the
    // course. `zeichen` is written in the band from y 8.5 down to the bottom edge.
    stift(maler, kTinte, 1.3);
    maler.drawLine(QPointF(2, 3), QPointF(2, 9));
    maler.drawLine(QPointF(14, 3), QPointF(14, 9));
    balken(maler, QRectF(3.5, 4.5, 8, 3), kBlau);
    text(maler, QRectF(0, 8.5, 16, 8), zeichen, kTinte, 7);
}

// Every lambda captures nothing and works only on grid coordinates. A command without a case falls
// to default and gets an empty std::function.
Zeichnung zeichnungFuer(Befehl befehl) {
    switch (befehl) {
    case Befehl::Neu:
        return [](QPainter& m) {
            blatt(m, QRectF(3, 1.5, 10, 13));
            text(m, QRectF(3, 3, 10, 11), QStringLiteral("+"), kGruen, 10);
        };
    case Befehl::Oeffnen:
        return [](QPainter& m) {
            stift(m, kTinte, 1.0);
            // The folder's back uses a darker shade (darker(115)) of the yellow. The front flap is
            // drawn over it in the plain colour.
            m.setBrush(kGelb.darker(115));
            m.drawRect(QRectF(1.5, 4, 12, 9.5));
            m.setBrush(kGelb);
            const QPointF deckel[4] = {QPointF(3.5, 7), QPointF(15, 7), QPointF(13, 13.5), QPointF(1.5, 13.5)};
            m.drawPolygon(deckel, 4);
        };
    case Befehl::SpeichernUnter:
        return [](QPainter& m) {
            stift(m, kTinte, 1.0);
            m.setBrush(kBlau);
            m.drawRect(QRectF(1.5, 1.5, 13, 13));
            m.setBrush(kPapier);
            m.drawRect(QRectF(4, 1.5, 8, 5));
            m.setBrush(QColor(200, 200, 200));
            m.drawRect(QRectF(4, 9, 8, 5.5));
        };
    case Befehl::Drucken:
        return [](QPainter& m) {
            stift(m, kTinte, 1.0);
            m.setBrush(kPapier);
            m.drawRect(QRectF(4, 1.5, 8, 5));
            m.setBrush(QColor(170, 170, 175));
            m.drawRect(QRectF(1.5, 6, 13, 6));
            m.setBrush(kPapier);
            m.drawRect(QRectF(4, 10, 8, 4.5));
        };
    case Befehl::Seitenansicht:
        return [](QPainter& m) {
            // A sheet with a lens over its lower right. The thicker 2.0 stroke drawn last is the
            // handle.
            blatt(m, QRectF(1.5, 1.5, 9, 12));
            stift(m, kTinte, 1.3);
            m.setBrush(QColor(210, 235, 250));
            m.drawEllipse(QPointF(10, 9), 3.3, 3.3);
            stift(m, kTinte, 2.0);
            m.drawLine(QPointF(12.3, 11.4), QPointF(15, 14.5));
        };
    case Befehl::Ausschneiden:
        return [](QPainter& m) {
            stift(m, kTinte, 1.2);
            m.drawLine(QPointF(4, 1.5), QPointF(10, 10));
            m.drawLine(QPointF(12, 1.5), QPointF(6, 10));
            m.setBrush(Qt::NoBrush);
            m.drawEllipse(QPointF(4.5, 12.3), 2.2, 2.2);
            m.drawEllipse(QPointF(11.5, 12.3), 2.2, 2.2);
        };
    case Befehl::Kopieren:
        return [](QPainter& m) {
            blatt(m, QRectF(1.5, 1.5, 8, 10));
            // The second sheet is drawn after the first, so it covers the first sheet's lower
            // right.
            blatt(m, QRectF(6.5, 4.5, 8, 10));
        };
    case Befehl::Einfuegen:
        return [](QPainter& m) {
            stift(m, kTinte, 1.0);
            m.setBrush(QColor(190, 140, 80));
            m.drawRect(QRectF(2, 2.5, 10, 12));
            m.setBrush(QColor(200, 200, 200));
            m.drawRect(QRectF(4.5, 1, 5, 3));
            // The sheet is drawn after the board and the clip, so it lies on top of them.
            blatt(m, QRectF(7, 6, 7.5, 9));
        };
    case Befehl::FixierteSchienen:
        return [](QPainter& m) {
            stift(m, kTinte, 1.0);
            m.setBrush(QColor(200, 200, 200));
            m.drawRect(QRectF(1.5, 1.5, 5, 13));
            m.setBrush(kPapier);
            m.drawRect(QRectF(8.5, 1.5, 6, 13));
            text(m, QRectF(1.5, 1.5, 5, 6), QStringLiteral("X"), kRot, 6);
            // text left a red pen behind, so the dividing line needs the ink pen again.
            stift(m, kTinte, 1.0);
            m.drawLine(QPointF(1.5, 7.5), QPointF(6.5, 7.5));
        };
    case Befehl::K12:
        // The two year commands differ only in number and colour: blue for 12, violet for 13.
        return [](QPainter& m) { text(m, QRectF(0, 0, 16, 16), QStringLiteral("12"), kBlau, 10); };
    case Befehl::K13:
        return [](QPainter& m) { text(m, QRectF(0, 0, 16, 16), QStringLiteral("13"), kViolett, 10); };
    case Befehl::NeuVerteilen:
        return [](QPainter& m) {
            stift(m, kGruen, 1.8);
            m.setBrush(Qt::NoBrush);
            // drawArc takes angles in sixteenths of a degree. Two 150-degree arcs start at 30 and
            // 210 degrees and leave 30-degree gaps, from 0 to 30 and from 180 to 210. The arrow
            // heads sit in these gaps.
            m.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 150 * 16);
            m.drawArc(QRectF(2.5, 2.5, 11, 11), 210 * 16, 150 * 16);
            // The pen is turned off so the arrow heads are plain fills without an outline.
            m.setPen(Qt::NoPen);
            m.setBrush(kGruen);
            const QPointF oben[3] = {QPointF(12.8, 1.8), QPointF(15.2, 6.2), QPointF(10.2, 5.8)};
            const QPointF unten[3] = {QPointF(3.2, 14.2), QPointF(0.8, 9.8), QPointF(5.8, 10.2)};
            m.drawPolygon(oben, 3);
            m.drawPolygon(unten, 3);
        };
    case Befehl::TauschAlle:
        return [](QPainter& m) {
            tauschPfeile(m, kBlau);
            text(m, QRectF(0, 10, 16, 6), QStringLiteral("alle"), kTinte, 6);
        };
    case Befehl::TauschNurImFach:
        return [](QPainter& m) {
            tauschPfeile(m, kBlau);
            text(m, QRectF(0, 10, 16, 6), QStringLiteral("Fach"), kTinte, 6);
        };
    case Befehl::TauschVerschieben:
        return [](QPainter& m) {
            stift(m, kBlau, 1.6);
            m.drawLine(QPointF(2, 7), QPointF(11, 7));
            // A single right arrow. The shaft ends at x 11, where the head's base at 15 - 4.5 =
            // 10.5 begins.
            dreieck(m, QPointF(15, 7), 4.5, 7, true, kBlau);
        };
    case Befehl::KollisionenAnzeigen:
        return [](QPainter& m) { warnDreieck(m, kGelb); };
    case Befehl::AuswahlAnzeigen:
        return [](QPainter& m) { zellStreifen(m); };
    case Befehl::AutomatikStarten:
        // A play triangle with its point at x 14 and its base at x 4, spanning y 2 to 14.
        return [](QPainter& m) { dreieck(m, QPointF(14, 8), 10, 12, true, kGruen); };
    case Befehl::ErsterVorschlag:
        return [](QPainter& m) {
            balken(m, QRectF(2, 3, 2, 10), kTinte);
            // The bar covers x 2 to 4, and the left-pointing triangle's point at 4.5 nearly
            // touches it. The base lies at 13.5.
            dreieck(m, QPointF(4.5, 8), 9, 10, false, kTinte);
        };
    case Befehl::VorherigerVorschlag:
        return [](QPainter& m) { dreieck(m, QPointF(3, 8), 9, 10, false, kTinte); };
    case Befehl::Pause:
        return [](QPainter& m) {
            balken(m, QRectF(4, 3, 3, 10), kTinte);
            balken(m, QRectF(9, 3, 3, 10), kTinte);
        };
    case Befehl::NaechsterVorschlag:
        return [](QPainter& m) { dreieck(m, QPointF(13, 8), 9, 10, true, kTinte); };
    case Befehl::LetzterVorschlag:
        return [](QPainter& m) {
            // Mirror of ErsterVorschlag: the point at 11.5 faces right toward the bar at x 12 to
            // 14, and the base lies at 2.5.
            dreieck(m, QPointF(11.5, 8), 9, 10, true, kTinte);
            balken(m, QRectF(12, 3, 2, 10), kTinte);
        };
    case Befehl::AuswahlUebernehmen:
        return [](QPainter& m) {
            stift(m, kGruen, 2.6);
            m.drawLine(QPointF(2.5, 8.5), QPointF(6.5, 12.5));
            m.drawLine(QPointF(6.5, 12.5), QPointF(13.5, 3.5));
        };
    case Befehl::AutomatikEnde:
        return [](QPainter& m) { balken(m, QRectF(3, 3, 10, 10), kRot); };
    case Befehl::KursgrenzenBeachten:
        // The two limit commands share one picture and differ only in the sign below the bar.
        return [](QPainter& m) { grenzen(m, QStringLiteral("1×")); };
    case Befehl::AbweichungEingeben:
        return [](QPainter& m) { grenzen(m, QStringLiteral("n×")); };
    case Befehl::KeineKollisionen:
        return [](QPainter& m) {
            warnDreieck(m, kGelb);
            stift(m, kRot, 1.8);
            // A red diagonal struck across the warning triangle.
            m.drawLine(QPointF(2, 2), QPointF(14, 14));
        };
    case Befehl::Kollisionszahl:
        return [](QPainter& m) {
            warnDreieck(m, QColor(250, 220, 150));
            // A paler fill than the plain warning, with a red "n" in the lower right quarter.
            text(m, QRectF(8, 8, 8, 8), QStringLiteral("n"), kRot, 8);
        };
    case Befehl::InfoUeberPlanora:
        return [](QPainter& m) {
            stift(m, kBlau, 1.0);
            m.setBrush(kBlau);
            m.drawEllipse(QPointF(8, 8), 6.5, 6.5);
            text(m, QRectF(0, 0.5, 16, 16), QStringLiteral("i"), Qt::white, 11);
        };
    case Befehl::KontextHilfe:
        return [](QPainter& m) {
            // A thin 0.8 pen outlines a seven-point pointer shape filled white, with a blue "?"
            // beside it.
            m.setPen(QPen(kTinte, 0.8));
            m.setBrush(Qt::white);
            const QPointF pfeil[7] = {QPointF(1, 1),   QPointF(1, 12),  QPointF(3.8, 9.5), QPointF(5.8, 14),
                                      QPointF(7.6, 13.2), QPointF(5.7, 8.8), QPointF(9, 8.8)};
            m.drawPolygon(pfeil, 7);
            text(m, QRectF(8, 0, 8, 11), QStringLiteral("?"), kBlau, 10);
        };
    default:
        return {};
    }
}

}  // namespace

// An empty std::function tests false, so a command without a drawing gets a null QIcon rather than
// a blank picture.
QIcon symbol(Befehl befehl) {
    const Zeichnung zeichnung = zeichnungFuer(befehl);
    return zeichnung ? alsSymbol(zeichnung) : QIcon();
}

QIcon programm() {
    return alsSymbol([](QPainter& m) {
        balken(m, QRectF(0, 0, 16, 16), QColor(22, 52, 96));
        // Three columns start at x 1.5, 6 and 10.5, each 4 wide. Each has a grey header above
        // three cells.
        for (int spalte = 0; spalte < 3; ++spalte) {
            balken(m, QRectF(1.5 + spalte * 4.5, 1.5, 4, 3), QColor(200, 200, 200));
            for (int zeile = 0; zeile < 3; ++zeile) {
                // Cells alternate by the parity of spalte + zeile. Column 0, row 0 is white;
                // column 0, row 1 is light blue.
                balken(m, QRectF(1.5 + spalte * 4.5, 5.5 + zeile * 3.3, 4, 2.8),
                       (spalte + zeile) % 2 == 0 ? QColor(Qt::white) : QColor(120, 170, 240));
            }
        }
    });
}

}  // namespace symbole
