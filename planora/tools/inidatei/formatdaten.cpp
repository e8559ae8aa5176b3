/*
 * Loads the "[PLN-Format]" display settings from a CINIDatei and writes them back in two groups:
 * the display colours and font, and separately the print font. A default-constructed CFormatDaten
 * supplies the fallback for every key the file lacks.
 */
#include "formatdaten.h"

#include "inidatei.h"
#include "tools/utility.h"

namespace {
constexpr const char* kSektion = "[PLN-Format]";
}  // namespace

std::array<int, CFormatDaten::kEigeneFarben> CFormatDaten::eigeneFarbenStandard() {
    std::array<int, kEigeneFarben> farben{};
    // Every custom colour starts as the same value as fkNormal, white.
    farben.fill(16777215);
    return farben;
}

std::string CFormatDaten::eigeneFarbeSchluessel(int nummer) {
    // Example: 7 gives "FKC07"; the numbers 0 to 15 give FKC00 to FKC15.
    return "FKC" + nullGefuellt(nummer, 2);
}

void CFormatDaten::laden(const CINIDatei& ini) {
    // A fresh object carries the member defaults, so the fallback values are kept only in the
    // header's initialisers.
    const CFormatDaten standard;
    fk12 = ini.zahl(kSektion, "FK12", standard.fk12);
    fk13 = ini.zahl(kSektion, "FK13", standard.fk13);
    fk1213 = ini.zahl(kSektion, "FK1213", standard.fk1213);
    fkAktiv = ini.zahl(kSektion, "FKAKTIV", standard.fkAktiv);
    fkNormal = ini.zahl(kSektion, "FKNORMAL", standard.fkNormal);
    fkKopf = ini.zahl(kSektion, "FKKOPF", standard.fkKopf);
    for (int i = 0; i < kEigeneFarben; ++i) {
        fkc[static_cast<size_t>(i)] =
            ini.zahl(kSektion, eigeneFarbeSchluessel(i), standard.fkc[static_cast<size_t>(i)]);
    }
    fontPkt = ini.zahl(kSektion, "FontPKT", standard.fontPkt);
    fontName = ini.text(kSektion, "FontName", standard.fontName);
    druckFontPkt = ini.zahl(kSektion, "DruckFontPKT", standard.druckFontPkt);
    druckFontName = ini.text(kSektion, "DruckFontName", standard.druckFontName);
}

void CFormatDaten::speichereAnzeige(CINIDatei& ini) const {
    // For keys new to the section, each setzeText puts its entry in front of the section's first
    // entry, so in the written file these keys stand in reverse of this call order.
    ini.setzeText(kSektion, "FontName", fontName);
    ini.setzeZahl(kSektion, "FontPKT", fontPkt);
    ini.setzeZahl(kSektion, "FK12", fk12);
    ini.setzeZahl(kSektion, "FK13", fk13);
    ini.setzeZahl(kSektion, "FK1213", fk1213);
    ini.setzeZahl(kSektion, "FKAKTIV", fkAktiv);
    ini.setzeZahl(kSektion, "FKNORMAL", fkNormal);
    ini.setzeZahl(kSektion, "FKKOPF", fkKopf);
    for (int i = 0; i < kEigeneFarben; ++i) {
        ini.setzeZahl(kSektion, eigeneFarbeSchluessel(i), fkc[static_cast<size_t>(i)]);
    }
}

void CFormatDaten::speichereDruckSchrift(CINIDatei& ini) const {
    ini.setzeText(kSektion, "DruckFontName", druckFontName);
    ini.setzeZahl(kSektion, "DruckFontPKT", druckFontPkt);
}
