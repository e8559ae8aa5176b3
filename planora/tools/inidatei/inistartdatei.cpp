#include "inistartdatei.h"

#include <string_view>

namespace {

std::string ohneAnfuehrungszeichen(std::string_view text) {
    if (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.back() == '"') {
        text.remove_suffix(1);
    }
    return std::string(text);
}

bool istIniOption(std::string_view argument) {
    return argument.size() >= 2 && argument[0] == '/' && (argument[1] == 'i' || argument[1] == 'I');
}

}  // namespace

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
        const std::string stamm = m_programmName.substr(0, m_programmName.rfind('.'));
        m_iniPfad = trenner == std::string::npos
                        ? stamm + ".INI"
                        : m_programmOrdner + programmPfad[trenner] + stamm + ".INI";
    }
    for (size_t i = 1; i < argumente.size(); ++i) {
        if (istIniOption(argumente[i])) {
            m_iniPfad = ohneAnfuehrungszeichen(std::string_view(argumente[i]).substr(2));
            break;
        }
    }
    m_iniDatei.laden(m_iniPfad);
}
