#include "numedit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

CNumEdit::CNumEdit(QWidget* eltern) : QLineEdit(eltern) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void CNumEdit::keyPressEvent(QKeyEvent* ereignis) {
    const QString text = ereignis->text();
    const bool zeichen = !text.isEmpty() && text.at(0).isPrint();
    if (zeichen && !(text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9')) {
        ereignis->accept();  // dropped
        return;
    }
    QLineEdit::keyPressEvent(ereignis);
}
