/*
 * A QLabel that fills its background from the palette's Window colour and reports left clicks and
 * double clicks as signals. The base handlers still run after each signal.
 */
#include "farbstatic.h"

#include <QMouseEvent>

CFarbStatic::CFarbStatic(QWidget* eltern, bool versenkt) : QLabel(eltern) {
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(2);
    // The sunken variant centres its text instead of indenting it by 2 pixels.
    if (versenkt) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
        setAlignment(Qt::AlignCenter);
        setIndent(0);
    }
    setzeHintergrund(Qt::white);
}

void CFarbStatic::setzeHintergrund(const QColor& farbe) {
    m_hintergrund = farbe;
    QPalette palette = this->palette();
    // The text colour is fixed to black on every background. autoFillBackground, set in the
    // constructor, makes the Window colour show.
    palette.setColor(QPalette::Window, farbe);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
}

void CFarbStatic::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        emit geklickt();
    }
    QLabel::mousePressEvent(ereignis);
}

void CFarbStatic::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        emit doppelGeklickt();
    }
    QLabel::mouseDoubleClickEvent(ereignis);
}
