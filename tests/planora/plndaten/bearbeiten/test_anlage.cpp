/*
 * Tests the course creation (`CKursAnlage`), student creation (`CKollegiatAnlage`) and student
 * list (`CKollegiatenListe`) on a fresh `KleineSchule` in each test. The name dialog is passed in
 * as a callable. `Dialogfolge` plays back a scripted list of answers and records each title it was
 * shown, so a test can check the order of prompts and whether anything was created. Case tables
 * run through `TEST_P` with names from `FallName`.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "kleineschule.h"
#include "plndaten/bearbeiten/kollegiatanlage.h"
#include "plndaten/bearbeiten/kollegiatenliste.h"
#include "plndaten/bearbeiten/kursanlage.h"
#include "support/fallname.h"

namespace {

// The answers of the name dialog in order (none: cancelled); records the titles it was shown.
template <class Eingabe>
struct Dialogfolge {
    // `std::nullopt` means the dialog was cancelled at that step.
    std::vector<std::optional<Eingabe>> antworten;
    std::vector<std::string> titel;
    size_t naechste = 0;

    // Every call records its title, even after the script has run out. Past the end, each call
    // counts as a cancel. `naechste` moves on in both branches, so with the answers {"e1", "e4"}
    // the first call gets "e1" and the second gets "e4".
    bool operator()(const std::string& titelText, Eingabe& eingabe) {
        titel.push_back(titelText);
        if (naechste >= antworten.size() || !antworten[naechste]) {
            ++naechste;
            return false;
        }
        eingabe = *antworten[naechste++];
        return true;
    }
};

struct KursNamenFall {
    const char* name;
    std::vector<std::optional<std::string>> antworten;
    std::vector<std::string> titel;
    // Null when nothing is to be created; otherwise the expected course name.
    const char* angelegt;  // none: nothing created
};

class NeuerKurs : public ::testing::TestWithParam<KursNamenFall> {};

TEST_P(NeuerKurs, FragtBisNameFreiOderAbgebrochen) {
    KleineSchule schule;
    const int vorher = schule.plan.daten.kurse().anzahl();
    // `std::ref` makes `legeAn` use this object and not a copy, so the recorded titles can be read
    // afterwards.
    Dialogfolge<std::string> dialog{GetParam().antworten, {}, 0};
    CPLN_O_Kurs* kurs = CKursAnlage(schule.plan.daten).legeAn(&schule.englisch, '2', 'G', std::ref(dialog));
    EXPECT_EQ(dialog.titel, GetParam().titel);
    // When nothing is created, the number of courses must stay the same as well.
    if (GetParam().angelegt == nullptr) {
        EXPECT_EQ(kurs, nullptr);
        EXPECT_EQ(schule.plan.daten.kurse().anzahl(), vorher);
        return;
    }
    ASSERT_NE(kurs, nullptr);
    EXPECT_EQ(kurs->bez, GetParam().angelegt);
    EXPECT_EQ(schule.plan.daten.kurse().anzahl(), vorher + 1);
}

const std::string kNeu = "Neuen Kursnamen eingeben";
const std::string kVorhanden = "Kursname schon vorhanden!";

// Names are trimmed ("  e4  " becomes "e4") and cut to six characters ("englisch" becomes
// "englis"). A name that is taken or empty asks again with an error title. " e1 " is refused
// because it matches e1 only after trimming.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, NeuerKurs,
    ::testing::Values(KursNamenFall{"frei mit Leerzeichen", {"  e4  "}, {kNeu}, "e4"},
                      KursNamenFall{"zu lang wird gekuerzt", {"englisch"}, {kNeu}, "englis"},
                      KursNamenFall{"vorhanden dann frei", {"e1", "e4"}, {kNeu, kVorhanden}, "e4"},
                      KursNamenFall{"vorhanden nach Kuerzen", {" e1 ", std::nullopt}, {kNeu, kVorhanden}, nullptr},
                      KursNamenFall{"leer", {"   ", "e4"}, {kNeu, "Kursname leer!"}, "e4"},
                      KursNamenFall{"abgebrochen", {std::nullopt}, {kNeu}, nullptr}),
    FallName());

TEST(NeuerKurs, VorschlagUndDatenDesNeuenKurses) {
    KleineSchule schule;
    std::string vorschlag;
    // The dialog's proposed name is captured before it is overwritten with "e4".
    CPLN_O_Kurs* kurs = CKursAnlage(schule.plan.daten).legeAn(&schule.englisch, '2', 'G', [&](const std::string&, std::string& name) {
        vorschlag = name;
        name = "e4";
        return true;
    });
    ASSERT_NE(kurs, nullptr);
    // For a basic course the proposal is "GK", for an advanced course "LK".
    EXPECT_EQ(vorschlag, "GK");
    EXPECT_EQ(kurs->art, "G");
    // The year character '2' gives "12", and the new course has three hours.
    EXPECT_EQ(kurs->jgst, "12");
    EXPECT_EQ(kurs->fach[0], &schule.englisch);
    EXPECT_EQ(kurs->stunden(), 3);
    EXPECT_EQ(schule.englisch.kurs(Niveau::GK, 3), kurs);

    CPLN_O_Kurs* lk = CKursAnlage(schule.plan.daten).legeAn(&schule.mathe13, '3', 'L', [](const std::string&, std::string& name) {
        EXPECT_EQ(name, "LK");
        return true;
    });
    ASSERT_NE(lk, nullptr);
    EXPECT_EQ(lk->art, "L");
    EXPECT_EQ(lk->jgst, "13");
    // A year-13 advanced course stores its subject in `fach[2]`, not in `fach[0]`.
    EXPECT_EQ(lk->fach[2], &schule.mathe13);
}

struct VerweigerungsFall {
    const char* name;
    const char* muster;
    char art;
    const char* meldung;
};

class KursArtDesFachs : public ::testing::TestWithParam<VerweigerungsFall> {};

TEST_P(KursArtDesFachs, FachbelegungEntscheidet) {
    KleineSchule schule;
    schule.englisch.beleg = GetParam().muster;
    // The subject's `beleg` pattern alone decides whether this kind of course is allowed; an empty
    // message means it is.
    EXPECT_EQ(CKursAnlage::verweigerung(&schule.englisch, GetParam().art), GetParam().meldung);
    bool gefragt = false;
    CKursAnlage(schule.plan.daten).legeAn(&schule.englisch, '2', GetParam().art, [&](const std::string&, std::string&) {
        gefragt = true;
        return false;
    });
    // The name dialog is shown only when there is no refusal message.
    EXPECT_EQ(gefragt, std::string(GetParam().meldung).empty());
}

// A pattern starting with "L" allows an LK course. A pattern with no course kinds after its first
// character, even the one-character "L", refuses a basic course.
INSTANTIATE_TEST_SUITE_P(Tabelle, KursArtDesFachs,
                         ::testing::Values(VerweigerungsFall{"LK moeglich", "L ABCD  ", 'L', ""},
                                           VerweigerungsFall{"kein LK", "  ABCD  ", 'L', "Kein LK nach Fachbelegung möglich"},
                                           VerweigerungsFall{"GK moeglich", "  ABCD  ", 'G', ""},
                                           VerweigerungsFall{"nur LK", "L       ", 'G', "Kein Grundkurs nach Fachbelegung möglich"},
                                           VerweigerungsFall{"kurzes Muster", "L", 'G', "Kein Grundkurs nach Fachbelegung möglich"}),
                         FallName());

using Eingabe = CKollegiatAnlage::Eingabe;

struct KollegiatFall {
    const char* name;
    char jahrgang;
    std::vector<std::optional<Eingabe>> antworten;
    std::vector<std::string> titel;
    bool angelegt;
};

class NeuerKollegiat : public ::testing::TestWithParam<KollegiatFall> {};

TEST_P(NeuerKollegiat, FragtBisNameGueltigOderAbgebrochen) {
    KleineSchule schule;
    const int vorher = schule.plan.daten.anzahlKollegiaten();
    Dialogfolge<Eingabe> dialog{GetParam().antworten, {}, 0};
    CPLN_O_Kollegiat* kollegiat = CKollegiatAnlage(schule.plan.daten).legeAn(GetParam().jahrgang, std::ref(dialog));
    EXPECT_EQ(dialog.titel, GetParam().titel);
    EXPECT_EQ(kollegiat != nullptr, GetParam().angelegt);
    EXPECT_EQ(schule.plan.daten.anzahlKollegiaten(), vorher + (GetParam().angelegt ? 1 : 0));
}

const std::string kNeuerKollegiat = "Neuer Kollegiat";
const std::string kLeer = "Familienname leer!";
const std::string kSchonDa = "Kollegiat schon vorhanden!";

// A family name of spaces counts as empty. " Weber "/"Lea" matches Lea Weber in year 12 after
// trimming and is asked again. The same name in year 13 is accepted, so duplicates are checked
// only within a year.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, NeuerKollegiat,
    ::testing::Values(
        KollegiatFall{"neu", '2', {Eingabe{"Schmid", "Jonas", "b"}}, {kNeuerKollegiat}, true},
        KollegiatFall{"leerer Familienname", '2', {Eingabe{"  ", "Jonas", ""}, std::nullopt}, {kNeuerKollegiat, kLeer}, false},
        KollegiatFall{"doppelt im Jahrgang", '2', {Eingabe{" Weber ", "Lea", ""}, Eingabe{"Weber", "Lena", ""}},
                      {kNeuerKollegiat, kSchonDa}, true},
        KollegiatFall{"gleicher Name im anderen Jahrgang", '3', {Eingabe{"Weber", "Lea", ""}}, {kNeuerKollegiat}, true},
        KollegiatFall{"abgebrochen", '3', {std::nullopt}, {kNeuerKollegiat}, false}),
    FallName());

TEST(NeuerKollegiat, JahrgangUndNamenWieEingegeben) {
    KleineSchule schule;
    CPLN_O_Kollegiat* kollegiat = CKollegiatAnlage(schule.plan.daten).legeAn('3', [](const std::string&, Eingabe& eingabe) {
        eingabe = {"Özdemir", "Elif", "c"};
        return true;
    });
    ASSERT_NE(kollegiat, nullptr);
    // For year '3' the new student has `k12` false and the course phase "2023".
    EXPECT_FALSE(kollegiat->k12);
    EXPECT_EQ(kollegiat->kursphase, "2023");
    // Column 1 shows the class letter directly before the family name, then the first name.
    EXPECT_EQ(kollegiat->spaltenText(1), "cÖzdemir Elif");
    // The new student is placed at the end of year 13's list.
    EXPECT_EQ(CKollegiatenListe::desJahrgangs(schule.plan.daten, '3').back(), kollegiat);
}

TEST(KollegiatenListe, AnfangsJahrgangNachAnzeige) {
    KleineSchule schule;
    // Year 12 is shown first by default, year 13 when year 12 is hidden, and year 12 again when
    // year 13 is marked as absent.
    EXPECT_EQ(CKollegiatenListe::anfangsJahrgang(schule.plan.daten), '2');
    schule.plan.daten.anzeige.k12Zeigen = false;
    EXPECT_EQ(CKollegiatenListe::anfangsJahrgang(schule.plan.daten), '3');
    schule.plan.daten.anzeige.k13Da = false;
    EXPECT_EQ(CKollegiatenListe::anfangsJahrgang(schule.plan.daten), '2');
    // The year-12 list holds Lea and Max in creation order; Ida, in year 13, is not in it.
    EXPECT_EQ(CKollegiatenListe::desJahrgangs(schule.plan.daten, '2'),
              (std::vector<CPLN_O_Kollegiat*>{&schule.lea, &schule.max}));
}

}  // namespace
