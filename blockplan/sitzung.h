#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "konsolenansicht.h"
#include "plndaten/oberflaeche.h"
#include "plndaten/pln_daten.h"
#include "tools/global.h"

// A refusal of bad input: the program prints the message and ends with exit code 2.
class Eingabefehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Engine errors go to the console instead of a message box.
class KonsolenHinweis : public CHinweisBox {
public:
    void zeige(std::string_view text) override;
};

// One planning data object without a screen, as the planning program holds it.
class Sitzung {
public:
    Sitzung();
    ~Sitzung();

    CPLN_Daten& daten() { return *m_daten; }
    KonsolenAnsicht& ansicht() { return m_ansicht; }
    // Opens a Block database as the planning program does. Refuses (Eingabefehler) a missing
    // file and a file that could not be read; `stumm` leaves the message list unprinted.
    void oeffne(const std::string& pfadUtf8);
    // Saves as the planning program does; Eingabefehler when the save failed.
    void speichere(const std::string& pfadUtf8);
    // The folder of the data path file (beside the program, else the user's folder).
    static std::string tclasskOrdner();
    void druckeMeldungen();

private:
    CGlobal m_global;
    KonsolenHinweis m_hinweis;
    KonsolenAnsicht m_ansicht;
    std::unique_ptr<CPLN_Daten> m_daten;
};

// Refuses (Eingabefehler) a target file that exists, unless the user asked to replace it.
void pruefeZielFrei(const std::string& zielUtf8, bool ueberschreiben);

// The program's own path (argv[0]), to find the folder of the data path file.
void setzeProgrammPfad(const char* argv0);

// Windows-1252 path from a UTF-8 console argument.
std::string kernText(const std::string& utf8);
