#pragma once

#include <QDir>
#include <QString>
#include <functional>

class QWidget;

// What a picture needs: where it goes and the demo data it shows. The data are made fresh by
// scripts/bilder.sh (blockplan demo, demo-admin, import) before the pictures are taken.
struct BildKontext {
    QDir ausgabe;               // the PNG (and PDF) files go here
    QDir arbeit;                // scratch folder for copies the windows may change
    QString demoDatei;          // the demo school's Block database (planning program)
    QString tamrelDatei;        // the Block database imported from the demo container
    QString verwaltungsOrdner;  // the demo administration container (MR.DBC, MERAT.INI)
    QString echteSchule;        // the real school's course-choice export
    QString blockplan;          // the command-line program

    // Lays the widget out at its current size, lets it paint and writes `name`.png.
    // Answers whether the file was written.
    bool speichere(QWidget& fenster, const QString& name) const;
    // A copy of `datei` in the scratch folder under `name` (replaced if present).
    QString kopie(const QString& datei, const QString& name) const;
    // Files written through speichere() and by the pictures themselves (merke()).
    void merke() const { ++geschrieben; }
    mutable int geschrieben = 0;
};

using BildFunktion = std::function<void(BildKontext&)>;

// Registers the pictures of one window; an object of this type at namespace scope in a
// bilder_*.cpp file does it before main runs.
struct BildEintrag {
    BildEintrag(const char* gruppe, BildFunktion funktion);
};

struct BildGruppe {
    QString name;
    BildFunktion funktion;
};
const std::vector<BildGruppe>& bildGruppen();
