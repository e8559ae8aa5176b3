#pragma once

#include <array>
#include <memory>
#include <string>

#include "assoziativlong.h"
#include "tools/plnzeiger/pln_zeiger.h"

// The ranked store with one list of text lines (CPLN_O_Text) per slot: the message lines
// of each proposal.
class CAssoziativLongText : public CAssoziativLong {
public:
    explicit CAssoziativLongText(std::mutex& rangSperre);

    void zuruecksetzen() override;

    // The line list of a slot or of the entry at a rank; none when it has none.
    CPLN_Zeiger* zeilenVonSlot(int slot) const;
    CPLN_Zeiger* zeilenVonRang(int rang) const;
    void zeileHinzu(int slot, const std::string& text);

protected:
    void slotBelegt(int slot) override;

private:
    std::array<std::unique_ptr<CPLN_Zeiger>, kSlots> m_zeilen;
};
