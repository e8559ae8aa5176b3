#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "tamrel/belegung/belegungsdaten.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
struct CTamrelZustand;

// The enrolment change window "Belegungsdaten " (frmBeleg): a cohort and its students on the
// left; the chosen student's two advanced courses and basic courses on the right, each with
// its subject (and kind) to change and the courses of both years. Every change is written at
// once through CBelegungsDaten; a refused change puts the row back and says why. Leaving a
// student reports the rows changed for him.
class CFrmBeleg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kLeistungskursZeilen = 2;
    static constexpr int kGrundkursZeilen = 13;

    CFrmBeleg(QWidget* eltern, const CTamrelZustand& zustand);

    QComboBox* kohortenListe() const { return m_kohorten; }
    QListWidget* kollegiatenListe() const { return m_kollegiaten; }
    QComboBox* lkFach(int zeile) const { return m_lk[static_cast<std::size_t>(zeile)].fach; }
    QLabel* lkKurs(int zeile, int jahr) const;
    QComboBox* gkFach(int zeile) const { return m_gk[static_cast<std::size_t>(zeile)].fach; }
    QComboBox* gkArt(int zeile) const { return m_gk[static_cast<std::size_t>(zeile)].art; }
    QLabel* gkKurs(int zeile, int jahr) const;
    int grundkursZeilen() const { return static_cast<int>(m_gk.size()); }

private:
    struct Zeile {
        QComboBox* fach = nullptr;
        QComboBox* art = nullptr;  // basic courses only
        QLabel* kurs12 = nullptr;
        QLabel* kurs13 = nullptr;
        BelegungsZeile geladen;    // as loaded with the student
        BelegungsZeile gezeigt;    // as written since
    };

    void kohorteGewaehlt();
    void kollegiatGewaehlt(int zeile);
    void meldeAenderungen();
    void ladeKollegiat(const std::string& id);
    void zeigeZeile(Zeile& zeile, const std::vector<FachEintrag>& faecher);
    void lkFachGeaendert(std::size_t zeile);
    void gkFachGeaendert(std::size_t zeile);
    void artGeaendert(std::size_t zeile);
    // Runs a change of the row: shows the row as written, or why it was refused.
    void aendere(Zeile& zeile, const std::vector<FachEintrag>& faecher,
                 const std::function<BelegungsAenderung()>& aenderung);
    Zeile neueZeile(QGridLayout* gitter, int reihe, bool mitArt);
    void sorgeFuerGrundkursZeilen(std::size_t anzahl);
    std::string kursphase() const;

    CBelegungsDaten m_daten;
    std::vector<FachEintrag> m_lkFaecher;
    std::vector<FachEintrag> m_gkFaecher;
    std::string m_kollegiat;  // the student shown

    QComboBox* m_kohorten;
    QListWidget* m_kollegiaten;
    QLabel* m_kopf;  // the student shown
    QGridLayout* m_gkGitter;
    std::vector<Zeile> m_lk;
    std::vector<Zeile> m_gk;
};
