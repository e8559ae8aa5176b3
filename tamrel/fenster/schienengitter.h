#pragma once

#include <QAbstractScrollArea>

#include "gittergeometrie.h"
#include "tamrel/setzen/schienentabelle.h"

// The rail table of the course setting board as one widget that paints its grid: a column per
// rail, the fixed two-line header row (name and hours / students in the rail), the courses of
// each rail below. A click selects a cell, a click on a header the whole rail; Shift or a drag
// extends the selection to a range of rails (and rows). A double click on a header asks for the
// rail's hours. The widget only shows the table; the board changes it.
class CSchienenGitter : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CSchienenGitter(QWidget* eltern = nullptr);

    void setzeTabelle(const CSchienenTabelle* tabelle);
    // Lays the grid out again after the table changed, keeping the selection inside it.
    void aktualisiere();

    TabellenAuswahl auswahl() const;
    // Selects one cell (row 0: the whole rail).
    void waehleZelle(int zeile, int spalte);
    void waehleSpalten(int von, int bis);
    void hebeAuswahlAuf();

    const CGitterGeometrie& geometrie() const { return m_geometrie; }
    // The view rectangle of a cell (for tests and tool tips).
    QRect zellRechteck(int zeile, int spalte) const;
    QSize sizeHint() const override;

signals:
    void auswahlGeaendert();
    void kopfDoppelklick(int spalte);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool viewportEvent(QEvent* ereignis) override;

private:
    void berechneGeometrie();
    void setzeScrollbereiche();
    void zieheBis(const GitterZelle& zelle);
    void machSichtbar(const GitterZelle& zelle);
    bool istGewaehlt(int zeile, int spalte) const;
    void zeichneKopf(QPainter& maler, int spalte, const QRect& rechteck) const;
    void zeichneZelle(QPainter& maler, int zeile, int spalte, const QRect& rechteck) const;
    QString tipp(const GitterZelle& zelle) const;
    int dx() const;
    int dy() const;

    const CSchienenTabelle* m_tabelle = nullptr;
    CGitterGeometrie m_geometrie;
    GitterZelle m_anker{1, 0};
    GitterZelle m_aktuell{1, 0};
    bool m_spaltenModus = false;
    bool m_leer = true;
    bool m_ziehen = false;
};
