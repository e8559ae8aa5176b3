#pragma once

#include <QDialog>
#include <array>

class CINIDatei;
class QLabel;
class QPushButton;
struct CFormatDaten;

// "Formatierung": the colours and the board font of the display settings. Every choice goes
// into the settings at once, so "Abbrechen" keeps it as OK does; when the dialog goes, the
// keys are put into the settings file (written at program end when the file names a target).
class CFormatDialog : public QDialog {
    Q_OBJECT
public:
    // `ini` may be none (then nothing is put into a settings file).
    CFormatDialog(QWidget* eltern, CFormatDaten& format, CINIDatei* ini);
    ~CFormatDialog() override;

    enum Farbe { K11, K12, Beide, Aktiv, Normal, Kopf, FarbenAnzahl };
    QPushButton& farbKnopf(Farbe farbe) { return *m_knoepfe[static_cast<size_t>(farbe)]; }
    QPushButton& schriftKnopf() { return *m_schriftKnopf; }
    const QLabel& schriftName() const { return *m_schriftName; }
    const QLabel& schriftGroesse() const { return *m_schriftGroesse; }
    // The samples: year-group colours on the normal and on the active colour, then the three
    // cell colours.
    enum Muster { K11Normal, K12Normal, BeideNormal, K11Aktiv, K12Aktiv, BeideAktiv, AktivMuster, NormalMuster,
                  KopfMuster, MusterAnzahl };
    const QLabel& muster(Muster muster) const { return *m_muster[static_cast<size_t>(muster)]; }

private:
    int& wert(Farbe farbe);
    void waehleFarbe(Farbe farbe);
    void waehleSchrift();
    void zeigeMuster();
    void zeigeSchrift();

    CFormatDaten& m_format;
    CINIDatei* m_ini;
    std::array<QPushButton*, FarbenAnzahl> m_knoepfe{};
    std::array<QLabel*, MusterAnzahl> m_muster{};
    QPushButton* m_schriftKnopf = nullptr;
    QLabel* m_schriftName = nullptr;
    QLabel* m_schriftGroesse = nullptr;
};
