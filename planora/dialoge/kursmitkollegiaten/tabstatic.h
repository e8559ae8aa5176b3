#pragma once

#include <QColor>
#include <QWidget>

// A colour static whose text is split at tab characters: the k-th piece (from 0) is drawn on
// one line, vertically centred, from x = k x column width (characters) x character width.
class CTabStatic : public QWidget {
    Q_OBJECT

public:
    CTabStatic(int spaltenBreite, int zeichenBreite, QWidget* eltern = nullptr);

    void setzeText(const QString& text);
    QString text() const { return m_text; }
    void setzeHintergrund(const QColor& farbe);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int m_spaltenBreite;
    int m_zeichenBreite;
    QString m_text;
    QColor m_hintergrund = Qt::white;
};
