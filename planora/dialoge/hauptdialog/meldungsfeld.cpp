#include "meldungsfeld.h"

#include <QScrollBar>
#include <QThread>

#include "fenster/qttext.h"

CMeldungsFeld::CMeldungsFeld(QWidget* eltern) : QPlainTextEdit(eltern) {
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void CMeldungsFeld::leeren() {
    {
        std::lock_guard<std::mutex> sperre(m_sperre);
        m_text.clear();
    }
    zeigeSpaeter();
}

void CMeldungsFeld::anhaengen(std::string_view text) {
    {
        std::lock_guard<std::mutex> sperre(m_sperre);
        m_text += text;
    }
    zeigeSpaeter();
}

void CMeldungsFeld::anhaengenZeile(std::string_view text) {
    {
        std::lock_guard<std::mutex> sperre(m_sperre);
        m_text += text;
        m_text += '\n';
    }
    zeigeSpaeter();
}

QString CMeldungsFeld::text() const {
    std::lock_guard<std::mutex> sperre(m_sperre);
    return qttext::ausKern(m_text);
}

void CMeldungsFeld::zeigeSpaeter() {
    // One update per turn of the event loop, however many lines were written: filling the area
    // from a long message list stays linear.
    if (m_zeigenGeplant.exchange(true)) {
        return;
    }
    QMetaObject::invokeMethod(this, [this] { zeigeJetzt(); }, Qt::QueuedConnection);
}

void CMeldungsFeld::zeigeJetzt() {
    m_zeigenGeplant = false;
    const QString neu = text();
    if (neu == toPlainText()) {
        return;
    }
    setPlainText(neu);
    // The caret stands at the end, as after writing; the newest lines are in view.
    moveCursor(QTextCursor::End);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
