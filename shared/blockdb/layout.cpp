/*
 * Defines the fixed table layout of a block database and builds new database files from it.
 * baueLayout describes nine tables through small helpers, and blockLayout keeps that list for the
 * life of the program. tabelle looks a table up in the list. erzeugeBlockDatenbankDatei creates a
 * file and defines every table inside one transaction.
 */
#include "layout.h"

#include <filesystem>

#include "bezeichner.h"
#include "zeichensatz.h"

namespace blockdb {

namespace {

// The fourth FeldDef value is true only here; the other helpers set it false and take a size only
// for Text.
FeldDef nummer(const char* name) {
    return {name, FeldTyp::Long, 0, true};
}
FeldDef text(const char* name, int groesse) {
    return {name, FeldTyp::Text, groesse, false};
}
FeldDef integer(const char* name) {
    return {name, FeldTyp::Integer, 0, false};
}
FeldDef byte(const char* name) {
    return {name, FeldTyp::Byte, 0, false};
}

// Of the two IndexDef flags, primaer sets both, eindeutig only the second, and einfach neither.
IndexDef primaer(const char* name, std::vector<std::string> felder) {
    return {name, std::move(felder), true, true};
}
IndexDef eindeutig(const char* name, std::vector<std::string> felder) {
    return {name, std::move(felder), false, true};
}
IndexDef einfach(const char* name, std::vector<std::string> felder) {
    return {name, std::move(felder), false, false};
}

// Every table starts with its number field, and all tables but schule, which has no index, have a
// primary index on it. The Text sizes are the limits zumSpeichern checks, in bytes.
std::vector<TabellenDef> baueLayout() {
    return {
        {"belegung",
         {nummer("BG_ID"), text("BG_KO_ID", 6), text("BG_KS_ID_12", 6), text("BG_KS_ID_13", 6),
          text("BG_FA_ID", 6), text("BG_ART", 1), text("BG_VFP_ID", 6), text("BG_FIX", 1)},
         {primaer("BG_ID_I", {"BG_ID"}), eindeutig("BG_ART_VFP_I", {"BG_ART", "BG_VFP_ID"})}},
        {"block",
         {nummer("BL_ID"), text("BL_SCHJ", 6), text("BL_BEZ", 6), text("BL_NAME", 30),
          integer("BL_SORT"), byte("BL_STD"), text("BL_VFP_ID", 6), text("BL_FIX", 1)},
         {primaer("BL_ID_I", {"BL_ID"}), eindeutig("BL_SCHJ_BEZ_I", {"BL_SCHJ", "BL_BEZ"}),
          eindeutig("BL_VFP_ID_I", {"BL_VFP_ID"})}},
        {"ckkurs",
         {nummer("CK_ID"), text("CK_BL_ID", 6), text("CK_KS_ID", 6), text("CK_VFP_ID", 6),
          text("CK_FIX", 1)},
         {primaer("CK_ID_I", {"CK_ID"}), eindeutig("CK_BL_KS_I", {"CK_BL_ID", "CK_KS_ID"})}},
        {"fachang",
         {nummer("FA_ID"), text("FA_KURSPH", 4), text("FA_PSCHL", 4), text("FA_BEZ", 3),
          text("FA_BELEG", 8), text("FA_STDGK", 1), text("FA_GLEICH", 4), text("FA_VFP_ID", 6),
          text("FA_BEZLK", 3), text("FA_BEZGK", 3), text("FA_MERK1", 1)},
         {primaer("FA_ID_I", {"FA_ID"}), einfach("FA_PSCHL_I", {"FA_PSCHL"}),
          eindeutig("FA_VFP_ID_I", {"FA_VFP_ID"})}},
        {"kolleg",
         {nummer("KO_ID"), text("KO_KURSPH", 4), text("KO_FAMNAME", 30), text("KO_RUFNAME", 20),
          text("KO_PARLLKL", 2), text("KO_VFP_ID", 6)},
         {primaer("KO_ID_I", {"KO_ID"}),
          einfach("KO_KLANAM_I", {"KO_PARLLKL", "KO_FAMNAME", "KO_RUFNAME"}),
          einfach("KO_NAME_I", {"KO_FAMNAME", "KO_RUFNAME"}),
          eindeutig("KO_VFP_ID_I", {"KO_VFP_ID"})}},
        {"kurs",
         {nummer("KS_ID"), text("KS_SCHJ", 6), text("KS_BEZ", 6), integer("KS_SORT"),
          text("KS_LE_ID", 6), text("KS_FA_ID1", 6), text("KS_FA_ID2", 6), text("KS_FA_ID3", 6),
          text("KS_FA_ID4", 6), text("KS_JGST", 2), text("KS_LKGK", 1), text("KS_STD", 2),
          text("KS_STDVL", 2), text("KS_VFP_ID", 6), integer("KS_MIN"), integer("KS_MAX"),
          integer("KS_OPT")},
         {primaer("KS_ID_I", {"KS_ID"}), eindeutig("KS_VFP_I", {"KS_VFP_ID"})}},
        {"schjahr",
         {nummer("SJ_ID"), text("SJ_SCHJ", 9), text("SJ_AA_12", 1), text("SJ_AA_13", 1),
          text("SJ_VFP_ID", 6)},
         {primaer("SJ_ID_I", {"SJ_ID"})}},
        {"schule",
         {nummer("SH_ID"), text("SH_NUMMER", 4), text("SH_AMTLBEZ1", 80), text("SH_AMTLBEZ2", 80),
          text("SH_KURZBEZ", 30)},
         {}},
        {"lehrer",
         {nummer("LE_ID"), text("LE_KUERZ", 4), text("LE_BEZ", 30), text("LE_VFP_ID", 6)},
         {primaer("LE_ID_I", {"LE_ID"}), eindeutig("LE_KUERZ_I", {"LE_KUERZ"}),
          eindeutig("LE_VFP_ID_I", {"LE_VFP_ID"})}},
    };
}

}  // namespace

const std::vector<TabellenDef>& blockLayout() {
    // Built once, on the first call; the initialisation of a function-local static is thread-safe,
    // and the returned reference stays valid for the rest of the program.
    static const std::vector<TabellenDef> layout = baueLayout();
    return layout;
}

const TabellenDef& tabelle(const std::string& name) {
    // A linear search over the nine tables, comparing names through gleicherName; an unknown name
    // throws kFehlerTabelleFehlt.
    for (const TabellenDef& definition : blockLayout()) {
        if (gleicherName(definition.name, name)) {
            return definition;
        }
    }
    throw DbFehler(kFehlerTabelleFehlt, "Tabelle '" + name + "' nicht gefunden.");
}

// Converts the text path through zeichensatz::dateiPfad before the file is created.
void erzeugeBlockDatenbank(const std::string& pfad) { erzeugeBlockDatenbankDatei(zeichensatz::dateiPfad(pfad)); }

void erzeugeBlockDatenbankDatei(const std::filesystem::path& datei) {
    Datenbank datenbank;
    datenbank.erzeugeDatei(datei, kGebietsschema);
    try {
        // One transaction: a failure leaves no half-made file behind.
        datenbank.beginneTransaktion();
        for (const TabellenDef& definition : blockLayout()) {
            datenbank.definiereTabelle(definition);
        }
        datenbank.bestaetigeTransaktion();
        datenbank.schliesse();
    } catch (const DbFehler&) {
        // The database is closed before its file is removed, and then the DbFehler is rethrown;
        // other exception types pass through without this cleanup.
        datenbank.schliesse();
        std::error_code fehler;
        std::filesystem::remove(datei, fehler);
        throw;
    }
}

}  // namespace blockdb
