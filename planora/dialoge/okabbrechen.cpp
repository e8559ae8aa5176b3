/*
 * Makes OK and "Abbrechen" as child buttons owned by the given dialog; OK is the default button,
 * and the clicks go to accept and reject.
 */
#include "okabbrechen.h"

#include <QDialog>
#include <QPushButton>

COkAbbrechen COkAbbrechen::fuer(QDialog& dialog) {
    COkAbbrechen knoepfe;
    knoepfe.ok = new QPushButton(QStringLiteral("OK"), &dialog);
    knoepfe.ok->setObjectName(QStringLiteral("ok"));
    knoepfe.ok->setDefault(true);
    knoepfe.abbrechen = new QPushButton(QStringLiteral("Abbrechen"), &dialog);
    knoepfe.abbrechen->setObjectName(QStringLiteral("abbrechen"));
    QObject::connect(knoepfe.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(knoepfe.abbrechen, &QPushButton::clicked, &dialog, &QDialog::reject);
    return knoepfe;
}
