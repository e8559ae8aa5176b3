/*
 * A settings entry as a typed planning object. Section, key and value are given at construction,
 * and only the value can change afterwards. The accessors hand out references to the stored
 * strings; the default constructor leaves all three empty.
 */
#pragma once

#include <string>
#include <utility>

#include "tools/plnzeiger/pln_objekt.h"

// One entry of the settings file: section, key and value.
class CPLN_O_INI : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypIni;
    CPLN_O_INI() : CPLN_Objekt(kTyp) {}
    CPLN_O_INI(std::string sektion, std::string schluessel, std::string wert)
        : CPLN_Objekt(kTyp),
          m_sektion(std::move(sektion)),
          m_schluessel(std::move(schluessel)),
          m_wert(std::move(wert)) {}

    const std::string& sektion() const { return m_sektion; }
    const std::string& schluessel() const { return m_schluessel; }
    const std::string& wert() const { return m_wert; }
    void setzeWert(std::string wert) { m_wert = std::move(wert); }

private:
    std::string m_sektion;
    std::string m_schluessel;
    std::string m_wert;
};
