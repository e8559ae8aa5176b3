/*
 * Derives the board font's average character width and line height for layout.
 */
#include "viewdimension.h"

#include <QFontMetrics>

void CViewDimension::vermesseSchrift() {
    const QFontMetrics masse(schrift);
    zeichenBreite = masse.horizontalAdvance(QStringLiteral("MMMMMMMMMM")) / 10;
    zeichenHoehe = masse.height();
}
