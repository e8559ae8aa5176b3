/*
 * Reads cohorts, students, subjects and enrolments for the enrolment window from the tables
 * kolleg, fachang, belegung and kurs, and writes the subject and kind changes. Each method opens
 * its own Datenbank on the stored path, so only the path and school year persist between calls. A
 * change loads the belegung row by BG_ID and checks every refusal before writing. It then edits
 * inside a Transaktion that discards the edit unless bestaetige ran. Afterwards the row is read
 * back as a BelegungsZeile with course names looked up in kurs. Ids are matched against rtrim'd
 * columns.
 */
#include "tamrel/belegung/belegungsdaten.h"

#include <optional>

#include "blockdb/datenbank.h"
#include "tamrel/belegung/jahresplatz.h"
#include "tamrel/glkub.h"
#include "tamrel/vorbesetzung/suchekurse.h"
#include "tools/utility.h"

using blockdb::Datenbank;
using blockdb::Datensatzgruppe;
using blockdb::Wert;
using Art = blockdb::Datensatzgruppe::Art;

namespace {

// Trims the parameter the same way as the rtrim(...) columns it is compared with in the queries.
std::string kennung(const std::string& text) { return ohneEndLeer(text); }

// Changes that either all reach the file or none.
class Transaktion {
public:
    explicit Transaktion(Datenbank& datenbank) : m_datenbank(datenbank) { m_datenbank.beginneTransaktion(); }
    ~Transaktion() {
        if (m_datenbank.inTransaktion()) {
            try {
                m_datenbank.verwerfeTransaktion();
            } catch (const blockdb::DbFehler&) {
                // Closing the database discards the changes anyway.
            }
        }
    }
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;
    void bestaetige() { m_datenbank.bestaetigeTransaktion(); }

private:
    Datenbank& m_datenbank;
};

// A blank id gives "". An id not found in kurs gives the trimmed id itself, e.g. an unknown "D1 "
// shows as "D1". Otherwise it gives the trimmed KS_BEZ of the first match by rowid.
std::string kursName(Datenbank& datenbank, const std::string& kursId) {
    const std::string id = kennung(kursId);
    if (ohneLeerzeichen(id).empty()) {
        return {};
    }
    Datensatzgruppe kurs(datenbank);
    kurs.oeffne(Art::Dynaset, "SELECT KS_BEZ FROM kurs WHERE rtrim(KS_VFP_ID) = ? ORDER BY rowid", {id});
    if (kurs.anzahl() == 0) {
        return id;
    }
    kurs.moveFirst();
    return ohneLeerzeichen(kurs.text("KS_BEZ"));
}

// Reads the current row of `belegung`; each slot costs one lookup in kurs.
BelegungsZeile alsZeile(Datenbank& datenbank, const Datensatzgruppe& belegung) {
    return {belegung.zahl("BG_ID"), belegung.text("BG_FA_ID"), belegung.text("BG_ART"),
            kursName(datenbank, belegung.text("BG_KS_ID_12")), kursName(datenbank, belegung.text("BG_KS_ID_13"))};
}

// The enrolment row `bgId`, current in `belegung`; "no current record" when it is gone.
void oeffneBelegung(Datensatzgruppe& belegung, std::int64_t bgId) {
    // A missing row is reported with the same error code as "no current record", so callers see
    // one kind of failure.
    belegung.oeffne(Art::Dynaset, "SELECT * FROM belegung WHERE BG_ID = ?", {bgId});
    if (belegung.anzahl() == 0) {
        throw blockdb::DbFehler(blockdb::kFehlerKeinAktuellerDatensatz, "Kein aktueller Datensatz.");
    }
    belegung.moveFirst();
}

// Whether the student has another enrolment in the subject.
bool fachAnderweitigBelegt(Datenbank& datenbank, const std::string& kollegiatId, const std::string& fachId,
                           std::int64_t bgId) {
    Datensatzgruppe andere(datenbank);
    // The row being changed is excluded, so keeping its own subject is never a conflict.
    andere.oeffne(Art::Dynaset,
                  "SELECT BG_ID FROM belegung WHERE rtrim(BG_KO_ID) = ? AND rtrim(BG_FA_ID) = ? AND BG_ID <> ?",
                  {kennung(kollegiatId), kennung(fachId), bgId});
    return andere.anzahl() > 0;
}

// `nimmt` filters on FA_BELEG; the entry keeps the untrimmed value.
std::vector<FachEintrag> faecherWo(Datenbank& datenbank, const std::string& kursphase,
                                   bool (*nimmt)(const std::string& beleg)) {
    Datensatzgruppe fach(datenbank);
    fach.oeffne(Art::Dynaset, "SELECT * FROM fachang WHERE FA_KURSPH = ? ORDER BY rowid", {kursphase});
    std::vector<FachEintrag> liste;
    if (fach.anzahl() > 0) {
        for (fach.moveFirst(); !fach.eof(); fach.moveNext()) {
            const std::string beleg = fach.text("FA_BELEG");
            if (nimmt(beleg)) {
                liste.push_back({fach.text("FA_VFP_ID"), fach.text("FA_BEZ"), beleg});
            }
        }
    }
    return liste;
}

bool lkFach(const std::string& beleg) { return beleg.starts_with('L'); }

// Together with lkFach, a pattern can land in both lists. "L" is only advanced, "LAB" is advanced
// and basic, and "AB" and a blank pattern behave as their own checks say.
bool gkFach(const std::string& beleg) {
    const std::string getrimmt = ohneLeerzeichen(beleg);
    return !getrimmt.empty() && getrimmt != "L";
}

// The refused result keeps a default row (bgId 0) and writes nothing.
BelegungsAenderung abgelehnt(std::string meldung) { return {false, std::move(meldung), {}}; }

}  // namespace

