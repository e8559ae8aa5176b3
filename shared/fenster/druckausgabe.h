#pragma once

#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

// The print path of both programs: the platform's print dialog, the print preview, the page
// setup and PDF files, all painting the same pages of one document. Where no printer is
// installed, printing writes a PDF file the planner chooses. Main thread only.
namespace druckausgabe {

// Pages that paint themselves onto a printer (a real one, the preview or a PDF file).
class Dokument {
public:
    virtual ~Dokument() = default;
    // What the document sets on the printer before a dialog shows it (e.g. the orientation).
    virtual void richteEin(QPrinter& drucker) { (void)drucker; }
    // Prepares the pages for this printer as it is set up and answers their number. `maler`
    // paints on the printer; none when the pages are only counted.
    virtual int beginne(QPrinter& drucker, QPainter* maler) = 0;
    // Page `seite` from 1, after beginne() with a painter.
    virtual void maleSeite(int seite) = 0;
    virtual void beende() {}
};

enum class Ergebnis {
    Gedruckt,
    Abgebrochen,  // the planner cancelled a dialog
    KeineSeiten,  // the document has no page
    Fehler,       // the printer or the file could not be opened
};

// The program's printer: page setup and the printer chosen last stay for the whole run.
QPrinter& drucker();

// The platform's print dialog with the page range; without an installed printer a PDF file
// chosen through dateiwahl. Tells the planner when there is nothing to print or the output
// could not be opened.
Ergebnis drucke(QWidget* eltern, Dokument& dokument, const QString& dateiVorschlag = {});
// Prints on the default printer without a dialog (one job, as the preparation program's message
// list does); without an installed printer into a PDF file chosen through dateiwahl.
Ergebnis druckeDirekt(QWidget* eltern, Dokument& dokument, const QString& dateiVorschlag = {});
// The print preview (CDruckVorschau); printing from it goes through drucke().
Ergebnis vorschau(QWidget* eltern, Dokument& dokument, const QString& dateiVorschlag = {});
// The pages into a PDF file chosen through dateiwahl, laid out as the program's printer is set
// up. `dateiVorschlag` is the file name offered (in the documents folder unless absolute).
Ergebnis speichereAlsPdf(QWidget* eltern, Dokument& dokument, const QString& dateiVorschlag = {});
// Every page of the document on a printer that is ready to paint (the preview's).
void maleAlles(Dokument& dokument, QPrinter& drucker);
// The page setup dialog of the program's printer; answers whether it was accepted.
bool richteDruckerEin(QWidget* eltern);

// Writes the pages into a PDF file without any window (A4 unless the document sets its
// orientation; the whole sheet is the printable area). `seiten` gets the page count. The file
// is written as a save writes (see schreibePdfDatei); with `ersetzen` false an existing file
// is kept. Throws blockdb::DateiFehler when the file cannot be written.
Ergebnis schreibePdf(Dokument& dokument, const QString& pfad, int* seiten = nullptr, bool ersetzen = true);

// Whether a printer is installed. A test replaces the question (an empty one restores it).
using DruckerPruefung = std::function<bool()>;
DruckerPruefung setzeDruckerPruefung(DruckerPruefung pruefung);
bool druckerVorhanden();

}  // namespace druckausgabe
