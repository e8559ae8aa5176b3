#pragma once

#include <QDialog>
#include <vector>

#include "dialoge/hauptdialog/viewdimension.h"

class QMenu;
class QScrollBar;
class CTabStatic;
class CTeilnehmerKopf;
class CTeilnehmerZeilenFenster;
class CPLN_Daten;
class CPLN_O_Belegung;
class CPLN_O_Kurs;

// "Kus mit Kollegiaten": one course's data and one row per student of the course. Whenever a
// change could have altered the list (a student moved to a parallel course, a student's courses
// changed in the student window), the window ends with the result cancel and the caller opens
// it again, so that it always shows fresh data. "Ende", Enter, Escape and closing end it with OK.
class CKursMitKollegiaten : public QDialog {
    Q_OBJECT

public:
    CKursMitKollegiaten(CPLN_Daten& daten, CPLN_O_Kurs& kurs, const CViewDimension& dimension,
                        QWidget* eltern = nullptr);

    // Opens the window again and again until it ends with OK (the double click on a course
    // cell of either pane).
    static void zeigeBisEnde(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Kurs& kurs, const CViewDimension& dimension);

    CTeilnehmerKopf* kopf() const { return m_kopf; }
    const std::vector<CTeilnehmerZeilenFenster*>& zeilen() const { return m_zeilen; }
    QScrollBar* zeilenLeiste() const { return m_senkrecht; }
    QScrollBar* spaltenLeiste() const { return m_waagrecht; }
    int spaltenAnzahl() const { return m_spalten; }
    QString spaltenKopf() const;
    // The context menu of a row's student, built as it would be shown (the swap mode "only
    // within the subject" has become "move" by then). Each course entry carries its course.
    QMenu* erzeugeMenu(CPLN_O_Belegung& belegung);

public slots:
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // The rows start below the header and the line of column heads.
    int zeilenOben() const;
    int zeilenAnzahl() const;
    void legeZeilenAn();
    void fuelleZeilen();
    void setzeLeisten();
    void zeigeKollegiat(CPLN_O_Belegung* belegung);
    void zeigeMenu(CPLN_O_Belegung* belegung, const QPoint& wo);
    void waehle(CPLN_O_Belegung& belegung, QAction* aktion);

    CPLN_Daten& m_daten;
    CPLN_O_Kurs& m_kurs;
    CViewDimension m_dimension;
    CTeilnehmerKopf* m_kopf = nullptr;
    CTabStatic* m_spaltenKopf = nullptr;  // the rails (or course numbers) above the columns
    QScrollBar* m_senkrecht = nullptr;
    QScrollBar* m_waagrecht = nullptr;
    std::vector<CTeilnehmerZeilenFenster*> m_zeilen;
    int m_ersteZeile = 1;
    int m_ersteSpalte = 1;
    int m_spalten = 0;
    bool m_kurse = false;
    bool m_beschaeftigt = false;
};
