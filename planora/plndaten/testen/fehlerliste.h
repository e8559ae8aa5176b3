#pragma once

#include <string>
#include <vector>

class CPLN_Daten;

// What the error display shows: a heading and the planning data's message list as it stands
// when asked (later messages are not followed).
class CFehlerListe {
public:
    static std::vector<std::string> zeilen(CPLN_Daten& daten);
    // The display's clear button: empties the message list.
    static void loeschen(CPLN_Daten& daten);
};
