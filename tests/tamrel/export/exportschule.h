#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "support/blockdatei.h"
#include "tamrel/glkub.h"

// A small Block database for the export, school year "2024/2025" (id "000042"), with both
// cohorts and the cases the administration files treat apart: enrolments of every kind, empty
// and blank course slots, ids that name no course or subject, blocks of another year, a block
// without name, sort key and hours, and placements with and without CK_VFP_ID.
// Adds rows through one connection in one transaction, to a new file or (`vorhanden`) to the
// file that is there.
class SchulZeilen {
public:
    explicit SchulZeilen(const std::string& pfad, bool vorhanden = false) {
        if (!vorhanden) {
            blockdb::erzeugeBlockDatenbank(pfad);
        }
        m_datenbank.oeffne(pfad, false, false);
        m_datenbank.beginneTransaktion();
    }
    void zeile(const std::string& tabelle, const TestBlockDatei::Felder& felder) {
        blockdb::Datensatzgruppe saetze(m_datenbank);
        saetze.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, tabelle);
        saetze.addNew();
        for (const auto& [feld, wert] : felder) {
            saetze.setzeFeld(feld, wert);
        }
        saetze.update();
    }
    void fertig() {
        m_datenbank.bestaetigeTransaktion();
        m_datenbank.schliesse();
    }

private:
    blockdb::Datenbank m_datenbank;
};

inline void fuelleExportSchule(const std::string& pfad, bool mitKursenInBloecken) {
    SchulZeilen datei(pfad);
    datei.zeile("schjahr", {{"SJ_SCHJ", "2024/2025"}, {"SJ_VFP_ID", "000042"}});
    for (const auto& [kursphase, schluessel, id] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"2024", "D", "F00001"}, {"2024", "M", "F00002"}, {"2023", "E", "F00003"}}) {
        datei.zeile("fachang", {{"FA_KURSPH", kursphase}, {"FA_PSCHL", schluessel}, {"FA_VFP_ID", id}});
    }
    for (const auto& [name, id] : std::vector<std::pair<const char*, const char*>>{
             {"2d1", "K00001"}, {"2m1", "K00002"}, {" 3e1", "K00003"}, {"1e1", "K00010"}, {"4f1", "K7"}}) {
        datei.zeile("kurs", {{"KS_SCHJ", "000042"}, {"KS_BEZ", name}, {"KS_VFP_ID", id}});
    }
    for (const auto& [kursphase, famName, rufName, id] :
         std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
             {"2024", "Müßig", "Zoë", "S00001"},
             {"2023", "Schmidt-Langenscheidt-Ahrensbö", "Jan", "S00003"},
             {"2024", "Bauer", "Finja", "S00002"},
             {"2023", "Öz", "Ali", "S00004"},
             {"2022", "Alt", "Otto", "S00005"}}) {
        datei.zeile("kolleg",
                    {{"KO_KURSPH", kursphase}, {"KO_FAMNAME", famName}, {"KO_RUFNAME", rufName}, {"KO_VFP_ID", id}});
    }
    // Slots: nullptr leaves the field empty (Null).
    struct Belegung {
        const char* kollegiat;
        const char* art;
        const char* fach;
        const char* kurs12;
        const char* kurs13;
    };
    const Belegung belegungen[] = {
        {"S00001", "L", "F00001", "K00001", " "},      // advanced course: never exported
        {"S00001", "S", "F00002", "K00002", " "},
        {"S00001", "C", "F00003", "XX9999", nullptr},  // names no course: the id is written
        {"S00001", "X", "F00001", " ", " "},           // no course at all: skipped
        {"S00001", "A", "F99999", "K00001", nullptr},  // names no subject: the id is written
        {"S00001", "B", "F00002", "", "K00003"},       // no first-year course
        {"S00002", "L", "F00001", "K00001", nullptr},
        {"S00002", "S", "F00002", nullptr, nullptr},
        {"S00003", "S", "F00003", "K00010", "K00003"},
        {"S00003", "C", "F00001", "", "K00002"},
        {"S00003", "B", "F00003", "K00010", " "},
        {"S00003", "L", "F00002", "K00002", "K00002"},
        {"S00004", "X", "F00003", "  ", "ZZ0001"},
        {"S00004", "C", "F00002", "K7 ", "K7"},       // trailing blanks do not matter
        {"S00005", "S", "F00001", "K00001", "K00002"},  // cohort 2022: never exported
    };
    int nummer = 0;
    for (const Belegung& belegung : belegungen) {
        TestBlockDatei::Felder felder{{"BG_KO_ID", belegung.kollegiat},
                                      {"BG_ART", belegung.art},
                                      {"BG_FA_ID", belegung.fach},
                                      {"BG_VFP_ID", std::to_string(++nummer)}};
        if (belegung.kurs12 != nullptr) {
            felder.emplace_back("BG_KS_ID_12", belegung.kurs12);
        }
        if (belegung.kurs13 != nullptr) {
            felder.emplace_back("BG_KS_ID_13", belegung.kurs13);
        }
        datei.zeile("belegung", felder);
    }
    // BL_ID 1 to 4 in this order.
    datei.zeile("block", {{"BL_SCHJ", "000042"},
                          {"BL_BEZ", "LK1"},
                          {"BL_NAME", "Leistungskurse 1"},
                          {"BL_SORT", std::int64_t{1}},
                          {"BL_STD", std::int64_t{5}},
                          {"BL_VFP_ID", "B00002"}});
    datei.zeile("block", {{"BL_SCHJ", "000042"}, {"BL_BEZ", "GK1"}, {"BL_VFP_ID", "B00001"}});
    datei.zeile("block", {{"BL_SCHJ", "000041"},
                          {"BL_BEZ", "GK9"},
                          {"BL_NAME", "Altes Jahr"},
                          {"BL_SORT", std::int64_t{9}},
                          {"BL_STD", std::int64_t{3}},
                          {"BL_VFP_ID", "B00009"}});
    datei.zeile("block", {{"BL_SCHJ", "000042"},
                          {"BL_BEZ", "GK2 "},
                          {"BL_NAME", " "},
                          {"BL_SORT", std::int64_t{3}},
                          {"BL_STD", std::int64_t{2}},
                          {"BL_VFP_ID", "B00004"}});
    struct KursInBlock {
        const char* block;
        const char* kurs;
        const char* id;  // nullptr: no CK_VFP_ID, the block is found by its number
    };
    const KursInBlock kurseInBloecken[] = {
        {"2", "K00001", nullptr},      {"B00002", "K00002", "000001"}, {"     1", "K00003", " "},
        {"B00077", "ZZZZZZ", "000003"}, {"3", "K00010", ""},           {"B00004", "K7", "000004"},
        {"4", "K00001", "000005"},  // with an id, "4" is a block id, not a number: not found
    };
    for (const KursInBlock& kib : kurseInBloecken) {
        if (!mitKursenInBloecken) {
            break;
        }
        TestBlockDatei::Felder felder{{"CK_BL_ID", kib.block}, {"CK_KS_ID", kib.kurs}};
        if (kib.id != nullptr) {
            felder.emplace_back("CK_VFP_ID", kib.id);
        }
        datei.zeile("ckkurs", felder);
    }
    datei.fertig();
}

