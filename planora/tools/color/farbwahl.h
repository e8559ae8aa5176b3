#pragma once

#include <QColor>
#include <array>
#include <optional>

class QWidget;

// The colour chooser of the formats dialog: started with a colour and offering the sixteen
// custom colours of the settings (Windows colour values); the planner's edits of the custom
// colours are kept in `eigene`, also when the chooser is cancelled.
namespace farbwahl {

std::optional<QColor> waehle(QWidget* eltern, const QColor& farbe, std::array<int, 16>& eigene);

}  // namespace farbwahl
