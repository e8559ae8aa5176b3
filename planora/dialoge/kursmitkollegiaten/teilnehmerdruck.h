#pragma once

#include <functional>

class QWidget;
class CPLN_Daten;
class CPLN_O_Kurs;

// The print button of the participants window: prints the participants of one course (print
// mode 1). While it prints, the board's year-group display is that of the course's year
// groups; afterwards it is as before. The printing itself is installed by the program (the
// print component of the planning data); without it the planner is told so.
void druckeKursTeilnehmer(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Kurs& kurs);

using TeilnehmerDrucker = std::function<void(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Kurs& kurs)>;
// Installs the printing of one course; returns the one it replaces.
TeilnehmerDrucker setzeTeilnehmerDrucker(TeilnehmerDrucker drucker);
