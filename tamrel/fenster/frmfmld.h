#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The message list window: a read-only text in the fixed-pitch font with "&drucken" (the whole
// text as one print job) and "&gelesen" (close). Its caption is "Kurszuweisung nicht möglich:"
// after the course presetting; the course setting board uses it with a caption of its own.
class CFrmFMld : public QDialog {
    Q_OBJECT

public:
    static QString standardTitel();

    CFrmFMld(QWidget* eltern, const QString& text, const QString& titel = standardTitel());

    // Opens the window modally when the text is not empty.
    static void zeigeWennNichtLeer(QWidget* eltern, const QString& text, const QString& titel = standardTitel());

    QPlainTextEdit* textFeld() const { return m_text; }
    QPushButton* druckenKnopf() const { return m_drucken; }
    QPushButton* gelesenKnopf() const { return m_gelesen; }

private:
    QPlainTextEdit* m_text;
    QPushButton* m_drucken;
    QPushButton* m_gelesen;
};
