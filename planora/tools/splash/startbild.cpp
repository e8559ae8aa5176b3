/*
 * A fixed-size splash window drawn entirely in code. bild() paints a gradient, a small board from
 * zeichneTafel and three lines of text, and paintEvent redraws that picture on each repaint. A
 * single-shot timer started in the constructor calls schliesseWennMoeglich. That method retries
 * until the QPointer holds a main window, then closes the splash and raises that window.
 */
#include "startbild.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kBreite = 520;
constexpr int kHoehe = 320;

// A small planning board: rail headers with their courses, a few in the colours of the two
// year groups.
void zeichneTafel(QPainter& maler, const QRect& flaeche) {
    constexpr int spalten = 6;
    constexpr int zeilen = 5;
    // With the 240×200 area from bild(), columns are 40 wide and rows 200 / 7 = 28 high; the top
    // two rows form the grey header band.
    const int breite = flaeche.width() / spalten;
    const int hoehe = flaeche.height() / (zeilen + 2);
    const QColor jahrgang1(40, 90, 200);
    const QColor jahrgang2(140, 40, 140);
    for (int spalte = 0; spalte < spalten; ++spalte) {
        const int x = flaeche.left() + spalte * breite;
        maler.fillRect(QRect(x + 1, flaeche.top(), breite - 2, 2 * hoehe - 2), QColor(200, 200, 200));
        for (int zeile = 0; zeile < zeilen; ++zeile) {
            const QRect zelle(x + 1, flaeche.top() + (zeile + 2) * hoehe, breite - 2, hoehe - 2);
            maler.fillRect(zelle, Qt::white);
            // Cells where (column + row) % 3 is 2 stay blank; column 1, row 1 is one of them.
            if ((spalte + zeile) % 3 != 2) {
                // Because 7 and 3 are odd, this follows the parity of column + row: column 0, row
                // 0 gets the first colour.
                const QColor farbe = (spalte * 7 + zeile * 3) % 2 == 0 ? jahrgang1 : jahrgang2;
                // In a 38×26 cell the bar starts 4 pixels in and spans 38 - 4 - 13 = 21 by 26 - 9
                // - 9 = 8 pixels.
                maler.fillRect(zelle.adjusted(4, hoehe / 3, -breite / 3, -hoehe / 3), farbe);
            }
        }
    }
}

}  // namespace

CStartBild::CStartBild(QWidget* hauptfenster)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_hauptfenster(hauptfenster) {
    setAttribute(Qt::WA_DeleteOnClose);
    // With no parent the splash is its own top-level window; without WA_QuitOnClose, closing it
    // never counts towards quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("startbild"));
    setFixedSize(kBreite, kHoehe);
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        move(schirm->availableGeometry().center() - rect().center());
    }
    QTimer::singleShot(kAnzeigeMs, this, &CStartBild::schliesseWennMoeglich);
}

QPixmap CStartBild::bild() {
    QPixmap bild(kBreite, kHoehe);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, kBreite, kHoehe);
    verlauf.setColorAt(0.0, QColor(22, 52, 96));
    verlauf.setColorAt(1.0, QColor(24, 110, 120));
    maler.fillRect(bild.rect(), verlauf);
    zeichneTafel(maler, QRect(250, 40, 240, 200));

    maler.setPen(Qt::white);
    QFont titel(QStringLiteral("DejaVu Sans"));
    titel.setPixelSize(46);
    titel.setBold(true);
    maler.setFont(titel);
    maler.drawText(QRect(28, 60, 230, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Planora"));
    QFont text(QStringLiteral("DejaVu Sans"));
    text.setPixelSize(15);
    maler.setFont(text);
    maler.drawText(QRect(30, 125, 215, 80), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("Kurs- und Blockplanung für die Kollegstufe"));
    text.setPixelSize(12);
    maler.setFont(text);
    maler.setPen(QColor(210, 225, 235));
    maler.drawText(QRect(30, kHoehe - 48, kBreite - 60, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Die Block-Datenbank wird geöffnet …"));
    return bild;
}

void CStartBild::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.drawPixmap(0, 0, bild());
}

void CStartBild::keyPressEvent(QKeyEvent* ereignis) { ereignis->accept(); }

void CStartBild::mousePressEvent(QMouseEvent*) {}

void CStartBild::schliesseWennMoeglich() {
    if (m_hauptfenster.isNull()) {
        // A QPointer becomes null when its widget is destroyed, so a main window that is not set
        // yet, or is gone, keeps the check running.
        QTimer::singleShot(kNachfrageMs, this, &CStartBild::schliesseWennMoeglich);
        return;
    }
    QWidget* hauptfenster = m_hauptfenster;
    close();
    hauptfenster->raise();
    hauptfenster->activateWindow();
}
