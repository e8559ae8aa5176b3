#pragma once

#include <QColor>
#include <QLabel>

// A colour static: one line of text on a background colour of its own, optionally in a sunken
// frame. Clicks are reported, so that a static can act as a small button of a cell.
class CFarbStatic : public QLabel {
    Q_OBJECT

public:
    explicit CFarbStatic(QWidget* eltern = nullptr, bool versenkt = false);

    void setzeHintergrund(const QColor& farbe);
    QColor hintergrund() const { return m_hintergrund; }

signals:
    void geklickt();
    void doppelGeklickt();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    QColor m_hintergrund;
};
