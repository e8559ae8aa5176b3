/*
 * Converts colours byte by byte: red in bits 0-7, green in bits 8-15 and blue in bits 16-23.
 * Higher bits are ignored when reading.
 */
#include "farbe.h"

namespace farbe {

QColor ausWert(int wert) {
    const auto w = static_cast<unsigned>(wert);
    return QColor(static_cast<int>(w & 0xFFu), static_cast<int>((w >> 8) & 0xFFu), static_cast<int>((w >> 16) & 0xFFu));
}

int inWert(const QColor& farbe) {
    return farbe.red() | (farbe.green() << 8) | (farbe.blue() << 16);
}

}  // namespace farbe
