// libFuzzer target of the FoxPro table reader: any input either gives a table or a DbFehler.
// Anything else (a crash, a sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "blockdb/verwaltung/dbf_tabelle.h"

namespace {

using Gruppen = std::vector<std::vector<blockdb::DbfTabelle::Bedingung>>;

// One search per field for the first row's value of that field (fields reachable by their
// name, values that are not null): the first row must be among the hits.
void pruefeSuche(const blockdb::DbfTabelle& tabelle) {
    if (tabelle.zeilen() == 0) {
        return;
    }
    Gruppen gruppen;
    const auto& felder = tabelle.felder();
    for (std::size_t feld = 0; feld < felder.size(); ++feld) {
        if (tabelle.feldIndex(felder[feld].name) != static_cast<int>(feld)) {
            continue;
        }
        const blockdb::Wert& wert = tabelle.wert(0, static_cast<int>(feld));
        if (const auto* zahl = std::get_if<std::int64_t>(&wert)) {
            gruppen.push_back({{felder[feld].name, std::to_string(*zahl)}});
        } else if (const auto* text = std::get_if<std::string>(&wert)) {
            gruppen.push_back({{felder[feld].name, *text}});
        }
    }
    if (gruppen.empty()) {
        return;
    }
    const std::vector<int> treffer = tabelle.zeilenWo(gruppen);
    if (treffer.empty() || treffer.front() != 0) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
    try {
        pruefeSuche(*blockdb::DbfTabelle::ausSpeicher("fuzz.dbf", inhalt));
    } catch (const blockdb::DbFehler&) {
        // A refused input is the expected outcome for most of them.
    }
    return 0;
}
