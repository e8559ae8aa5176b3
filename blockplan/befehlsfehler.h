#pragma once

#include <stdexcept>
#include <string>

// The exit codes of blockplan, the same for every command.
enum class Ausgang : int {
    Erledigt = 0,     // done
    Nein = 1,         // the operation said no or found nothing (a refused placement, a failed
                      // redistribution, no proposal, collisions found by check)
    Eingabe = 2,      // bad input: unknown names, options, files that are no Block database
    Dateisystem = 3,  // the file system or the database engine failed (disk full, no right)
};

inline int exitCode(Ausgang ausgang) { return static_cast<int>(ausgang); }

// Ends a command: main prints the message (UTF-8) and ends with the exit code.
class Befehlsfehler : public std::runtime_error {
public:
    Befehlsfehler(Ausgang ausgang, const std::string& meldung) : std::runtime_error(meldung), m_ausgang(ausgang) {}
    Ausgang ausgang() const { return m_ausgang; }

private:
    Ausgang m_ausgang;
};

// A refusal of bad input (exit code 2).
class Eingabefehler : public Befehlsfehler {
public:
    explicit Eingabefehler(const std::string& meldung) : Befehlsfehler(Ausgang::Eingabe, meldung) {}
};

// The operation said no (exit code 1).
class Ablehnung : public Befehlsfehler {
public:
    explicit Ablehnung(const std::string& meldung) : Befehlsfehler(Ausgang::Nein, meldung) {}
};

// The file system or the engine failed (exit code 3).
class Systemfehler : public Befehlsfehler {
public:
    explicit Systemfehler(const std::string& meldung) : Befehlsfehler(Ausgang::Dateisystem, meldung) {}
};
