#pragma once

#include <QLineEdit>

// The number edit field: only the digits 0 to 9 and Backspace are taken; every other character
// is dropped (pasted text too). Keys that only move the caret or the focus still work.
class CNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CNumEdit(QWidget* eltern = nullptr);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};
