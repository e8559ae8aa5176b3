/*
 * A digits-only line edit with two guards: the validator turns away any text that holds a
 * non-digit, pasted text included, and keyPressEvent swallows printable non-digit keys before
 * QLineEdit sees them.
 */
#include "ziffernedit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

CZiffernEdit::CZiffernEdit(QWidget* eltern) : QLineEdit(eltern) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void CZiffernEdit::keyPressEvent(QKeyEvent* ereignis) {
    const QString text = ereignis->text();
    // Arrow keys, Tab, Backspace and Ctrl shortcuts carry empty or non-printable text, so they
    // pass on to QLineEdit.
    const bool zeichen = !text.isEmpty() && text.at(0).isPrint();
    if (zeichen && !(text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9')) {
        ereignis->accept();  // dropped
        return;
    }
    QLineEdit::keyPressEvent(ereignis);
}
