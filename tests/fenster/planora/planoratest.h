#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>

#include "fenster/programmstart.h"

class CFKurse;
class CFSchiene;
class CHauptDialog;
class CMainFrame;
class CPLN_Daten;
class CPLN_O_Fach;
class CPLN_O_Kollegiat;
class CPLN_O_Kurs;
class CPLN_O_Schiene;
class CPlanoraView;
class QWidget;

// The planning program's main window for one test, on a plan built in memory, with the
// starts of other programs recorded instead of made.
class PlanoraFenster {
public:
    PlanoraFenster();
    ~PlanoraFenster();

    CMainFrame& fenster() { return *m_fenster; }
    CPlanoraView& ansicht();
    CHauptDialog& tafel();
    CFKurse& kurse();
    CFSchiene& schienen();
    CPLN_Daten& daten();
    // After building records into daten(): the board shows them.
    void zeigePlan();
    QStringList gestartet;

private:
    programmstart::Starter m_alterStarter;
    std::unique_ptr<CMainFrame> m_fenster;
};

// A small school that shows the move check at work:
// - subjects D, E, M; courses d1 and d2 (parallel, D), e1 (E), m1 (M), all basic, 3 hours;
// - rails S1, S2, S3 with 3 hours; d1 in S1, d2 in S2, m1 in S3, e1 still to place;
// - Anna (D in d1, E in e1), Ben (D in d2, M in m1), Clara (D in d1, M in m1), all K12.
// Placing e1 into S1 gives Anna two courses in S1: refused in mode move, accepted in mode all
// with Anna changed to d2.
struct KleineSchule {
    CPLN_O_Fach* d = nullptr;
    CPLN_O_Kurs* d1 = nullptr;
    CPLN_O_Kurs* d2 = nullptr;
    CPLN_O_Kurs* e1 = nullptr;
    CPLN_O_Kurs* m1 = nullptr;
    CPLN_O_Schiene* s1 = nullptr;
    CPLN_O_Schiene* s2 = nullptr;
    CPLN_O_Schiene* s3 = nullptr;
    CPLN_O_Kollegiat* anna = nullptr;

    static KleineSchule baue(CPLN_Daten& daten);
};

// The demo school as a Block database in `ordner` (the generator of the planning core).
QString demoDatei(const QString& ordner, const QString& name, int schuelerJeJahrgang = 110);

// Real mouse input on a pane's cells. Points are in the pane's viewport.
namespace maus {

QPoint mitteSchienenKopf(CFSchiene& schienen, int spalte);
QPoint mitteSchienenKurs(CFSchiene& schienen, int spalte, int zeile);
QPoint mitteKurs(CFKurse& kurse, int zeile);
// A point inside a box of a cell: the fixed box or the selection box.
QPoint fixierKastenSchienenKopf(CFSchiene& schienen, int spalte);
QPoint auswahlKastenSchienenKopf(CFSchiene& schienen, int spalte);
QPoint fixierKastenKurs(CFKurse& kurse, int zeile);
QPoint auswahlKastenKurs(CFKurse& kurse, int zeile);

// Press on `von`, move and release over `nach`. As with a real mouse, the widget pressed keeps
// the mouse: the release goes to it, at the position of the target.
void ziehe(QWidget* vonFenster, QPoint von, QWidget* nachFenster, QPoint nach,
           Qt::KeyboardModifiers tasten = Qt::NoModifier);

}  // namespace maus

// The texts a pane shows, for comparisons.
QStringList kursSpalte(CFSchiene& schienen, int spalte);
QStringList kursListe(CFKurse& kurse);
