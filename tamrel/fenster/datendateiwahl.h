#pragma once

#include <QString>
#include <string>

class QWidget;
struct CTamrelZustand;

// WaehleDatendatei: the open-file dialog for a Block database ("Alle Datendateien (*.MDB)"),
// shown again after "ungültiger Datenpfadname!" and "Datendatei ist leer!". On success TCLASSK
// in `tclasskOrdner` names the file and the state's DatenOrdner and DatenDatei are set.
// Cancelling the dialog, or a TCLASSK that cannot be written (after its warning), answers false
// and leaves the state as it was. `startOrdner` may be empty; `titel` says why the dialog comes.
bool WaehleDatendatei(QWidget* eltern, CTamrelZustand& zustand, const std::string& tclasskOrdner,
                      const std::string& startOrdner, const QString& titel = {});
