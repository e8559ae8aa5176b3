/*
 * Carries out the block editor's data steps on the table block, with every data step opening its
 * own Datenbank. Steps that address one block go through OffenerBlock, which positions on that row
 * or throws the engine's "no current record" error. benutzt decides whether a block is used by
 * looking for ckkurs rows that name its BL_VFP_ID, and schreibe and loesche refuse used blocks.
 * neu adds a row and then writes the row's own BL_ID back as its BL_VFP_ID, both inside one
 * transaction. Validation and the message texts are static helpers the editor calls around these
 * steps.
 */
#include "tamrel/blockdaten/blockdaten.h"

#include <utility>

#include "blockdb/datenbank.h"
#include "tamrel/glkub.h"
#include "tools/utility.h"

using blockdb::Datenbank;
using blockdb::Datensatzgruppe;
using blockdb::Wert;
using Art = blockdb::Datensatzgruppe::Art;

namespace {

constexpr const char* kBlockZeile = "SELECT * FROM block WHERE BL_ID = ?";

// An empty text is stored as an empty (Null) field.
Wert textOderNull(const std::string& text) {
    return text.empty() ? Wert() : Wert(text);
}

// Stores the hours as an integer taken from the text's leading number, so "4" becomes 4; an empty
// text becomes Null.
Wert stundenOderNull(const std::string& stunden) {
    return stunden.empty() ? Wert() : Wert(static_cast<std::int64_t>(fuehrendeZahl(stunden)));
}

// The inverse of stundenOderNull: a Null field gives an empty text and a number its decimal
// digits, so a stored 4 reads back as "4" and compares equal in schreibe.
std::string stundenText(const Wert& wert) {
    return std::holds_alternative<std::monostate>(wert) ? std::string() : std::to_string(blockdb::alsZahl(wert));
}

// The fields of the current row as the editor shows them: texts without the blanks that fixed
// width administration fields pad them with.
BlockFelder gezeigt(const Datensatzgruppe& block) {
    return {ohneEndLeer(block.text("BL_BEZ")), ohneEndLeer(block.text("BL_NAME")), stundenText(block.feld("BL_STD"))};
}

// The database opened on the block row `blId`, which is current; "no current record" when the
// row is gone.
struct OffenerBlock {
    // The block set is bound to datenbank in the initialiser list before the database is opened;
    // the row is looked up by BL_ID as a query parameter.
    OffenerBlock(const std::string& pfad, std::int64_t blId, bool nurLesen) : block(datenbank) {
        datenbank.oeffne(pfad, false, nurLesen);
        block.oeffne(Art::Dynaset, kBlockZeile, {blId});
        // moveFirst needs a row, so an id that matches nothing is reported as the engine's own
        // error rather than left unpositioned.
        if (block.anzahl() == 0) {
            throw blockdb::DbFehler(blockdb::kFehlerKeinAktuellerDatensatz, "Kein aktueller Datensatz.");
        }
        block.moveFirst();
    }
    // Must stay declared before block: members are built in declaration order, and block is
    // constructed from this database.
    Datenbank datenbank;
    Datensatzgruppe block;
};

// A block without an identifier after trimming is never used, and no query is run; otherwise both
// sides lose trailing blanks only, so leading padding must match.
bool benutzt(Datenbank& datenbank, const std::string& vfpId) {
    const std::string kennung = ohneEndLeer(vfpId);
    if (kennung.empty()) {
        return false;
    }
    Datensatzgruppe ckkurs(datenbank);
    ckkurs.oeffne(Art::Dynaset, "SELECT CK_ID FROM ckkurs WHERE rtrim(CK_BL_ID) = ?", {kennung});
    return ckkurs.anzahl() > 0;
}

}  // namespace

std::string BlockEintrag::listenText() const { return bez + "     " + vfpId; }

CBlockDaten::CBlockDaten(std::string blockDatenbank) : m_blockDatenbank(std::move(blockDatenbank)) {}

std::vector<BlockEintrag> CBlockDaten::bloecke() const {
    Datenbank datenbank;
    // Opened read-only, like the lookups through OffenerBlock with nurLesen true.
    datenbank.oeffne(m_blockDatenbank, false, true);
    Datensatzgruppe block(datenbank);
    block.oeffne(Art::Tabelle, "block");
    std::vector<BlockEintrag> liste;
    // An empty table returns an empty list without moving to a first row.
    if (block.anzahl() > 0) {
        for (block.moveFirst(); !block.eof(); block.moveNext()) {
            // Texts are kept as stored, padding included; nameVorhanden pads both sides anyway.
            liste.push_back({block.zahl("BL_ID"), block.text("BL_BEZ"), block.text("BL_VFP_ID")});
        }
    }
    return liste;
}

BlockFelder CBlockDaten::felder(std::int64_t blId) const {
    // The temporary OffenerBlock lives until the end of the full expression, so its record set is
    // still open while gezeigt reads it.
    return gezeigt(OffenerBlock(m_blockDatenbank, blId, true).block);
}

bool CBlockDaten::istBenutzt(std::int64_t blId) const {
    OffenerBlock offen(m_blockDatenbank, blId, true);
    return benutzt(offen.datenbank, offen.block.text("BL_VFP_ID"));
}

