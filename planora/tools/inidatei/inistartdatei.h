#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formatdaten.h"
#include "inidatei.h"

// Locates and loads the program's settings file at start-up and holds the display settings.
// The application creates one at start and keeps it until the end (see inizugriff.h).
//
// The settings file is the program file's name up to its last "." plus ".INI", in the
// program's folder. An option names another file instead: on Windows "/iPATH" (or "/IPATH"),
// as the program always took it; elsewhere "-i PATH", "--ini PATH" or "--ini=PATH", because
// there "/i..." is an absolute path ("/import/plan.mdb") and never an option. Both "\" and "/"
// separate folders, so Windows paths work on every system.
class CINIStartDatei {
public:
    // `argumente` are the process arguments, the program's own path first (enclosing double
    // quotes are dropped), as Windows-1252 texts (the caller converts them from the system's
    // form, see zeichensatz). An empty list leaves every path empty.
    explicit CINIStartDatei(const std::vector<std::string>& argumente);
    // What the programs use: the program's own file as the system knows it (see
    // laufendesProgramm(), not the first argument, which may be a bare name found through
    // PATH) and the process arguments, of which the first is skipped.
    CINIStartDatei(const std::filesystem::path& programmDatei, const std::vector<std::string>& argumente);
    CINIStartDatei(const CINIStartDatei&) = delete;
    CINIStartDatei& operator=(const CINIStartDatei&) = delete;

    CINIDatei& iniDatei() { return m_iniDatei; }
    const CINIDatei& iniDatei() const { return m_iniDatei; }
    const std::string& iniPfad() const { return m_iniPfad; }
    // The program path up to its last separator (without it); empty for a bare file name.
    const std::string& programmOrdner() const { return m_programmOrdner; }
    const std::string& programmName() const { return m_programmName; }
    // The program folder as a file-system path (every character the system allows).
    const std::filesystem::path& programmOrdnerPfad() const { return m_programmOrdnerPfad; }

    // Filled by ladeFormat() when the planning data is created.
    CFormatDaten& format() { return m_format; }
    const CFormatDaten& format() const { return m_format; }
    void ladeFormat() { m_format.laden(m_iniDatei); }

    // The settings file named by an option among the arguments after the first (the first
    // option counts), in the Windows form ("/i") or in the form of other systems; none
    // without such an option.
    static std::optional<std::string> iniOption(const std::vector<std::string>& argumente, bool windowsForm);
    // The arguments after the first that are not the settings option (nor its value), in
    // order: what a program may take as files to open.
    static std::vector<std::string> andereArgumente(const std::vector<std::string>& argumente, bool windowsForm);
    static std::vector<std::string> andereArgumente(const std::vector<std::string>& argumente);

private:
    CINIDatei m_iniDatei;
    std::string m_iniPfad;
    std::string m_programmOrdner;
    std::string m_programmName;
    std::filesystem::path m_programmOrdnerPfad;
    CFormatDaten m_format;
};
