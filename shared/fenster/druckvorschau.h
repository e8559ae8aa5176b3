#pragma once

#include <QDialog>

#include "druckausgabe.h"

class QLabel;
class QPrintPreviewWidget;

// The print preview of both programs: the document's pages as the program's printer will print
// them, with page and zoom controls, and from it printing (the platform's print dialog, or a
// PDF file where no printer is installed) or saving the pages as a PDF file. German on every
// system, and the printing goes through the same path as the print commands.
class CDruckVorschau : public QDialog {
    Q_OBJECT
public:
    CDruckVorschau(druckausgabe::Dokument& dokument, const QString& dateiVorschlag, QWidget* eltern = nullptr);

    int seitenAnzahl() const;
    int aktuelleSeite() const;

private:
    void zeigeSeitenZahl();
    void drucken();
    void alsPdf();

    druckausgabe::Dokument& m_dokument;
    QString m_dateiVorschlag;
    QPrintPreviewWidget* m_vorschau;
    QLabel* m_seite;
};
