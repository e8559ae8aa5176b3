#pragma once

#include "dialoge/gemeinsam/titeldialog.h"
#include "plndaten/bearbeiten/kollegiatanlage.h"

class QLineEdit;

// "Neuer Kollegiat": family name (at most 30 characters), first name (20) and class (2) under
// a title the caller sets. OK refuses a text that is too long and keeps the dialog open.
class CNeuerKollegiat : public CTitelDialog {
    Q_OBJECT

public:
    explicit CNeuerKollegiat(QWidget* eltern = nullptr);

    void setzeEingabe(const CKollegiatAnlage::Eingabe& eingabe);
    CKollegiatAnlage::Eingabe eingabe() const;

    QLineEdit* famNameFeld() const { return m_famName; }
    QLineEdit* rufNameFeld() const { return m_rufName; }
    QLineEdit* klasseFeld() const { return m_klasse; }

public slots:
    void accept() override;

private:
    QLineEdit* m_famName = nullptr;
    QLineEdit* m_rufName = nullptr;
    QLineEdit* m_klasse = nullptr;
};
