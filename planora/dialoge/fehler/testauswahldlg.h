#pragma once

#include <QDialog>
#include <array>

#include "plndaten/testen/testauswahl.h"

class QCheckBox;
class QPushButton;

// "Testdaten-Auswahl": which categories the data test lists. "&Alles" and "&Nichts" set or
// clear every box; OK hands the boxes back to the selection.
class CTestAuswahlDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKategorien = 12;
    CTestAuswahlDlg(QWidget* eltern, const CTestAuswahl& auswahl);

    CTestAuswahl auswahl() const;
    QCheckBox& kasten(int nummer) { return *m_kaesten[static_cast<size_t>(nummer)]; }
    QPushButton& allesKnopf() { return *m_alles; }
    QPushButton& nichtsKnopf() { return *m_nichts; }

private:
    void setzeAlle(bool an);

    std::array<QCheckBox*, kKategorien> m_kaesten{};
    QPushButton* m_alles;
    QPushButton* m_nichts;
};
