#pragma once

#include <QString>
#include <functional>

class QWidget;

// The main window's status line as the preparation program's windows use it for progress
// texts ("Druck wird vorbereitet!"); an empty text clears it. The main window installs its own
// line; without one the text goes to the status bar of the main window around the window.
namespace statuszeile {

using Anzeige = std::function<void(const QString& text)>;
Anzeige setzeAnzeige(Anzeige anzeige);

void zeige(QWidget* fenster, const QString& text);

}  // namespace statuszeile
