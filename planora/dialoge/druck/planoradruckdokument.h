#pragma once

#include <memory>

#include "fenster/druckausgabe.h"

class CPLN_Druck;
class CQtDruckMaler;

// The printing component's pages as a document of the print path.
class CPlanoraDruckDokument : public druckausgabe::Dokument {
public:
    explicit CPlanoraDruckDokument(CPLN_Druck& druck);
    ~CPlanoraDruckDokument() override;

    int beginne(QPrinter& drucker, QPainter* maler) override;
    void maleSeite(int seite) override;
    void beende() override;

private:
    CPLN_Druck& m_druck;
    std::unique_ptr<CQtDruckMaler> m_maler;
};
