#pragma once

#include <QDialog>

class QPlainTextEdit;

// A list of lines to read or print, e.g. the students with their courses ("Belegungen"):
// read-only text in "Courier New", "&drucken" prints it on the default printer as one job,
// "&gelesen" closes the window.
class Meldungsliste : public QDialog {
    Q_OBJECT

public:
    Meldungsliste(const QString& titel, const QString& text, QWidget* eltern = nullptr);

    QPlainTextEdit* textFeld() const { return m_text; }

private:
    void drucke();

    QPlainTextEdit* m_text = nullptr;
};