// The school into `datei`: built once per variant, then copied (adding rows one by one is slow).
inline void baueExportSchule(TestBlockDatei& datei, bool mitKursenInBloecken = true) {
    static TestBlockDatei mitKursen;
    static TestBlockDatei ohneKurse;
    TestBlockDatei& vorlage = mitKursenInBloecken ? mitKursen : ohneKurse;
    if (!std::filesystem::exists(vorlage.pfad())) {
        fuelleExportSchule(vorlage.pfad(), mitKursenInBloecken);
    }
    std::filesystem::copy_file(vorlage.pfad(), datei.pfad(), std::filesystem::copy_options::overwrite_existing);
}

// Records what the export shows; file error boxes answer with `antwort` (default: cancel).
class TestDialoge : public CTamrelDialoge {
public:
    void hinweis(std::string_view titel, std::string_view text) override {
        hinweise.push_back(std::string(titel) + ": " + std::string(text));
    }
    int dateiFehler(std::string_view text, bool) override {
        dateiFehlerTexte.emplace_back(text);
        return antwort ? antwort() : 2;
    }
    void statusZeile(std::string_view text) override { status.emplace_back(text); }

    std::function<int()> antwort;
    std::vector<std::string> hinweise;
    std::vector<std::string> dateiFehlerTexte;
    std::vector<std::string> status;
};

inline std::string dateiInhalt(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

inline void schreibeDatei(const std::filesystem::path& datei, const std::string& inhalt) {
    std::ofstream(datei, std::ios::binary) << inhalt;
}

// The expected export files of a case: erwartet/<case>/MERAT.* beside this header.
inline std::filesystem::path erwartetOrdner(const std::string& fall) {
    return std::filesystem::path(__FILE__).parent_path() / "erwartet" / fall;
}
