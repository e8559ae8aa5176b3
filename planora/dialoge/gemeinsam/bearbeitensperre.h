#pragma once

class QWidget;
class CPLN_Daten;

// The editing windows change the plan in place. While an automatic distribution or a
// background operation works on it, they are not opened: the planner is told why.
bool bearbeitenMoeglich(QWidget* eltern, const CPLN_Daten& daten);
