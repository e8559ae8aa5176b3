#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockdb/datenbank.h"
#include "support/blockdatei.h"
#include "support/fallname.h"
#include "tamrel/belegung/belegungsdaten.h"
#include "tamrel/glkub.h"
#include "../tamrel_testdialoge.h"

namespace {

std::string s(const char* text) { return text; }
blockdb::Wert w(const char* text) { return text[0] == '-' ? blockdb::Wert() : blockdb::Wert(std::string(text)); }

// School year 2024/2025 ("000024"). Cohort 2024 (first year): Müller (three advanced courses),
// Adam; cohort 2023 (second year): Özdemir. Subjects of 2024: D (L, S, C), M (L only),
// Ph (S, C), Ku (A, B, with a blank), G (S, B), Sp (no pattern); of 2023: D, Ph, E and F (no
// course).
class Belegungsschule : public ::testing::Test {
protected:
    void SetUp() override {
        m_datei.erzeuge();
        std::vector<std::pair<std::string, TestBlockDatei::Felder>> zeilen;
        zeilen.emplace_back("schjahr", TestBlockDatei::Felder {{"SJ_SCHJ", s("2024/2025")}, {"SJ_VFP_ID", s("000024")}});
        for (const auto& [id, phase, bez, beleg] :
             {std::tuple{"FA24D", "2024", "D", "LSC"}, {"FA24M", "2024", "M", "L"}, {"FA24P", "2024", "Ph", "SC"},
              {"FA24K", "2024", "Ku", "A B"}, {"FA24G", "2024", "G", "SB"}, {"FA24S", "2024", "Sp", " "},
              {"FA23D", "2023", "D", "LSC"}, {"FA23P", "2023", "Ph", "SC"}, {"FA23E", "2023", "E", "SC"},
              {"FA23F", "2023", "F", "SC"}}) {
            zeilen.emplace_back("fachang", TestBlockDatei::Felder{{"FA_VFP_ID", s(id)}, {"FA_KURSPH", s(phase)}, {"FA_BEZ", s(bez)},
                                      {"FA_BELEG", s(beleg)}});
        }
        for (const auto& [id, phase, fam, ruf] : {std::tuple{"KO0001", "2024", "Müller", "Ben"},
                                                   {"KO0002", "2024", "Adam", "Zoe"},
                                                   {"KO0003", "2023", "Özdemir", "Can"}}) {
            zeilen.emplace_back("kolleg", TestBlockDatei::Felder{{"KO_VFP_ID", s(id)}, {"KO_KURSPH", s(phase)}, {"KO_FAMNAME", s(fam)},
                                     {"KO_RUFNAME", s(ruf)}});
        }
        // Courses: year group 11 for the first year (subject in KS_FA_ID1), 12 for the second
        // (KS_FA_ID3), and an advanced course of last year.
        for (const auto& [id, bez, stufe, art, fach1, fach3] :
             {std::tuple{"KS001", "1D1", "11", "L", "FA24D", ""}, {"KS002", "1M1", "11", "L", "FA24M", ""},
              {"KS003", "2ph1", "11", "K", "FA24P", ""}, {"KS004", "2ph2", "11", "K", "FA24P", ""},
              {"KS005", "2d1", "11", "K", "FA24D", ""}, {"KS006", "3ph1", "12", "K", "", "FA23P"},
              {"KS007", "3D1", "12", "L", "", "FA23D"}, {"KS008", "2ku1", "11", "K", "FA24K", ""},
              {"KS009", "2g1", "11", "K", "FA24G", ""}, {"KS010", "3e1", "12", "K", "", "FA23E"}}) {
            zeilen.emplace_back("kurs", TestBlockDatei::Felder{{"KS_VFP_ID", s(id)}, {"KS_BEZ", s(bez)}, {"KS_SCHJ", s("000024")},
                                   {"KS_JGST", s(stufe)}, {"KS_LKGK", s(art)}, {"KS_FA_ID1", s(fach1)},
                                   {"KS_FA_ID2", s(fach1)}, {"KS_FA_ID3", s(fach3)}, {"KS_FA_ID4", s(fach3)}});
        }
        // Enrolments: BG_ID 1 to 8.
        for (const auto& [ko, fach, art, k12, k13] :
             {std::tuple{"KO0001", "FA24D", "L", "KS001", "-"}, {"KO0001", "FA24M", "L", "KS002", "-"},
              {"KO0001", "FA24P", "S", "KS003", "-"}, {"KO0001", "FA24K", "A", "KS008", "-"},
              {"KO0001", "FA24X", "L", "KS999", "-"}, {"KO0003", "FA23D", "C", "OLD01", "-"},
              {"KO0003", "FA23P", "S", "OLD02", "KS006"}, {"KO0002", "FA24P", "C", "-", "-"}}) {
            zeilen.emplace_back("belegung", TestBlockDatei::Felder{{"BG_KO_ID", s(ko)}, {"BG_FA_ID", s(fach)}, {"BG_ART", s(art)},
                                       {"BG_KS_ID_12", w(k12)}, {"BG_KS_ID_13", w(k13)}});
        }
        m_datei.zeilen(zeilen);
    }

