#pragma once

#include <cstdint>
#include <string>
#include <vector>

// FoxPro tables built byte by byte, for layouts the writer never produces (other versions and
// code page marks, no back-link area, hidden system fields) and for raw field contents.
struct RohFeld {
    std::string name;
    char typ = 'C';
    int laenge = 1;
    int dezimalen = 0;
    std::uint8_t merkmale = 0;  // 0x01: hidden system field
};

struct RohTabelle {
    std::uint8_t version = 0x30;
    std::uint8_t codeSeite = 0x03;
    std::vector<RohFeld> felder;
    std::vector<std::string> saetze;  // each with its deletion flag
    std::size_t nachKopfEnde = 263;   // bytes after the 0x0D terminator: the back-link area
    bool endeMarke = true;

    std::string bytes() const {
        std::size_t satzLaenge = 1;
        for (const RohFeld& feld : felder) {
            satzLaenge += static_cast<std::size_t>(feld.laenge);
        }
        const std::size_t kopfLaenge = 32 + 32 * felder.size() + 1 + nachKopfEnde;
        std::string ergebnis(32, '\0');
        ergebnis[0] = static_cast<char>(version);
        ergebnis[1] = 124;
        ergebnis[2] = 5;
        ergebnis[3] = 17;
        setze(ergebnis, 4, saetze.size(), 4);
        setze(ergebnis, 8, kopfLaenge, 2);
        setze(ergebnis, 10, satzLaenge, 2);
        ergebnis[29] = static_cast<char>(codeSeite);
        for (const RohFeld& feld : felder) {
            std::string beschreibung(32, '\0');
            beschreibung.replace(0, feld.name.size(), feld.name);
            beschreibung[11] = feld.typ;
            beschreibung[16] = static_cast<char>(feld.laenge);
            beschreibung[17] = static_cast<char>(feld.dezimalen);
            beschreibung[18] = static_cast<char>(feld.merkmale);
            ergebnis += beschreibung;
        }
        ergebnis += '\x0D';
        ergebnis.append(nachKopfEnde, '\0');
        for (const std::string& satz : saetze) {
            ergebnis += satz;
        }
        if (endeMarke) {
            ergebnis += '\x1A';
        }
        return ergebnis;
    }

    static void setze(std::string& bytes, std::size_t position, std::uint64_t wert, int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            bytes[position + static_cast<std::size_t>(i)] =
                static_cast<char>((wert >> (8 * i)) & 0xFF);
        }
    }
};
