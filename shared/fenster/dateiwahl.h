#pragma once

#include <QString>
#include <functional>

class QWidget;

// The file and folder dialogs of both programs. A test installs a chooser that answers in place
// of the dialog; without one the dialog is shown. An empty answer means cancelled.
namespace dateiwahl {

enum class Art { Oeffnen, Speichern, Ordner };

struct Anfrage {
    Art art = Art::Oeffnen;
    QString titel;
    QString startPfad;
    // Qt form: "Block-Daten (*.MDB *.mdb);;Alle Dateien (*)".
    QString filter;
    // Appended by the save dialog when the user typed none ("MDB").
    QString standardEndung;
    // The save dialog asks before an existing file is chosen; off where the caller asks itself.
    bool ueberschreibenBestaetigen = true;
};

using Waehler = std::function<QString(const Anfrage&)>;

QString waehle(QWidget* eltern, const Anfrage& anfrage);

// The Windows filter form "Text|Muster|Text|Muster||" in Qt's form. File names on Linux are
// case-sensitive, so every pattern is offered in upper and lower case too ("*.MDB *.mdb").
QString filterAusListe(const QString& liste);

Waehler setzeWaehler(Waehler waehler);

}  // namespace dateiwahl
