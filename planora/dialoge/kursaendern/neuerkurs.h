#pragma once

#include "dialoge/gemeinsam/titeldialog.h"

class QLineEdit;

// "Neuer Kurs": the name of a new course under a title the caller sets.
class CNeuerKurs : public CTitelDialog {
    Q_OBJECT

public:
    explicit CNeuerKurs(QWidget* eltern = nullptr);

    void setzeName(const QString& name);
    QString name() const;
    QLineEdit* nameFeld() const { return m_name; }

private:
    QLineEdit* m_name = nullptr;
};