// The state's path and school year are copied; the state is not kept.
CBelegungsDaten::CBelegungsDaten(const CTamrelZustand& zustand)
    : m_blockDatenbank(zustand.datenPfad()), m_schuljahrText(zustand.schuljahrText), m_schuljahrId(zustand.schuljahrId) {}

// The start year is the leading number of the text's first four characters. For example, "2024/25"
// gives 2024 and probes cohorts "2024" and "2023". Each cohort is kept only if it has a student,
// and each probe opens the database again.
std::vector<std::string> CBelegungsDaten::kursphasen() const {
    const int startJahr = fuehrendeZahl(linkerTeil(m_schuljahrText, 4));
    std::vector<std::string> liste;
    for (const int jahr : {startJahr, startJahr - 1}) {
        if (!kollegiaten(std::to_string(jahr)).empty()) {
            liste.push_back(std::to_string(jahr));
        }
    }
    return liste;
}

// KO_KURSPH is matched exactly, without trimming.
std::vector<KollegiatEintrag> CBelegungsDaten::kollegiaten(const std::string& kursphase) const {
    Datenbank datenbank;
    datenbank.oeffne(m_blockDatenbank, false, true);
    Datensatzgruppe kolleg(datenbank);
    kolleg.oeffne(Art::Dynaset, "SELECT * FROM kolleg WHERE KO_KURSPH = ? ORDER BY KO_FAMNAME, KO_RUFNAME",
                  {kursphase});
    std::vector<KollegiatEintrag> liste;
    if (kolleg.anzahl() > 0) {
        for (kolleg.moveFirst(); !kolleg.eof(); kolleg.moveNext()) {
            liste.push_back({kolleg.text("KO_VFP_ID"), kolleg.text("KO_FAMNAME"), kolleg.text("KO_RUFNAME")});
        }
    }
    return liste;
}

std::vector<FachEintrag> CBelegungsDaten::lkFaecher(const std::string& kursphase) const {
    Datenbank datenbank;
    datenbank.oeffne(m_blockDatenbank, false, true);
    return faecherWo(datenbank, kursphase, lkFach);
}

