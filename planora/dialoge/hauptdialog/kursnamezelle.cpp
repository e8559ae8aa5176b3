/*
 * Writes the fixed box through aendere and reads the name and the box through lies, for cells in
 * both panes.
 */
#include "kursnamezelle.h"

void CKursNameZelle::zeigeFixierung(QChar fixierung) {
    aendere([&] { m_fixierung = fixierung; });
}

QString CKursNameZelle::name() const { return lies([this] { return m_name; }); }

QChar CKursNameZelle::fixierung() const { return lies([this] { return m_fixierung; }); }
