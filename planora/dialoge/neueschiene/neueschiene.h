#pragma once

#include "schienendialog.h"

// "Schiene einfügen": the short name of a new rail (at most 6 characters) and its hours.
class CNeueSchiene : public CSchienenDialog {
    Q_OBJECT
public:
    static constexpr int kHoechstLaenge = 6;
    CNeueSchiene(QWidget* eltern, const QString& name, int stunden);

protected:
    bool pruefeFelder() override;

private:
    void pruefeEingabe(const QString& text);
    QString m_letzterGueltiger;
};
