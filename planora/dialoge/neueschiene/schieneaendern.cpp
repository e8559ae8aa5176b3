/*
 * Adds an Entfernen button in front of the base dialog's buttons. It ends the dialog with
 * kEntfernen instead of accepting or rejecting.
 */
#include "schieneaendern.h"

#include <QPushButton>

CSchieneAendern::CSchieneAendern(QWidget* eltern, const QString& name, int stunden)
    : CSchienenDialog(eltern, QStringLiteral("Schiene ändern"), name, stunden) {
    auto* entfernen = new QPushButton(QStringLiteral("Entfernen"), this);
    entfernen->setObjectName(QStringLiteral("entfernen"));
    connect(entfernen, &QPushButton::clicked, this, [this] { done(kEntfernen); });
    fuegeKnopfHinzu(entfernen);
}
