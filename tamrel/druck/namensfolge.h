#pragma once

#include <string>
#include <string_view>

// The order of names in the printed lists: as in a German telephone book (DIN 5007, variant 1):
// upper and lower case alike, "Ä" as "A", "ß" as "ss", accented letters as their base letter.
// The database sorts by bytes, which would put "Özdemir" after "Zimmermann".
std::string NamensSchluessel(std::string_view cp1252);

// Family name first, then first name; names equal under the key keep a fixed byte order.
bool NamenVorher(std::string_view famA, std::string_view rufA, std::string_view famB, std::string_view rufB);
