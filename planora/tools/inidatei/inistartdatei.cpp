/*
 * Derives the program's folder and name and the settings file path from the program path and the
 * process arguments, lets a command-line option override that path, and loads the file. The static
 * helpers parse the option in either the Windows form or the form of other systems, and
 * kWindowsForm picks the form for the platform being built.
 */
#include "inistartdatei.h"

#include <string_view>

#include "blockdb/zeichensatz.h"

namespace {

#ifdef _WIN32
constexpr bool kWindowsForm = true;
#else
constexpr bool kWindowsForm = false;
#endif

// Removes at most one quote on each side, each on its own, so a lone opening quote is dropped just
// as a closing one is.
std::string ohneAnfuehrungszeichen(std::string_view text) {
    if (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.back() == '"') {
        text.remove_suffix(1);
    }
    return std::string(text);
}

bool istWindowsOption(std::string_view argument) {
    return argument.size() >= 2 && argument[0] == '/' && (argument[1] == 'i' || argument[1] == 'I');
}

}  // namespace

std::optional<std::string> CINIStartDatei::iniOption(const std::vector<std::string>& argumente, bool windowsForm) {
    for (size_t i = 1; i < argumente.size(); ++i) {
        const std::string_view argument = argumente[i];
        if (windowsForm) {
            if (istWindowsOption(argument)) {
                // The value follows the letter directly: /I"C:\x.ini" gives C:\x.ini. In this form
                // "--" ends nothing and every argument is scanned.
                return ohneAnfuehrungszeichen(argument.substr(2));
            }
            continue;
        }
        if (argument == "-i" || argument == "--ini") {
            // An option given as the last argument yields an empty path rather than none, so the
            // constructors then load nothing.
            return i + 1 < argumente.size() ? argumente[i + 1] : std::string();
        }
        if (argument.starts_with("--ini=")) {
            return std::string(argument.substr(6));
        }
        // Arguments after "--" are never read as the option.
        if (argument == "--") {
            break;
        }
    }
    return std::nullopt;
}

std::vector<std::string> CINIStartDatei::andereArgumente(const std::vector<std::string>& argumente,
                                                        bool windowsForm) {
    std::vector<std::string> andere;
    bool nachTrenner = false;
    for (size_t i = 1; i < argumente.size(); ++i) {
        const std::string_view argument = argumente[i];
        if (nachTrenner) {
            andere.emplace_back(argument);
        } else if (windowsForm ? istWindowsOption(argument) : argument.starts_with("--ini=")) {
            continue;
        } else if (!windowsForm && (argument == "-i" || argument == "--ini")) {
            ++i;  // its value
        } else if (!windowsForm && argument == "--") {
            // The separator itself is dropped; everything after it is kept, even "--ini=...".
            nachTrenner = true;
        } else {
            andere.emplace_back(argument);
        }
    }
    return andere;
}

std::vector<std::string> CINIStartDatei::andereArgumente(const std::vector<std::string>& argumente) {
    return andereArgumente(argumente, kWindowsForm);
}

CINIStartDatei::CINIStartDatei(const std::vector<std::string>& argumente) {
    if (!argumente.empty()) {
        const std::string programmPfad = ohneAnfuehrungszeichen(argumente.front());
        const auto trenner = programmPfad.find_last_of("\\/");
        if (trenner == std::string::npos) {
            m_programmName = programmPfad;
        } else {
            m_programmOrdner = programmPfad.substr(0, trenner);
            m_programmName = programmPfad.substr(trenner + 1);
        }
        // The dot is searched for in the name only, so a dot in a folder does not count; a name
        // without one is kept whole, so "plan" gives "plan.INI".
        const std::string stamm = m_programmName.substr(0, m_programmName.rfind('.'));
        // The separator found in the path is reused: "C:\prog\PLAN.EXE" gives "C:\prog\PLAN.INI".
        m_iniPfad = trenner == std::string::npos
                        ? stamm + ".INI"
                        : m_programmOrdner + programmPfad[trenner] + stamm + ".INI";
        m_programmOrdnerPfad = m_programmOrdner.empty() ? std::filesystem::path()
                                                        : zeichensatz::dateiPfad(m_programmOrdner);
    }
    if (const auto option = iniOption(argumente, kWindowsForm)) {
        m_iniPfad = *option;
    }
    m_iniDatei.laden(m_iniPfad);
}

CINIStartDatei::CINIStartDatei(const std::filesystem::path& programmDatei, const std::vector<std::string>& argumente)
    : m_programmOrdnerPfad(programmDatei.parent_path()) {
    m_programmOrdner = zeichensatz::ausDateiPfad(m_programmOrdnerPfad);
    m_programmName = zeichensatz::ausDateiPfad(programmDatei.filename());
    std::filesystem::path ini = programmDatei;
    // Replaces or adds the extension: "plan.exe" and "plan" both give "plan.INI".
    ini.replace_extension(".INI");
    if (const auto option = iniOption(argumente, kWindowsForm)) {
        m_iniPfad = *option;
        m_iniDatei.laden(m_iniPfad);
    } else if (!programmDatei.empty()) {
        m_iniPfad = zeichensatz::ausDateiPfad(ini);
        m_iniDatei.ladeDatei(ini);
    }
}
