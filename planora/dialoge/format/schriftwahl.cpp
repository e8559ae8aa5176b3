/*
 * Opens the non-native font dialog at the given face and size and returns the chosen face, with
 * its size rounded to tenths; for example, 12.25 points becomes 123. Cancelling returns nothing.
 */
#include "schriftwahl.h"

#include <QFontDialog>
#include <cmath>

namespace schriftwahl {

std::optional<Schrift> waehle(QWidget* eltern, const Schrift& anfang, const QString& titel) {
    QFont schrift(anfang.name);
    schrift.setPointSizeF(anfang.zehntelPunkte / 10.0);
    QFontDialog dialog(schrift, eltern);
    dialog.setWindowTitle(titel);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QFont gewaehlt = dialog.selectedFont();
    return Schrift{gewaehlt.family(), static_cast<int>(std::lround(gewaehlt.pointSizeF() * 10.0))};
}

}  // namespace schriftwahl
