#pragma once

#include <QColor>

// The settings keep colours as Windows colour values 0x00BBGGRR (red in the lowest byte).
namespace farbe {

QColor ausWert(int wert);
int inWert(const QColor& farbe);

}  // namespace farbe
