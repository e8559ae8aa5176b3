#pragma once

#include <array>
#include <string>

class CINIDatei;

// The display settings of section "[PLN-Format]": colours as Windows colour values
// 0x00BBGGRR, font sizes in tenths of a point. The defaults apply to every key the settings
// file lacks.
struct CFormatDaten {
    static constexpr int kEigeneFarben = 16;

    int fk12 = 16711680;      // FK12: first year group (blue)
    int fk13 = 8388736;       // FK13: second year group (purple)
    int fk1213 = 0;           // FK1213: both year groups (black)
    int fkAktiv = 12632256;   // FKAKTIV: active cell (light grey)
    int fkNormal = 16777215;  // FKNORMAL: normal cell (white)
    int fkKopf = 13158600;    // FKKOPF: header cell (grey)
    std::array<int, kEigeneFarben> fkc = eigeneFarbenStandard();  // FKC00 to FKC15
    int fontPkt = 120;                                            // FontPKT
    std::string fontName = "Arial";                               // FontName
    int druckFontPkt = 100;                                       // DruckFontPKT
    std::string druckFontName = "Arial";                          // DruckFontName

    // Every field from the settings file, its default where the key is missing or empty.
    void laden(const CINIDatei& ini);
    // The keys the formats dialog edits, in the order in which it writes them.
    void speichereAnzeige(CINIDatei& ini) const;
    void speichereDruckSchrift(CINIDatei& ini) const;

    static std::array<int, kEigeneFarben> eigeneFarbenStandard();
    // "FKC00" to "FKC15".
    static std::string eigeneFarbeSchluessel(int nummer);
};
