#pragma once

#include <QDialog>

class QFormLayout;
class QLabel;

// A small dialog that asks for a few texts under a title the caller sets (and changes when it
// asks again): the title centred in bold, the labelled fields, "Abbrechen" and OK (default).
class CTitelDialog : public QDialog {
    Q_OBJECT

public:
    enum class Knoepfe {
        AbbrechenLinks,  // "Abbrechen" at the left edge, OK at the right
        BeideRechts,     // both at the right
    };

    CTitelDialog(const QString& fensterTitel, Knoepfe knoepfe, QWidget* eltern = nullptr);

    void setzeTitel(const QString& titel);
    QLabel* titelFeld() const { return m_titel; }

protected:
    // Where the subclass adds its labelled fields.
    QFormLayout* felder() const { return m_felder; }

private:
    QLabel* m_titel = nullptr;
    QFormLayout* m_felder = nullptr;
};
