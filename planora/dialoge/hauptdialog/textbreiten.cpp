/*
 * Caches the measured width of each text, so a given string is measured only once.
 */
#include "textbreiten.h"

int CTextBreiten::breite(const QString& text) {
    const auto gefunden = m_breiten.constFind(text);
    if (gefunden != m_breiten.constEnd()) {
        return *gefunden;
    }
    const int neu = m_masse.horizontalAdvance(text);
    m_breiten.insert(text, neu);
    return neu;
}
