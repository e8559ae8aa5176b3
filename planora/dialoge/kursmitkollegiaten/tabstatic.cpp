/*
 * Paints a tab-separated text as fixed-width columns on a filled background. The two setters only
 * store their value and schedule a repaint, and paintEvent does all the drawing.
 */
#include "tabstatic.h"

#include <QPainter>

CTabStatic::CTabStatic(int spaltenBreite, int zeichenBreite, QWidget* eltern)
    : QWidget(eltern), m_spaltenBreite(spaltenBreite), m_zeichenBreite(zeichenBreite) {}

void CTabStatic::setzeText(const QString& text) {
    m_text = text;
    update();
}

void CTabStatic::setzeHintergrund(const QColor& farbe) {
    m_hintergrund = farbe;
    update();
}

void CTabStatic::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), m_hintergrund);
    maler.setPen(Qt::black);
    // The column width in pixels is the width in characters times the character width.
    const int spalte = m_spaltenBreite * m_zeichenBreite;
    const QStringList stuecke = m_text.split(u'\t');
    for (int k = 0; k < stuecke.size(); ++k) {
        const QRect feld(k * spalte, 0, spalte, height());
        // Pieces that start past the right edge stop the loop. For example, 5 characters of 8 px
        // give 40 px columns, and in a width of 300, pieces 0 to 7 are drawn.
        if (feld.left() >= width()) {
            break;
        }
        // A thin line between the columns keeps the rails apart.
        if (k > 0) {
            maler.setPen(QColor(200, 200, 200));
            maler.drawLine(feld.left() - 2, 0, feld.left() - 2, height() - 1);
            maler.setPen(Qt::black);
        }
        maler.drawText(feld, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, stuecke[k]);
    }
}
