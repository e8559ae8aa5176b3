#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

// Widths of the texts the cells show, measured once per text and font: a refresh repaints a
// thousand cells whose texts mostly stay the same. Main thread only.
class CTextBreiten {
public:
    explicit CTextBreiten(const QFont& schrift) : m_masse(schrift) {}
    int breite(const QString& text);
    const QFontMetrics& masse() const { return m_masse; }

private:
    QFontMetrics m_masse;
    QHash<QString, int> m_breiten;
};
