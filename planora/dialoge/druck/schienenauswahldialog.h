#pragma once

#include <QDialog>
#include <optional>

#include "plndaten/druck/schienenauswahl.h"

class QButtonGroup;
class QCheckBox;

// "Schienenauswahl": which rails a printout shows. Opens with no choice made and
// "nur belegte Schienen" ticked.
class CSchienenAuswahlDialog : public QDialog {
    Q_OBJECT
public:
    explicit CSchienenAuswahlDialog(QWidget* eltern = nullptr);

    CSchienenAuswahl auswahl() const;

    // Shows the dialog; the options on OK, none on cancel.
    static std::optional<CSchienenAuswahl> frage(QWidget* eltern);

private:
    QButtonGroup* m_art;
    QCheckBox* m_nurBelegte;
};
