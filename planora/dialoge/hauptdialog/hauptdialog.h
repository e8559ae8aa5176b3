#pragma once

#include <QWidget>

#include "faktiv.h"
#include "viewdimension.h"
#include "zellstil.h"

class CFKurse;
class CFSchiene;
class CGlobal;
class CMeldungsFeld;
class CPLN_Daten;
class CPLN_O_Kurs;
class QLabel;

// The planning board: the course pane on the left, the label "Kollegiaten in" with the two
// year-group counters at the top right, the rail pane under them and the message area below.
// It owns the board font, from which every pane and cell takes its size, and the drag source
// (the cell last pressed).
//
// The arrangement is the one laid out for a maximised window; it follows the board's size, so
// a smaller window keeps the arrangement with smaller panes.
class CHauptDialog : public QWidget {
    Q_OBJECT
public:
    explicit CHauptDialog(CGlobal& global, QWidget* eltern = nullptr);
    ~CHauptDialog() override;

    CPLN_Daten& daten();
    CGlobal& global() { return m_global; }
    CFKurse& kurse() { return *m_kurse; }
    CFSchiene& schienen() { return *m_schienen; }
    CMeldungsFeld& meldungen() { return *m_meldungen; }
    const QLabel& kollegiatenIn() const { return *m_kollegiatenIn; }
    const QLabel& zaehlerK11() const { return *m_zaehlerK11; }
    const QLabel& zaehlerK12() const { return *m_zaehlerK12; }

    // Size in tenths of a point.
    void setzeSchrift(int zehntelPunkte, const QString& name);
    // The board font and cell colours from the display settings, then a new layout.
    void ladeSchrift();
    const CViewDimension& dimension() const { return m_dimension; }
    const CZellStil& stil() const { return m_stil; }

    void ordneAn();
    bool angeordnet() const { return m_angeordnet; }
    // Sorted course list, message area from the message list, both panes, and a new layout
    // once the board has been laid out.
    void vollAktualisieren();
    // Only when the message list has lines: the message area shows them.
    void meldungenAusListe();

    const CFAktiv& zugQuelle() const { return m_zugQuelle; }
    void setzeZugQuelle(const CFAktiv& quelle) { m_zugQuelle = quelle; }
    void loescheZugQuelle() { m_zugQuelle.loeschen(); }
    // A mouse button was released at `global` (screen coordinates): the cell under it gets
    // the drop, and the drag source is cleared. The pane that was pressed keeps the mouse
    // until the release, so every pane hands its releases here.
    void loslassen(QPoint global, Qt::KeyboardModifiers tasten);
    // The cursor while a drag is under way, for the widget that holds the mouse.
    void zeigeZiehCursor(QWidget& fenster, QPoint global);

    // Whether the automatic distribution is searching or has finished: the cells then take no
    // mouse actions.
    bool automatikAktiv();

signals:
    void kursDoppelklick(CPLN_O_Kurs* kurs);
    // The plan, a display flag or a mark changed by the mouse (command states may change).
    void planGeaendert();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;

private:
    void zaehlerSetzen();

    CGlobal& m_global;
    CViewDimension m_dimension;
    CZellStil m_stil;
    CFAktiv m_zugQuelle;
    CFKurse* m_kurse = nullptr;
    CFSchiene* m_schienen = nullptr;
    CMeldungsFeld* m_meldungen = nullptr;
    QLabel* m_kollegiatenIn = nullptr;
    QLabel* m_zaehlerK11 = nullptr;
    QLabel* m_zaehlerK12 = nullptr;
    int m_rollbalkenBreite = 0;
    bool m_angeordnet = false;
};
