#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "datenbank.h"

// Field values as the fields of a type hold them.
namespace blockdb {

// The whole text as a whole number (blanks around it allowed); none when it is not one.
std::optional<std::int64_t> ganzeZahl(std::string_view text);
// A value as a field of this type holds it: numbers become their decimal text in a Text field,
// a text that is a whole number becomes that number in a number field. Never fails; used to
// compare search values with field values.
Wert alsFeldTyp(const Wert& wert, FeldTyp typ);
// The value to store: converted as above, then checked against the field's size (a Text field
// of size 0 has none) or range. Fails with kFehlerFeldZuKlein or kFehlerUngueltigerWert.
Wert zumSpeichern(const Wert& wert, const FeldDef& feld);
// "=" of two values: a null equals nothing; a number equals a text that is its decimal text;
// texts compare as the text fields' collation NOCASE does, ASCII letters without case.
bool gleich(const Wert& a, const Wert& b);

}  // namespace blockdb