    CTamrelZustand zustand() const { return tamreltest::zustandFuer(m_datei.pfad(), "2024/2025", "000024"); }

    // "FACH|ART|KURS12|KURS13" of enrolment `bgId` as the file holds it.
    std::string zeile(std::size_t bgId) const {
        const std::string inhalt = m_datei.inhalt("belegung").at(bgId - 1);
        auto feld = [&](const std::string& name) {
            const auto anfang = inhalt.find(name + "=") + name.size() + 1;
            return inhalt.substr(anfang, inhalt.find('|', anfang) - anfang);
        };
        return feld("BG_FA_ID") + "|" + feld("BG_ART") + "|" + feld("BG_KS_ID_12") + "|" + feld("BG_KS_ID_13");
    }

    TestBlockDatei m_datei;
};

std::vector<std::string> ids(const std::vector<FachEintrag>& faecher) {
    std::vector<std::string> liste;
    for (const FachEintrag& fach : faecher) {
        liste.push_back(fach.id);
    }
    return liste;
}

TEST_F(Belegungsschule, KursphasenKollegiatenUndFaecher) {
    const CBelegungsDaten daten(zustand());
    EXPECT_EQ(daten.kursphasen(), (std::vector<std::string>{"2024", "2023"}));
    const std::vector<KollegiatEintrag> kollegiaten = daten.kollegiaten("2024");
    ASSERT_EQ(kollegiaten.size(), 2U);
    EXPECT_EQ(kollegiaten[0].famName, "Adam");
    EXPECT_EQ(kollegiaten[1].id, "KO0001");
    EXPECT_EQ(ids(daten.lkFaecher("2024")), (std::vector<std::string>{"FA24D", "FA24M"}));
    EXPECT_EQ(ids(daten.gkFaecher("2024")), (std::vector<std::string>{"FA24D", "FA24P", "FA24K", "FA24G"}));
    EXPECT_EQ(CBelegungsDaten::arten("A B"), (std::vector<std::string>{"A", "B"}));

    CTamrelZustand spaeter = zustand();
    spaeter.schuljahrText = "2025/2026";
    EXPECT_EQ(CBelegungsDaten(spaeter).kursphasen(), (std::vector<std::string>{"2024"}));
}

TEST_F(Belegungsschule, BelegungenEinesKollegiaten) {
    const CBelegungsDaten daten(zustand());
    const KollegiatenBelegungen mueller = daten.belegungen("KO0001");
    EXPECT_EQ(mueller.meldung, "Zu viele Leistungskurse!");
    ASSERT_EQ(mueller.leistungskurse.size(), 2U);
    EXPECT_EQ(mueller.leistungskurse[1], (BelegungsZeile{2, "FA24M", "L", "1M1", ""}));
    ASSERT_EQ(mueller.grundkurse.size(), 2U);
    EXPECT_EQ(mueller.grundkurse[0], (BelegungsZeile{3, "FA24P", "S", "2ph1", ""}));

    const KollegiatenBelegungen oezdemir = daten.belegungen("KO0003");
    EXPECT_EQ(oezdemir.meldung, "Kollegiat hat keine Leistungskursbelegung!");
    // A slot naming no course shows the id itself.
    EXPECT_EQ(oezdemir.grundkurse.at(1), (BelegungsZeile{7, "FA23P", "S", "OLD02", "3ph1"}));
}

TEST_F(Belegungsschule, LeistungskursfachTauschen) {
    const CBelegungsDaten daten(zustand());
    // First year: the new subject's first advanced course into BG_KS_ID_12.
    const BelegungsAenderung aenderung = daten.aendereLkFach("2024", 1, "FA24S");
    EXPECT_TRUE(aenderung.erfolgt);
    EXPECT_EQ(zeile(1), "FA24S|L||");  // Sp has no advanced course: both slots empty
    const BelegungsAenderung zurueck = daten.aendereLkFach("2024", 1, "FA24D");
    EXPECT_EQ(zurueck.zeile, (BelegungsZeile{1, "FA24D", "L", "1D1", ""}));
    EXPECT_EQ(zeile(1), "FA24D|L|KS001|");
    // A subject the student has already: refused, nothing written.
    const BelegungsAenderung doppelt = daten.aendereLkFach("2024", 1, "FA24M");
    EXPECT_FALSE(doppelt.erfolgt);
    EXPECT_EQ(doppelt.meldung, "Fach bereits belegt!");
    EXPECT_EQ(zeile(1), "FA24D|L|KS001|");
}

struct GkFall {
    std::string name;
    std::string kursphase;
    std::int64_t bgId;
    std::string neuesFach;
    std::string meldung;  // refusal, "" when done
    std::string danach;   // the row afterwards (unchanged when refused)
};

class GrundkursfachTauschen : public Belegungsschule, public ::testing::WithParamInterface<GkFall> {};

TEST_P(GrundkursfachTauschen, SchreibtOderLehntAb) {
    const GkFall& fall = GetParam();
    const BelegungsAenderung aenderung = CBelegungsDaten(zustand()).aendereGkFach(fall.kursphase, fall.bgId, fall.neuesFach);
    EXPECT_EQ(aenderung.erfolgt, fall.meldung.empty());
    EXPECT_EQ(aenderung.meldung, fall.meldung);
    if (fall.bgId > 0) {
        EXPECT_EQ(zeile(static_cast<std::size_t>(fall.bgId)), fall.danach);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GrundkursfachTauschen,
    ::testing::Values(
        // Ph (S) to G: the kind stays; the first basic course of G.
        GkFall{"Art bleibt", "2024", 3, "FA24G", "", "FA24G|S|KS009|"},
        // Adam's Ph (C) to D, and to G, which does not offer C: the kind stays all the same.
        GkFall{"Art bleibt neben L", "2024", 8, "FA24D", "", "FA24D|C|KS005|"},
        GkFall{"Art bleibt ohne Angebot", "2024", 8, "FA24G", "", "FA24G|C|KS009|"},
        // M has an advanced course only.
        GkFall{"Ohne Grundkurs", "2024", 8, "FA24M", "", "FA24M|C||"},
        GkFall{"Belegung der Art L", "2024", 1, "FA24G", "Belegungsart L nicht erlaubt!", "FA24D|L|KS001|"},
        GkFall{"Fach als Leistungskurs belegt", "2024", 3, "FA24D", "Fach bereits belegt!", "FA24P|S|KS003|"},
        // Second year: the first-year slot is emptied, a course of year group 12 fills BG_KS_ID_13.
        GkFall{"Zweites Jahr", "2023", 6, "FA23E", "", "FA23E|C||KS010"},
        GkFall{"Ohne Kurs bleiben beide Plaetze leer", "2023", 7, "FA23F", "", "FA23F|S||"},
        GkFall{"Fach schon belegt", "2023", 6, "FA23P", "Fach bereits belegt!", "FA23D|C|OLD01|"},
        GkFall{"Leere Zeile", "2024", 0, "FA24D", "Erweitern der Belegung wird noch nicht unterstützt!", ""},
        GkFall{"Zeile leeren", "2024", 3, "", "Löschen der Belegung wird noch nicht unterstützt!", "FA24P|S|KS003|"}),
    FallName());

TEST_F(Belegungsschule, ArtAendern) {
    const CBelegungsDaten daten(zustand());
    EXPECT_EQ(daten.aendereArt(7, "L").meldung, "Belegungsart L nicht erlaubt!");
    EXPECT_EQ(zeile(7), "FA23P|S|OLD02|KS006");
    EXPECT_EQ(daten.aendereArt(7, "A").zeile, (BelegungsZeile{7, "FA23P", "A", "OLD02", ""}));
    EXPECT_EQ(zeile(7), "FA23P|A|OLD02|");
    ASSERT_TRUE(daten.aendereArt(4, "B").erfolgt);
    EXPECT_EQ(zeile(4), "FA24K|B||");
    ASSERT_TRUE(daten.aendereArt(3, "C").erfolgt);
    EXPECT_EQ(zeile(3), "FA24P|C|KS003|");
}

TEST_F(Belegungsschule, ArtOhneKursImJahrBekommtKeinen) {
    const CBelegungsDaten daten(zustand());
    ASSERT_TRUE(daten.aendereArt(4, "B").erfolgt);
    // B takes a course only in the second year, so the first-year cohort's slot stays empty
    // although G has a course.
    ASSERT_TRUE(daten.aendereGkFach("2024", 4, "FA24G").erfolgt);
    EXPECT_EQ(zeile(4), "FA24G|B||");
}

TEST_F(Belegungsschule, VerschwundeneBelegung) {
    EXPECT_THROW(CBelegungsDaten(zustand()).aendereArt(99, "S"), blockdb::DbFehler);
}

}  // namespace
