#pragma once

#include <QString>

#include "fenster/druckausgabe.h"

class CPLN_Daten;
class CPLN_O_Kurs;
class QWidget;
struct CSchienenAuswahl;

// The print commands of the planning program. Every print first asks "Schienenauswahl"; the
// pages come from the printing component of the planning data, so that print, preview and PDF
// file show the same pages.
namespace planoradruck {

// "&Drucken": the platform's print dialog (a PDF file where no printer is installed).
void drucken(QWidget* eltern, CPLN_Daten& daten);
// "Sei&tenansicht": the print preview, from which the planner can print.
void seitenansicht(QWidget* eltern, CPLN_Daten& daten);
// "Drucker&einrichtung...": page setup of the program's printer.
void druckerEinrichten(QWidget* eltern);
// The participants of one course (the print button of the participants window): printed as
// with "&Drucken" with the year groups of the course shown; afterwards the printing component
// is back at the rail plan.
void druckeKurs(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Kurs& kurs);

// The same pages into a PDF file without any window, with the options given (the rail plan,
// or the participants while the printing component is in its course mode).
druckausgabe::Ergebnis schreibePdf(CPLN_Daten& daten, const CSchienenAuswahl& auswahl, const QString& pfad,
                                   int* seiten = nullptr, bool ersetzen = true);

}  // namespace planoradruck
