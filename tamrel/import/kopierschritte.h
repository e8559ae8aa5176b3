#pragma once

#include <string>

namespace blockdb {
class VerwaltungsContainer;
}
struct ImportAuswahl;

// The copy steps of the import, in the order the import runs them. Each opens the new Block
// database at `blockDatenbank`, reads its administration table through the container in
// table order, appends one row per source row it takes, and closes the database again. A step
// is one transaction: when the engine refuses a row (blockdb::DbFehler, which the step passes
// on) the step leaves its table as it was. Each answers the number of rows it added.

int KopiereSchuldaten(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank);
int KopiereLehrdaten(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank);
int KopiereSchuljahr(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank,
                     const ImportAuswahl& auswahl);
// The courses that KursFilter() takes (none when the table kurs is empty).
int KopiereKurse(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank,
                 const ImportAuswahl& auswahl);
int KopiereBlock(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank,
                 const ImportAuswahl& auswahl);
int KopiereKollegiaten(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank,
                       const ImportAuswahl& auswahl);
int KopiereFachangebot(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank,
                       const ImportAuswahl& auswahl);
// Enrolments (beleg_gk) of the students already in the Block database.
int KopiereBelegungen(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank);
// Placements (ckkurs) of the courses already in the Block database.
int KopiereKursInSchienen(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank);

// Re-keying in the Block database alone: placements that name an imported block by its
// administration id name it by the block's row number right-aligned, and every block gets its
// row number right-aligned as BL_VFP_ID. Answers the number of placements re-keyed.
int BereinigeBlCk(const std::string& blockDatenbank);
