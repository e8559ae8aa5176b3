/*
 * Runs a modal Qt colour dialog. The settings' custom colours are loaded into it first and read
 * back from it afterwards, whatever the result. A colour is returned only when the dialog is
 * accepted, and nullopt otherwise.
 */
#include "farbwahl.h"

#include <QColorDialog>

#include "farbe.h"

namespace farbwahl {

std::optional<QColor> waehle(QWidget* eltern, const QColor& farbe, std::array<int, 16>& eigene) {
    for (int nummer = 0; nummer < static_cast<int>(eigene.size()); ++nummer) {
        QColorDialog::setCustomColor(nummer, farbe::ausWert(eigene[static_cast<size_t>(nummer)]));
    }
    QColorDialog dialog(farbe, eltern);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // The custom colours are read back before the result is checked, so the planner's edits are
    // kept after a cancel too.
    for (int nummer = 0; nummer < static_cast<int>(eigene.size()); ++nummer) {
        eigene[static_cast<size_t>(nummer)] = farbe::inWert(QColorDialog::customColor(nummer));
    }
    if (!ok) {
        return std::nullopt;
    }
    return dialog.selectedColor();
}

}  // namespace farbwahl
