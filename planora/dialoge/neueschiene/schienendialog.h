#pragma once

#include <QDialog>

class CNumEdit;
class QLineEdit;

// What the two rail dialogs share: the title, the short name and the weekly hours (0 to 6),
// with OK and "Abbrechen". The caller prefills them, checks the name against the other rails
// and applies the result.
class CSchienenDialog : public QDialog {
    Q_OBJECT
public:
    QString name() const;
    int stunden() const;
    QLineEdit& nameFeld() { return *m_name; }
    CNumEdit& stundenFeld() { return *m_stunden; }
    // OK: the hours must be a number from 0 to 6 and the subclass's checks must pass.
    void accept() override;

protected:
    CSchienenDialog(QWidget* eltern, const QString& titel, const QString& name, int stunden);
    // Extra buttons go left of "Abbrechen".
    void fuegeKnopfHinzu(QWidget* knopf);
    // Further checks of the fields before OK is taken.
    virtual bool pruefeFelder();

private:
    QLineEdit* m_name = nullptr;
    CNumEdit* m_stunden = nullptr;
    class QHBoxLayout* m_knoepfe = nullptr;
};
