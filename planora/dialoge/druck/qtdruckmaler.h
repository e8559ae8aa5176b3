#pragma once

#include <QFont>

#include "plndaten/druck/druckmaler.h"

class QPainter;
class QPrinter;

// The core's page layouts on a Qt printer (a real one, the preview or a PDF file). Without a
// painter it only measures, so that the pages can be counted before a dialog.
class CQtDruckMaler : public CDruckMaler {
public:
    CQtDruckMaler(QPrinter& drucker, QPainter* maler);

    CDruckGeraet geraet() const override;
    void setzeSchrift(std::string_view name, int zehntelPunkt) override;
    int textBreite(std::string_view text) const override;
    int textHoehe() const override;
    void text(const CDruckZelle& zelle, std::string_view text, DruckAusrichtung ausrichtung) override;
    void gepunktet(int x1, int x2, int y) override;
    void neueSeite() override;

private:
    QPrinter& m_drucker;
    QPainter* m_maler;
    QFont m_schrift;
};
