#pragma once

class QDialog;
class QPushButton;

// OK (the default button) and "Abbrechen" of a dialog, wired to accept and reject.
struct COkAbbrechen {
    QPushButton* ok = nullptr;
    QPushButton* abbrechen = nullptr;

    static COkAbbrechen fuer(QDialog& dialog);
};
