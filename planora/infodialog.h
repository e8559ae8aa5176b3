#pragma once

#include <QDialog>

// "Info über Planora": what the program is, its version and what it works with.
class CInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit CInfoDialog(QWidget* eltern);
};
