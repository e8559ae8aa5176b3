#pragma once

#include <string>
#include <utility>

#include "tools/plnzeiger/pln_objekt.h"

// One text line: a line of the message list or of a proposal's report.
class CPLN_O_Text : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypText;
    CPLN_O_Text() : CPLN_Objekt(kTyp) {}
    explicit CPLN_O_Text(std::string text) : CPLN_Objekt(kTyp), m_text(std::move(text)) {}

    const std::string& text() const { return m_text; }
    void setzeText(std::string text) { m_text = std::move(text); }
    std::string spaltenText(int) const override { return m_text; }

private:
    std::string m_text;
};
