#pragma once

#include <QChar>
#include <QString>

#include "tafelzelle.h"

// What a cell that shows a course has in both panes: the fixed box and the course's name.
class CKursNameZelle : public CTafelZelle {
public:
    using CTafelZelle::CTafelZelle;

    // The box alone, right after the planner toggled it here: "F" or a blank. Any thread.
    void zeigeFixierung(QChar fixierung);
    QString name() const;
    QChar fixierung() const;

protected:
    QString m_name;
    QChar m_fixierung = u'-';
};
