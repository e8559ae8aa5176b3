#pragma once

#include <QFont>
#include <vector>

#include "fenster/druckausgabe.h"
#include "tamrel/druck/drucktext.h"

// The preparation program's lists on a printer: plain lines in the program's fixed-pitch font
// (festbreitenSchrift) at the list's size, 10 mm from the paper's edges; a list too wide for that
// is centred on the sheet, and a line wider than the printable area goes on in the next line.
class CTextDruckDokument : public druckausgabe::Dokument {
public:
    explicit CTextDruckDokument(CDruckText text);

    void richteEin(QPrinter& drucker) override;
    int beginne(QPrinter& drucker, QPainter* maler) override;
    void maleSeite(int seite) override;
    void beende() override;

private:
    QFont schriftFuer(const CDruckZeile& zeile) const;

    CDruckText m_text;
    CDruckText m_umbrochen;  // the lines of the pages being printed
    QFont m_schrift;
    QPainter* m_maler = nullptr;
    std::vector<std::vector<const CDruckZeile*>> m_blaetter;
    int m_links = 0;
    int m_oben = 0;
    int m_zeilenHoehe = 1;
    int m_oberlaenge = 0;
};
