#pragma once

class QWidget;
class CPLN_Daten;
class CPLN_O_Fach;
class CPLN_O_Kurs;

// "LK Neu" ('L') and "GK Neu" ('G') of the subject offering view: refuses a kind the subject
// does not allow, asks the name in "Neuer Kurs" until it is free, creates the course of the
// subject and year group ('2' or '3') and opens "Kurs Ändern" for it. The course stays when
// its "Kurs Ändern" is discarded. Answers the new course, none when nothing was created.
CPLN_O_Kurs* legeKursAn(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Fach* fach, char jahrgang, char art);