bool CBlockDaten::schreibe(std::int64_t blId, const BlockFelder& felder) const {
    OffenerBlock offen(m_blockDatenbank, blId, false);
    Datensatzgruppe& block = offen.block;
    // Only title and hours are compared and written; BL_BEZ is never changed here. Hours are
    // compared as text, so a stored 4 and an entered "4" count as unchanged.
    const BlockFelder gespeichert = gezeigt(block);
    if (gespeichert.name == ohneEndLeer(felder.name) && gespeichert.stunden == felder.stunden) {
        // Returning before the use check lets an unchanged used block be confirmed without the
        // refusal message.
        return true;
    }
    if (benutzt(offen.datenbank, block.text("BL_VFP_ID"))) {
        return false;
    }
    block.edit();
    // The title is trimmed before storing; a title that is empty after trimming becomes Null.
    block.setzeFeld("BL_NAME", textOderNull(ohneEndLeer(felder.name)));
    block.setzeFeld("BL_STD", stundenOderNull(felder.stunden));
    block.update();
    return true;
}

std::string CBlockDaten::pruefeNeu(const BlockFelder& felder) const {
    if (ohneLeerzeichen(felder.bez).empty()) {
        // A name of blanks only counts as empty, since all blanks are removed before the test.
        return leerText();
    }
    // Reads the whole table again through bloecke(), so the check covers every school year; ausser
    // stays 0.
    return nameVorhanden(bloecke(), felder.bez) ? nameVorhandenText() : std::string();
}

BlockEintrag CBlockDaten::neu(const std::string& schuljahrId, const BlockFelder& felder) const {
    Datenbank datenbank;
    datenbank.oeffne(m_blockDatenbank, false, false);
    Datensatzgruppe block(datenbank);
    block.oeffne(Art::Tabelle, "block");
    // With an empty table or a single row the key stays 1; otherwise the last row in table order
    // gives it, e.g. BL_SORT 7 gives 8.
    std::int64_t sortierung = 1;
    if (block.anzahl() >= 2) {
        block.moveLast();
        sortierung = block.zahl("BL_SORT") + 1;
    }
    BlockEintrag eintrag;
    // The name is stored with all blanks removed, the same form pruefeNeu tested.
    eintrag.bez = ohneLeerzeichen(felder.bez);
    // Both steps or neither: a row without its identifier must not stay behind.
    datenbank.beginneTransaktion();
    try {
        block.addNew();
        block.setzeFeld("BL_SCHJ", textOderNull(schuljahrId));
        block.setzeFeld("BL_BEZ", eintrag.bez);
        block.setzeFeld("BL_NAME", textOderNull(felder.name));
        block.setzeFeld("BL_SORT", sortierung);
        block.setzeFeld("BL_STD", stundenOderNull(felder.stunden));
        block.setzeFeld("BL_FIX", std::string("0"));
        block.update();
        // BL_ID is assigned by the engine on update, so the new row is found again through the
        // last modified record before its id can be read.
        block.moveLastModified();
        eintrag.blId = block.zahl("BL_ID");
        eintrag.vfpId = rechtsbuendig(eintrag.blId);
        block.edit();
        block.setzeFeld("BL_VFP_ID", eintrag.vfpId);
        block.update();
        datenbank.bestaetigeTransaktion();
    } catch (const blockdb::DbFehler&) {
        // Rolls back both the insert and the identifier write before passing the engine error on.
        datenbank.verwerfeTransaktion();
        throw;
    }
    return eintrag;
}

bool CBlockDaten::loesche(std::int64_t blId) const {
    OffenerBlock offen(m_blockDatenbank, blId, false);
    if (benutzt(offen.datenbank, offen.block.text("BL_VFP_ID"))) {
        return false;
    }
    offen.block.loesche();
    return true;
}

bool CBlockDaten::nameVorhanden(const std::vector<BlockEintrag>& liste, std::string_view name, std::int64_t ausser) {
    // Padding to six characters makes a stored "AB    " and an entered "AB" compare equal.
    const std::string gesucht = aufBreite(ohneLeerzeichen(name), kBezLaenge);
    for (const BlockEintrag& eintrag : liste) {
        // ausser excludes the block being edited; with the default 0 every listed block is
        // compared.
        if (eintrag.blId != ausser && aufBreite(eintrag.bez, kBezLaenge) == gesucht) {
            return true;
        }
    }
    return false;
}

// Checked per typed character, so the one-character hours field can only hold 0 to 6.
bool CBlockDaten::stundenZeichenErlaubt(char zeichen) { return zeichen >= '0' && zeichen <= '6'; }

std::string CBlockDaten::benutztAendernText() {
    return "Block enthält bereits Kurse!\nÄnderungen nicht mehr möglich!";
}

std::string CBlockDaten::benutztLoeschenText() { return "Block enthält bereits Kurse!\nLöschen nicht mehr möglich!"; }

std::string CBlockDaten::zuLangText() { return "String zu lang!"; }

std::string CBlockDaten::nurStundenText() { return "Nur Zahlen zwischen 0 und 6"; }

std::string CBlockDaten::nameVorhandenText() { return "Blockname bereits vorhanden!"; }

std::string CBlockDaten::leerText() { return "Datensatz leer!"; }

std::string CBlockDaten::fehlerText(const blockdb::DbFehler& fehler) {
    // A description "X" with number 3022 gives "Folgender Error trat auf:", an empty line, "X",
    // then "Number: 3022".
    return "Folgender Error trat auf:\n\n" + fehler.beschreibung() + "\nNumber: " + std::to_string(fehler.nummer());
}
