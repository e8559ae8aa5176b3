#pragma once

#include <string>
#include <vector>

#include "formatdaten.h"
#include "inidatei.h"

// Locates and loads the program's settings file at start-up and holds the display settings.
// The application creates one at start and keeps it until the end (see inizugriff.h).
//
// The settings file is the program file's name up to its last "." plus ".INI", in the
// program's folder; an argument "/iPATH" (or "/IPATH") names another file instead. Both "\"
// and "/" separate folders, so Windows paths work on every system.
class CINIStartDatei {
public:
    // `argumente` are the process arguments, the program's own path first (enclosing double
    // quotes are dropped), as Windows-1252 texts (the caller converts them from the system's
    // form, see zeichensatz). An empty list leaves every path empty.
    explicit CINIStartDatei(const std::vector<std::string>& argumente);
    CINIStartDatei(const CINIStartDatei&) = delete;
    CINIStartDatei& operator=(const CINIStartDatei&) = delete;

    CINIDatei& iniDatei() { return m_iniDatei; }
    const CINIDatei& iniDatei() const { return m_iniDatei; }
    const std::string& iniPfad() const { return m_iniPfad; }
    // The program path up to its last separator (without it); empty for a bare file name.
    const std::string& programmOrdner() const { return m_programmOrdner; }
    const std::string& programmName() const { return m_programmName; }

    // Filled by ladeFormat() when the planning data is created.
    CFormatDaten& format() { return m_format; }
    const CFormatDaten& format() const { return m_format; }
    void ladeFormat() { m_format.laden(m_iniDatei); }

private:
    CINIDatei m_iniDatei;
    std::string m_iniPfad;
    std::string m_programmOrdner;
    std::string m_programmName;
    CFormatDaten m_format;
};
