/*
 * Builds the four-line head repeated on the pages of both lists, and formats the print time in
 * local time.
 */
#include "tamrel/druck/seitenkopf.h"

#include <array>

#include "tamrel/glkub.h"

std::vector<CDruckZeile> SeitenKopf(const CTamrelZustand& zustand, const std::string& stand) {
    return {
        {"Schienenbildung:"},
        {"Kollegiaten aus Datei : " + zustand.datenPfad()},
        {"Stand : " + stand},
        {""},
    };
}

std::string StandText(std::time_t zeitpunkt) {
    std::tm teile{};
#ifdef _WIN32
    // Both calls fill the caller's tm instead of a shared static one.
    localtime_s(&teile, &zeitpunkt);
#else
    localtime_r(&zeitpunkt, &teile);
#endif
    std::array<char, 32> text{};
    // The formatted text has 19 characters, which fits the 32-byte buffer with its terminator.
    std::strftime(text.data(), text.size(), "%d.%m.%Y %H:%M:%S", &teile);
    return text.data();
}