std::vector<FachEintrag> CBelegungsDaten::gkFaecher(const std::string& kursphase) const {
    Datenbank datenbank;
    datenbank.oeffne(m_blockDatenbank, false, true);
    return faecherWo(datenbank, kursphase, gkFach);
}

// Only the blank ' ' is skipped; each other character becomes one entry. For example, "A B" gives
// {"A","B"}, and an empty pattern gives none.
std::vector<std::string> CBelegungsDaten::arten(const std::string& beleg) {
    std::vector<std::string> liste;
    for (const char zeichen : beleg) {
        if (zeichen != ' ') {
            liste.emplace_back(1, zeichen);
        }
    }
    return liste;
}

// Every row of kind "L" (compared untrimmed) is counted, but only the first two are listed. Three
// such rows list two and set zuVieleLkText; none sets keinLkText. Every other kind, including
// blank, goes to grundkurse.
KollegiatenBelegungen CBelegungsDaten::belegungen(const std::string& kollegiatId) const {
    Datenbank datenbank;
    datenbank.oeffne(m_blockDatenbank, false, true);
    Datensatzgruppe belegung(datenbank);
    belegung.oeffne(Art::Dynaset, "SELECT * FROM belegung WHERE rtrim(BG_KO_ID) = ? ORDER BY rowid",
                    {kennung(kollegiatId)});
    KollegiatenBelegungen ergebnis;
    int leistungskurse = 0;
    if (belegung.anzahl() > 0) {
        for (belegung.moveFirst(); !belegung.eof(); belegung.moveNext()) {
            if (belegung.text("BG_ART") != "L") {
                ergebnis.grundkurse.push_back(alsZeile(datenbank, belegung));
            } else if (++leistungskurse <= 2) {
                ergebnis.leistungskurse.push_back(alsZeile(datenbank, belegung));
            }
        }
    }
    if (leistungskurse == 0) {
        ergebnis.meldung = keinLkText();
    } else if (leistungskurse > 2) {
        ergebnis.meldung = zuVieleLkText();
    }
    return ergebnis;
}

namespace {

// Writes a new subject (and kind) into the current row of `belegung`, empties both slots and
// puts the first course the lookup finds into the slot of the cohort's current year.
BelegungsZeile schreibeFach(Datenbank& datenbank, Datensatzgruppe& belegung, const std::string& schuljahrText,
                            const std::string& schuljahrId, const std::string& kursphase,
                            const std::string& neuesFach, const std::string& art) {
    // Without a slot for this cohort and year, or when the kind takes no course then, no lookup
    // runs and both slots end up empty.
    const Jahresplatz* platz = JahresplatzVon(kursphase, schuljahrText);
    std::optional<std::string> kurs;
    if (platz != nullptr && platz->nimmtKurs(art)) {
        // Advanced enrolments search courses of kind "L", all others kind "K".
        const std::string kursArt = art == "L" ? "L" : "K";
        KursKandidaten kandidaten;
        // A second search with "50" runs only when the first finds nothing; the first id of the
        // successful search is used.
        if (SucheKurse(datenbank, schuljahrId, neuesFach, kursArt, platz->jahrgangsstufe, platz->jahr, kandidaten) ||
            SucheKurse(datenbank, schuljahrId, neuesFach, kursArt, "50", platz->jahrgangsstufe, kandidaten)) {
            kurs = kandidaten.ids.front();
        }
    }
    // The transaction covers only the edit; the course lookup before it writes nothing.
    Transaktion transaktion(datenbank);
    belegung.edit();
    belegung.setzeFeld("BG_FA_ID", neuesFach);
    belegung.setzeFeld("BG_ART", art);
    belegung.setzeFeld("BG_KS_ID_12", Wert());
    belegung.setzeFeld("BG_KS_ID_13", Wert());
    if (kurs) {
        // `platz` is non-null here, since `kurs` is only set inside the check above.
        belegung.setzeFeld(platz->feld, *kurs);
    }
    belegung.update();
    transaktion.bestaetige();
    // Read back after the commit, so the row shows the stored values with course names.
    return alsZeile(datenbank, belegung);
}

}  // namespace

