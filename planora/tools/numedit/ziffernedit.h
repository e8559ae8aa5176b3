#pragma once

#include <QLineEdit>

// A number field that takes only the digits 0 to 9 and Backspace; every other character is
// dropped (pasted text too). Keys that only move the caret or the focus still work.
class CZiffernEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CZiffernEdit(QWidget* eltern = nullptr);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};
