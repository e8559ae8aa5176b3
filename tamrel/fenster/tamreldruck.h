#pragma once

#include <QString>
#include <functional>

#include "tamrel/druck/drucktext.h"

class QWidget;

// The common steps of the preparation program's prints: "Druck wird vorbereitet!" in the
// status line while the list is read, engine errors as a message box, then the print preview
// of the pages (printing and PDF from there). Answers whether the pages were printed or saved.
bool zeigeTamrelDruck(QWidget* eltern, const std::function<CDruckText()>& liste, const QString& dateiVorschlag);