BelegungsAenderung CBelegungsDaten::tauscheFach(const std::string& kursphase, std::int64_t bgId,
                                                const std::string& neuesFach, bool leistungskurs) const {
    // These two refusals come before the database is opened.
    if (bgId == 0) {
        return abgelehnt(erweiternText());
    }
    if (ohneLeerzeichen(neuesFach).empty()) {
        return abgelehnt(loeschenText());
    }
    Datenbank datenbank;
    datenbank.oeffne(m_blockDatenbank, false, false);
    Datensatzgruppe belegung(datenbank);
    oeffneBelegung(belegung, bgId);
    // The same subject (after trimming) succeeds without writing and returns the row as it is.
    // This check comes before the kind check, so it also covers a row of kind L in a basic-course
    // exchange.
    if (kennung(belegung.text("BG_FA_ID")) == kennung(neuesFach)) {
        return {true, {}, alsZeile(datenbank, belegung)};
    }
    if (fachAnderweitigBelegt(datenbank, belegung.text("BG_KO_ID"), neuesFach, bgId)) {
        return abgelehnt(fachBelegtText());
    }
    // The kind of a basic course is the student's choice of how he takes the subject: the
    // exchange keeps it.
    const std::string art = leistungskurs ? std::string("L") : belegung.text("BG_ART");
    if (!leistungskurs && art == "L") {
        return abgelehnt(artLText());
    }
    return {true, {}, schreibeFach(datenbank, belegung, m_schuljahrText, m_schuljahrId, kursphase, neuesFach, art)};
}

BelegungsAenderung CBelegungsDaten::aendereLkFach(const std::string& kursphase, std::int64_t bgId,
                                                  const std::string& neuesFach) const {
    return tauscheFach(kursphase, bgId, neuesFach, true);
}

BelegungsAenderung CBelegungsDaten::aendereGkFach(const std::string& kursphase, std::int64_t bgId,
                                                  const std::string& neuesFach) const {
    return tauscheFach(kursphase, bgId, neuesFach, false);
}

// L is refused before the database is opened. Kind B empties BG_KS_ID_12 and kind A empties
// BG_KS_ID_13; any other kind keeps both slots.
BelegungsAenderung CBelegungsDaten::aendereArt(std::int64_t bgId, const std::string& neueArt) const {
    if (neueArt == "L") {
        return abgelehnt(artLText());
    }
    Datenbank datenbank;
    datenbank.oeffne(m_blockDatenbank, false, false);
    Datensatzgruppe belegung(datenbank);
    oeffneBelegung(belegung, bgId);
    Transaktion transaktion(datenbank);
    belegung.edit();
    belegung.setzeFeld("BG_ART", neueArt);
    if (neueArt == "B") {
        belegung.setzeFeld("BG_KS_ID_12", Wert());
    } else if (neueArt == "A") {
        belegung.setzeFeld("BG_KS_ID_13", Wert());
    }
    belegung.update();
    transaktion.bestaetige();
    return {true, {}, alsZeile(datenbank, belegung)};
}

std::string CBelegungsDaten::keineKollegiatenText() { return "Zum ausgewählten Kursphase gibt es keinen Kollegiaten!"; }
std::string CBelegungsDaten::keinLkText() { return "Kollegiat hat keine Leistungskursbelegung!"; }
std::string CBelegungsDaten::zuVieleLkText() { return "Zu viele Leistungskurse!"; }
std::string CBelegungsDaten::erweiternText() { return "Erweitern der Belegung wird noch nicht unterstützt!"; }
std::string CBelegungsDaten::loeschenText() { return "Löschen der Belegung wird noch nicht unterstützt!"; }
std::string CBelegungsDaten::artLText() { return "Belegungsart L nicht erlaubt!"; }
std::string CBelegungsDaten::fachBelegtText() { return "Fach bereits belegt!"; }
