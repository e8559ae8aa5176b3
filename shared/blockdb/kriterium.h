#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datenbank.h"

namespace blockdb {

enum class Vergleich { Gleich, Ungleich };

struct Bedingung {
    std::string feld;
    Vergleich vergleich = Vergleich::Gleich;
    Wert wert;
};

// Reads a search criteria text: FIELD = 'value' or FIELD <> 'value', joined by AND (any case).
// Values are quoted with ' or " (the quote doubled inside) or are whole numbers. Anything else
// fails with kFehlerKriterium; the text is never handed to SQL.
std::vector<Bedingung> leseKriterium(std::string_view text);

}  // namespace blockdb
