#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace blockdb {
class DbFehler;
}

// One block (rail) as the block data editor lists it.
struct BlockEintrag {
    std::int64_t blId = 0;  // BL_ID: the row, which identifies the block in the editor
    std::string bez;        // BL_BEZ
    std::string vfpId;      // BL_VFP_ID

    // The list entry: BL_BEZ, five blanks, BL_VFP_ID.
    std::string listenText() const;
};

// The fields the editor shows and edits, without trailing blanks. Empty texts stand for empty
// (Null) fields.
struct BlockFelder {
    std::string bez;      // BL_BEZ
    std::string name;     // BL_NAME
    std::string stunden;  // BL_STD as its digit

    bool operator==(const BlockFelder&) const = default;
};

// The data steps of the block data editor (BlDat) on the table block of one Block database:
// list, show, change, create and delete blocks. A block named by a placement (ckkurs) is used
// and can be neither changed nor deleted. Each call opens the database and closes it again;
// engine errors come as blockdb::DbFehler and leave the table as it was. Texts are
// Windows-1252.
class CBlockDaten {
public:
    static constexpr std::size_t kBezLaenge = 6;      // BL_BEZ Text(6)
    static constexpr std::size_t kNameLaenge = 30;    // BL_NAME Text(30)
    static constexpr std::size_t kStundenLaenge = 1;  // one digit, 0 to 6

    explicit CBlockDaten(std::string blockDatenbank);

    // The blocks of all school years, in table order.
    std::vector<BlockEintrag> bloecke() const;
    BlockFelder felder(std::int64_t blId) const;
    // Whether a placement names the block: a ckkurs row whose CK_BL_ID equals its BL_VFP_ID
    // (without trailing blanks). A block without identifier is named by none.
    bool istBenutzt(std::int64_t blId) const;

    // Writes title and hours of an existing block back, and only when they differ from the
    // file (trailing blanks aside), so that showing a block never changes it. Refused for a
    // used block (false).
    bool schreibe(std::int64_t blId, const BlockFelder& felder) const;

    // Why a new block cannot be stored ("" when it can): an empty name, or a name that another
    // block of the list already has (compared blank-padded to six characters, over all years).
    std::string pruefeNeu(const BlockFelder& felder) const;
    // Appends the block to the school year `schuljahrId`: the sort key is 1, or the last block's
    // BL_SORT plus 1 once the table holds two blocks; BL_VFP_ID is the new row's BL_ID
    // right-aligned in six characters; BL_FIX "0". Call pruefeNeu() first.
    BlockEintrag neu(const std::string& schuljahrId, const BlockFelder& felder) const;

    // Deletes an unused block; false (and nothing deleted) for a used one.
    bool loesche(std::int64_t blId) const;

    // Whether a block of `liste` other than `ausser` has the name.
    static bool nameVorhanden(const std::vector<BlockEintrag>& liste, std::string_view name,
                              std::int64_t ausser = 0);
    // The hours field takes the digits 0 to 6 only.
    static bool stundenZeichenErlaubt(char zeichen);

    // The editor's messages.
    static std::string benutztAendernText();  // "Block enthält bereits Kurse!" / "Änderungen ..."
    static std::string benutztLoeschenText();
    static std::string zuLangText();          // "String zu lang!"
    static std::string nurStundenText();      // "Nur Zahlen zwischen 0 und 6"
    static std::string nameVorhandenText();   // "Blockname bereits vorhanden!"
    static std::string leerText();            // "Datensatz leer!"
    // The editor's error routine: "Folgender Error trat auf:", an empty line, the description,
    // "Number: " and the number.
    static std::string fehlerText(const blockdb::DbFehler& fehler);

private:
    std::string m_blockDatenbank;
};
