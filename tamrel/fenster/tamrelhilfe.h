#pragma once

#include <QDialog>

class QTextBrowser;

// The help of the preparation program: a short text of its steps, from the start through the
// import, the course setting board and the editors to the start of Planora and the export.
// No help file exists; F1, "&Hilfe" and the "Hilfe" buttons of the windows open this text,
// a button at the section of its keyword ("Starten", "Importieren", "Setzen", ...).
class CTamrelHilfe : public QDialog {
    Q_OBJECT

public:
    explicit CTamrelHilfe(QWidget* eltern, const QString& stichwort = {});

    // Opens the help modally at the keyword's section.
    static void zeige(QWidget* eltern, const QString& stichwort = {});

    QTextBrowser* text() const { return m_text; }
    static QString hilfeText();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QTextBrowser* m_text;
    QString m_stichwort;
};
