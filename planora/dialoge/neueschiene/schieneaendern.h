#pragma once

#include "schienendialog.h"

// "Schiene ändern": name and hours of an existing rail; "Entfernen" ends the dialog with
// kEntfernen, and the caller removes the rail.
class CSchieneAendern : public CSchienenDialog {
    Q_OBJECT
public:
    static constexpr int kEntfernen = 1113;
    CSchieneAendern(QWidget* eltern, const QString& name, int stunden);
};
