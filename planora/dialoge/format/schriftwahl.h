#pragma once

#include <QString>
#include <optional>

class QWidget;

// The font dialog (screen fonts with the effects group), started with a face and a size in
// tenths of a point; on OK the chosen face and size.
namespace schriftwahl {

struct Schrift {
    QString name;
    int zehntelPunkte = 0;
};

std::optional<Schrift> waehle(QWidget* eltern, const Schrift& anfang, const QString& titel);

}  // namespace schriftwahl
