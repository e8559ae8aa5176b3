/*
 * Builds a new plan from a folder holding a course-choice export. Kurse.txt, Schueler.txt and
 * Fachwahlen.txt are required; Blockplan.txt is optional. importiere checks the school year and
 * the folder, loads the files and finds their columns, throwing CCsvFehler when one is missing. It
 * reads and checks the course rows and settles every short form before it empties m_daten. Then,
 * through a CPLN_Aufbau, it creates the school, subjects, teachers, courses, rails, students and
 * enrolments in that order. Each step looks up the records made earlier through the maps
 * m_faecher, m_lehrer, m_kurse and m_kollegiaten. Choices without a named course are then
 * distributed student by student, and collisions and uncovered hours go into the returned Bericht.
 */
#include "csv_import.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "blockdb/zeichensatz.h"
#include "csv_fehler.h"
#include "csv_leser.h"
#include "kurznamen.h"
#include "plndaten/operationen/umverteilung.h"
#include "plndaten/pln_aufbau.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_schienenbelegung.h"
#include "tools/utility.h"

namespace fs = std::filesystem;

namespace {

// Field sizes of the Block database.
constexpr int kFachBez = 3;        // FA_BEZ
// Short forms of teachers are cut to this many characters.
constexpr int kLehrerKuerzel = 4;  // LE_KUERZ
// Teacher names longer than this are cut when the teacher is created.
constexpr int kLehrerName = 30;    // LE_BEZ
// Course names are shortened to this length by the course short-form generator.
constexpr int kKursBez = 6;        // KS_BEZ
// Longer family names are cut to this length, and the change is listed in gekuerzt.
constexpr int kFamName = 30;       // KO_FAMNAME
// Longer first names are cut to this length, and the change is listed in gekuerzt.
constexpr int kRufName = 20;       // KO_RUFNAME
// Class names are shortened to this many characters.
constexpr int kKlasse = 2;         // KO_PARLLKL
// The school name from the option, the export or the folder is cut to this length for the official
// name.
constexpr int kSchuleAmtl = 80;    // SH_AMTLBEZ1
// The same school name is cut to this length for the short name.
constexpr int kSchuleKurz = 30;    // SH_KURZBEZ
// The preparation program's board shows at most 101 rails; the export numbers them from 0.
constexpr int kHoechsteSchienenNummer = 100;
// A rail's hours above this count as 1 when read.
constexpr int kMaxSchienenStunden = 6;
// The weekly hours a subject gets when none of its basic courses has hours between 1 and 9.
constexpr const char* kGkStundenOhneKurs = "3";
constexpr int kMaxKursStunden = 99;  // KS_STD holds two digits
// The schools' mark for a teacher not yet named, for courses without one.
constexpr const char* kPlatzhalterKuerzel = "NN";
// Name of the placeholder teacher created with kPlatzhalterKuerzel.
constexpr const char* kPlatzhalterName = "N.N.";

// A column that the file does not have gives an empty text, so callers treat a missing optional
// column like an empty cell.
std::string wertIn(const CCsvLeser& datei, int zeile, std::optional<int> spalte) {
    return spalte ? ohneLeerzeichen(datei.wert(zeile, *spalte)) : std::string();
}

// Only the ASCII digits 0 to 9 count, and an empty text is false, so "-3", "3.5" and "" are all
// rejected.
bool nurZiffern(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "2024/2025": four digits, "/", the next year's four digits.
bool istSchuljahr(const std::string& text) {
    // For "2024/2025", 2025 equals 2024 + 1, so the text passes; "2024/2026" and "24/25" do not.
    return text.size() == 9 && text[4] == '/' && nurZiffern(text.substr(0, 4)) && nurZiffern(text.substr(5)) &&
           fuehrendeZahl(text.substr(5)) == fuehrendeZahl(text.substr(0, 4)) + 1;
}

// "LK", "LK1" and "LK12" count as advanced kinds; "LKX" does not.
bool istLkKursart(const std::string& art) {
    return art.starts_with("LK") && (art.size() == 2 || nurZiffern(art.substr(2)));
}

// Kinds of basic courses in Kurse.txt besides GK: project, deepening and additional courses.
bool istGkKursart(const std::string& art) { return art == "GK" || art == "PJK" || art == "VTF" || art == "ZK"; }

// The comparison ignores case, so "ja", "x" and "Wahr" mean fixed; an empty cell or any other
// value means not fixed.
bool istFixiertWert(const std::string& wert) {
    const std::string gross = inGrossbuchstaben(wert);
    return gross == "1" || gross == "F" || gross == "X" || gross == "J" || gross == "JA" || gross == "TRUE" ||
           gross == "WAHR";
}

// The unit separator 0x1F between the parts keeps "A B" + "C" apart from "A" + "B C", so two
// different students cannot share one key.
std::string schluessel(const std::string& name, const std::string& vorname, const std::string& gebDat) {
    return name + '\x1F' + vorname + '\x1F' + gebDat;
}

// Gives the name and first name, with the birth date in brackets only when one is given.
std::string personText(const std::string& name, const std::string& vorname, const std::string& gebDat) {
    return name + " " + vorname + (gebDat.empty() ? std::string() : " (" + gebDat + ")");
}

std::string niveauText(Niveau niveau) { return niveau == Niveau::LK ? "LK" : "GK"; }

// The first value of a column in any row.
std::string ersterWert(const CCsvLeser& datei, std::optional<int> spalte) {
    // The loop does not run at all when the column is missing, and in that case the result is
    // empty.
    for (int z = 0; spalte && z < datei.zeilen(); ++z) {
        std::string wert = ohneLeerzeichen(datei.wert(z, *spalte));
        if (!wert.empty()) {
            return wert;
        }
    }
    return {};
}

}  // namespace

// One usable row of Kurse.txt: the row number in the file, the trimmed cell values and whether the
// kind was LK.
struct CCsvImport::Kurszeile {
    int zeile = 0;
    std::string fach;
    std::string name;
    std::string lehrer;
    std::string stunden;
    bool lk = false;
};

// The short-form generators. Every name is reported to them first and the forms are assigned all
// at once, so a conflict is settled across the whole import.
struct CCsvImport::Formen {
    std::vector<std::string> faecher;  // subject names in the order they first appear
    CKurzNamen fach{kFachBez, CKurzNamen::Kuerzung::Anfang};
    // LE_KUERZ_I is unique without regard to case.
    CKurzNamen lehrer{kLehrerKuerzel, CKurzNamen::Kuerzung::Anfang, CKurzNamen::Vergleich::OhneGrossKlein};
    CKurzNamen kurs{kKursBez, CKurzNamen::Kuerzung::EndNummer};
    CKurzNamen klasse{kKlasse, CKurzNamen::Kuerzung::Anfang};
};

// Owns the four readers. A column number of -1 means that no column has been found yet.
struct CCsvImport::Tabellen {
    Tabellen(CCsvLeser kurseDatei, CCsvLeser schuelerDatei, CCsvLeser wahlenDatei,
             std::optional<CCsvLeser> blockplanDatei)
        : kurse(std::move(kurseDatei)),
          schueler(std::move(schuelerDatei)),
          wahlen(std::move(wahlenDatei)),
          blockplan(std::move(blockplanDatei)) {}

    CCsvLeser kurse;
    CCsvLeser schueler;
    CCsvLeser wahlen;
    std::optional<CCsvLeser> blockplan;

    // Column numbers; the optional ones may be missing from their file.
    struct {
        int fach = -1, name = -1, stunden = -1, art = -1;
        std::optional<int> lehrer;
    } k;
    struct {
        int name = -1, vorname = -1, gebDat = -1;
        std::optional<int> klasse;
    } s;
    struct {
        int name = -1, vorname = -1, gebDat = -1, fach = -1, art = -1;
        std::optional<int> kurs;
    } w;
    struct {
        int schiene = -1, kurs = -1;
        std::optional<int> fix;
    } b;
};

namespace {

// Throws an error naming the folder and the missing file, which stops the import before any data
// is changed.
CCsvLeser ladeDatei(const fs::path& ordner, std::string_view name) {
    std::optional<fs::path> pfad = CCsvLeser::findeDatei(ordner, name);
    if (!pfad) {
        throw CCsvFehler("Im Ordner " + zeichensatz::ausDateiPfad(ordner) + " fehlt die Datei " + std::string(name) +
                         ".");
    }
    return CCsvLeser::ausDatei(*pfad);
}

// Courses, students and choices the plan cannot do without.
void pruefeZeilen(const CCsvLeser& datei) {
    // The first of the reader's notes gives the reason why no row could be read.
    if (datei.zeilen() == 0) {
        throw CCsvFehler("In der Datei " + datei.dateiName() + " steht unter der Kopfzeile keine lesbare Zeile" +
                         (datei.hinweise().empty() ? std::string(".") : " (" + datei.hinweise().front() + ").") +
                         " Ohne sie gibt es nichts zu planen.");
    }
}

}  // namespace

CCsvImport::CCsvImport(CPLN_Daten& daten) : m_daten(daten) {}

// Puts the file's location of the row in front of the text, so each note can be traced back to its
// line.
void CCsvImport::hinweis(const CCsvLeser& datei, int zeile, const std::string& text) {
    m_bericht.hinweise.push_back(datei.ort(datei.zeilenNummer(zeile)) + text);
}

const CCsvImport::Bericht& CCsvImport::importiere(const fs::path& ordner, const std::string& schuljahr,
                                                  const std::string& schulname) {
    // The year is checked first, so a wrong year stops the import before any file is read.
    if (!istSchuljahr(schuljahr)) {
        throw CCsvFehler("Das Schuljahr \"" + schuljahr + "\" hat nicht die Form \"2024/2025\".");
    }
    std::error_code fehler;
    if (!fs::is_directory(ordner, fehler)) {
        throw CCsvFehler("Den Ordner " + zeichensatz::ausDateiPfad(ordner) + " gibt es nicht.");
    }
    // One after the other, so that the first missing file is the one named.
    CCsvLeser kurseDatei = ladeDatei(ordner, "Kurse.txt");
    CCsvLeser schuelerDatei = ladeDatei(ordner, "Schueler.txt");
    CCsvLeser wahlenDatei = ladeDatei(ordner, "Fachwahlen.txt");
    std::optional<CCsvLeser> blockplanDatei;
    // When Blockplan.txt is missing, importiere goes on; legeSchienenAn then creates no rails and
    // says so in the report.
    if (std::optional<fs::path> pfad = CCsvLeser::findeDatei(ordner, "Blockplan.txt")) {
        blockplanDatei = CCsvLeser::ausDatei(*pfad);
    }
    Tabellen t(std::move(kurseDatei), std::move(schuelerDatei), std::move(wahlenDatei), std::move(blockplanDatei));
    // spalte looks for required columns and spalteWennDa for optional ones. Where several names
    // are listed, any of them is accepted.
    t.k.fach = t.kurse.spalte({"Fach", "Fachkrz"});
    t.k.name = t.kurse.spalte({"Name"});
    t.k.stunden = t.kurse.spalte({"Std"});
    t.k.art = t.kurse.spalte({"Kursart"});
    t.k.lehrer = t.kurse.spalteWennDa({"Lehrer"});
    t.s.name = t.schueler.spalte({"Name"});
    t.s.vorname = t.schueler.spalte({"Vorname"});
    t.s.gebDat = t.schueler.spalte({"GebDat"});
    t.s.klasse = t.schueler.spalteWennDa({"Klasse"});
    t.w.name = t.wahlen.spalte({"Name"});
    t.w.vorname = t.wahlen.spalte({"Vorname"});
    t.w.gebDat = t.wahlen.spalte({"GebDat"});
    t.w.fach = t.wahlen.spalte({"Fachkrz", "Fach"});
    t.w.art = t.wahlen.spalte({"Kursart"});
    t.w.kurs = t.wahlen.spalteWennDa({"Kurs"});
    if (t.blockplan) {
        t.b.schiene = t.blockplan->spalte({"Schiene"});
        t.b.kurs = t.blockplan->spalte({"Kursbezeichnung"});
        t.b.fix = t.blockplan->spalteWennDa({"Fixiert"});
    }
    // The block plan is not checked here; legeSchienenAn handles an empty Blockplan.txt.
    for (const CCsvLeser* datei : {&t.kurse, &t.schueler, &t.wahlen}) {
        pruefeZeilen(*datei);
    }

    // The report is reset only after all fatal checks have passed, so a CCsvFehler leaves the
    // previous report untouched.
    m_bericht = Bericht{};
    sammleAusDenDateien(t);
    std::vector<Kurszeile> kurse = leseKurse(t);

    // Every short form is settled before the planning data is emptied: running out of forms
    // leaves the plan as it was.
    Formen formen;
    vergibKurzformen(kurse, t, formen);

    // The lookup maps hold pointers into the plan that is about to be emptied, so they are cleared
    // together with it.
    m_faecher.clear();
    m_lehrer.clear();
    m_kurse.clear();
    m_kollegiaten.clear();
    m_benannt.clear();
    m_offen.clear();

    m_daten.leeren();
    CPLN_Aufbau aufbau(m_daten, schuljahr);
    // m_aufbau points to the local builder. Vergessen sets it back to nullptr on every way out of
    // this method, including exceptions, so the pointer never outlives the builder.
    m_aufbau = &aufbau;
    struct Vergessen {
        CPLN_Aufbau*& aufbau;
        ~Vergessen() { aufbau = nullptr; }
    } vergessen{m_aufbau};
    // A school name given by the caller comes first; otherwise the name is taken from the export,
    // and legeSchuleAn falls back to the folder's name.
    legeSchuleAn(ordner, schulname.empty() ? schulnameAusDerAusgabe(t) : schulname);
    legeFaecherAn(kurse, formen);
    legeLehrerAn(kurse, formen);
    legeKurseAn(kurse, formen);
    legeSchienenAn(t);
    legeKollegiatenAn(t, formen);
    legeBelegungenAn(t);
    // Counting, linking and the size goals run only once all enrolments exist, and before the
    // distribution that uses the plan.
    m_daten.zaehleBelegungen();
    m_daten.verknuepfeBelegungen();
    m_daten.berechneGroessenZiele();
    verteileOffene();
    meldeKollisionen();
    meldeOffeneStunden();
    return m_bericht;
}

// What the files themselves report: rows left out, and values in other letters (each value
// once, where it first appears).
void CCsvImport::sammleAusDenDateien(const Tabellen& t) {
    // One set for all files, so a value rewritten in several files is listed only where it first
    // appears.
    std::set<std::string> gesehen;
    // A missing block plan becomes nullptr in the list and is skipped.
    for (const CCsvLeser* datei : {&t.kurse, &t.schueler, &t.wahlen, t.blockplan ? &*t.blockplan : nullptr}) {
        if (datei == nullptr) {
            continue;
        }
        m_bericht.hinweise.insert(m_bericht.hinweise.end(), datei->hinweise().begin(), datei->hinweise().end());
        for (const CCsvLeser::Umschrift& umschrift : datei->umschriften()) {
            if (gesehen.insert(umschrift.vorherUtf8).second) {
                m_bericht.umgeschrieben.push_back({datei->ort(umschrift.zeile), umschrift.vorherUtf8, umschrift.nachher});
            }
        }
    }
}

// Only the kind "LK" (in any case) makes an advanced course here; other kinds, including LK1,
// count as basic courses.
std::vector<CCsvImport::Kurszeile> CCsvImport::leseKurse(const Tabellen& t) {
    std::vector<Kurszeile> kurse;
    for (int z = 0; z < t.kurse.zeilen(); ++z) {
        const std::string art = inGrossbuchstaben(wertIn(t.kurse, z, t.k.art));
        Kurszeile kurs{z,
                       wertIn(t.kurse, z, t.k.fach),
                       wertIn(t.kurse, z, t.k.name),
                       wertIn(t.kurse, z, t.k.lehrer),
                       wertIn(t.kurse, z, t.k.stunden),
                       art == "LK"};
        if (kurs.name.empty() || kurs.fach.empty()) {
            hinweis(t.kurse, z, "Kurs ohne Name oder Fach übersprungen");
            continue;
        }
        // Course names must be unique exactly as written; a later row with the same name is
        // skipped and reported.
        if (std::any_of(kurse.begin(), kurse.end(), [&](const Kurszeile& k) { return k.name == kurs.name; })) {
            hinweis(t.kurse, z, "Kurs " + kurs.name + " gibt es schon; die Zeile ist übersprungen");
            continue;
        }
        if (art.empty()) {
            hinweis(t.kurse, z, "Kurs " + kurs.name + " hat keine Kursart; er gilt als Grundkurs");
        } else if (!kurs.lk && !istGkKursart(art)) {
            hinweis(t.kurse, z, "Kursart \"" + art + "\" bei Kurs " + kurs.name + " ist unbekannt; er gilt als Grundkurs");
        }
        // Checks the hours before the row is kept; bad hours are cleared, so the subject's hours
        // apply to that course.
        pruefeStunden(t.kurse, z, kurs);
        kurse.push_back(std::move(kurs));
    }
    return kurse;
}

// Hours that are no count of weekly hours give way to the subject's.
void CCsvImport::pruefeStunden(const CCsvLeser& datei, int zeile, Kurszeile& kurs) {
    // Examples: "-2" is negative, "3h" is no number, "0" is no weekly count, "120" is too large,
    // and "04" is kept as "4". An empty value is left as it is without a note.
    const std::string& stunden = kurs.stunden;
    if (stunden.empty()) {
        return;
    }
    const std::string am = "Stundenzahl \"" + stunden + "\" bei Kurs " + kurs.name;
    std::string grund;
    if (stunden.starts_with('-') && nurZiffern(stunden.substr(1))) {
        grund = " ist negativ";
    } else if (!nurZiffern(stunden)) {
        grund = " ist keine Zahl";
    } else if (fuehrendeZahl(stunden) == 0) {
        grund = " ist keine Wochenstundenzahl";
    } else if (fuehrendeZahl(stunden) > kMaxKursStunden) {
        grund = " ist zu groß (höchstens " + zahlText(kMaxKursStunden) + ")";
    } else {
        kurs.stunden = zahlText(fuehrendeZahl(stunden));
        return;
    }
    hinweis(datei, zeile, am + grund + "; es gilt die des Faches");
    kurs.stunden.clear();
}

// Subjects come first from the courses and then from the choices, so formen.faecher keeps the
// order of first appearance. This also covers subjects chosen but never offered as a course.
void CCsvImport::vergibKurzformen(const std::vector<Kurszeile>& kurse, const Tabellen& t, Formen& formen) {
    auto nimmFach = [&](const std::string& name) {
        if (!name.empty() && std::find(formen.faecher.begin(), formen.faecher.end(), name) == formen.faecher.end()) {
            formen.faecher.push_back(name);
            formen.fach.melde(name);
        }
    };
    for (const Kurszeile& kurs : kurse) {
        nimmFach(kurs.fach);
        formen.lehrer.melde(kurs.lehrer);
        formen.kurs.melde(kurs.name);
    }
    for (int z = 0; z < t.wahlen.zeilen(); ++z) {
        nimmFach(wertIn(t.wahlen, z, t.w.fach));
    }
    for (int z = 0; z < t.schueler.zeilen(); ++z) {
        formen.klasse.melde(wertIn(t.schueler, z, t.s.klasse));
    }
    formen.fach.vergib();
    formen.lehrer.vergib();
    formen.kurs.vergib();
    formen.klasse.vergib();
    // The report lists only the names whose short form differs from the name.
    m_bericht.faecher = formen.fach.geaendert();
    m_bericht.lehrer = formen.lehrer.geaendert();
    m_bericht.kurse = formen.kurs.geaendert();
    m_bericht.klassen = formen.klasse.geaendert();
}

// Schueler.txt is searched before Kurse.txt; the first non-empty value in a school-name column
// wins.
std::string CCsvImport::schulnameAusDerAusgabe(const Tabellen& t) const {
    for (const CCsvLeser* datei : {&t.schueler, &t.kurse}) {
        std::string name = ersterWert(*datei, datei->spalteWennDa({"Schulname", "Schulbezeichnung"}));
        if (!name.empty()) {
            return name;
        }
    }
    return {};
}

// When no name is given, the folder's own name is used. For example, "/daten/Schule/" gives
// "Schule". If the path cannot be resolved, the folder path is used as given.
void CCsvImport::legeSchuleAn(const fs::path& ordner, const std::string& schulname) {
    std::string name = ohneLeerzeichen(schulname);
    if (name.empty()) {
        // The folder's own name, also for "." or a path ending in a separator.
        std::error_code fehler;
        fs::path normal = fs::weakly_canonical(fs::absolute(ordner, fehler), fehler);
        if (fehler) {
            normal = ordner;
        }
        normal = normal.lexically_normal();
        if (!normal.has_filename()) {
            normal = normal.parent_path();
        }
        name = ohneLeerzeichen(zeichensatz::ausDateiPfad(normal.filename()));
    }
    // "Import" is used when no name can be found, or when the folder gives only "." or "..".
    if (name.empty() || name == "." || name == "..") {
        name = "Import";
    }
    // The name is cut to the lengths of the official and the short name fields; the other two
    // fields stay empty.
    m_aufbau->schule("", name.substr(0, kSchuleAmtl), "", name.substr(0, kSchuleKurz));
}

// A subject's hours are those that occur most often among its basic courses. For example, with
// courses of 3, 4, 4 and 3 hours, 4 reaches 2 first, and the later tie of 3 does not replace it.
// Advanced courses and hours outside 1 to 9 are not counted.
void CCsvImport::legeFaecherAn(const std::vector<Kurszeile>& kurse, const Formen& formen) {
    for (const std::string& name : formen.faecher) {
        bool hatLk = false;
        std::map<int, int> gkStunden;
        std::string haeufigste = kGkStundenOhneKurs;
        int haeufigkeit = 0;
        for (const Kurszeile& kurs : kurse) {
            if (kurs.fach != name) {
                continue;
            }
            hatLk = hatLk || kurs.lk;
            const int stunden = fuehrendeZahl(kurs.stunden);
            if (!kurs.lk && stunden >= 1 && stunden <= 9) {
                // The hours most of its GK courses have; on a tie those that got there first.
                const int anzahl = ++gkStunden[stunden];
                if (anzahl > haeufigkeit) {
                    haeufigkeit = anzahl;
                    haeufigste = zahlText(stunden);
                }
            }
        }
        // Each subject is created for year 12 under its short form; m_faecher keeps it under the
        // full export name for later lookups.
        CPLN_O_Fach& fach = m_aufbau->fach(formen.fach.form(name), 12, haeufigste);
        // A subject with at least one advanced course gets the belegung pattern that starts with
        // "L".
        fach.beleg = hatLk ? "L ABCD  " : "  ABCD  ";
        m_faecher[name] = &fach;
    }
}

// Early in the year the export names few teachers or none; the planning program needs at
// least one row in its teacher table, so courses without a teacher bring the placeholder.
void CCsvImport::legeLehrerAn(const std::vector<Kurszeile>& kurse, const Formen& formen) {
    // Teachers are keyed by the name as it appears in the export, so courses with the same name
    // share one record; each course without a teacher is counted.
    for (const Kurszeile& kurs : kurse) {
        if (kurs.lehrer.empty()) {
            ++m_bericht.kurseOhneLehrer;
        } else if (!m_lehrer.contains(kurs.lehrer)) {
            m_lehrer[kurs.lehrer] = &m_aufbau->lehrer(formen.lehrer.form(kurs.lehrer), kurs.lehrer.substr(0, kLehrerName));
        }
    }
    // The placeholder is added only when some course has no teacher and "NN" is not already the
    // short form of a teacher from the export.
    if (m_bericht.kurseOhneLehrer > 0 && !formen.lehrer.belegt(kPlatzhalterKuerzel)) {
        m_aufbau->lehrer(kPlatzhalterKuerzel, kPlatzhalterName);
        m_bericht.platzhalterLehrer = true;
    }
}

// A course is created even when its subject already has kMaxKursPlaetzeJeFach courses of its
// level; it is only reported, since the distribution will not choose it.
void CCsvImport::legeKurseAn(const std::vector<Kurszeile>& kurse, const Formen& formen) {
    for (const Kurszeile& zeile : kurse) {
        CPLN_O_Fach& fach = *m_faecher.at(zeile.fach);
        const Niveau niveau = zeile.lk ? Niveau::LK : Niveau::GK;
        if (fach.belegtePlaetze(niveau) >= kMaxKursPlaetzeJeFach) {
            m_bericht.hinweise.push_back("Kurs " + zeile.name + ": Fach " + fach.bez + " hat schon " +
                                         zahlText(kMaxKursPlaetzeJeFach) + " Kurse dieser Art; die Verteilung " +
                                         "wählt ihn nicht");
        }
        auto lehrer = m_lehrer.find(zeile.lehrer);
        // Courses with no teacher, or whose teacher was not found, are created without one.
        m_kurse[zeile.name] = &m_aufbau->kurs(formen.kurs.form(zeile.name), fach, zeile.lk ? "L" : "G", zeile.stunden,
                                              lehrer == m_lehrer.end() ? nullptr : lehrer->second);
    }
}

// When there is no block plan, or it has no rows, no rail is made and every course stays unplaced.
void CCsvImport::legeSchienenAn(const Tabellen& t) {
    if (!t.blockplan || t.blockplan->zeilen() == 0) {
        m_bericht.hinweise.push_back(std::string(t.blockplan ? "Blockplan.txt enthält keine Zeilen"
                                                             : "Im Ordner gibt es keine Blockplan.txt") +
                                     ": es gibt keine Schienen, alle Kurse bleiben ungesetzt");
        return;
    }
    const CCsvLeser& plan = *t.blockplan;
    struct Platz {
        int zeile;
        int nummer;
        CPLN_O_Kurs* kurs;
        bool fix;
    };
    std::vector<Platz> plaetze;
    // Keyed by rail number, so the rails can later be created in ascending order.
    std::map<int, int> ersteZeile;  // per rail number the row that names it first
    for (int z = 0; z < plan.zeilen(); ++z) {
        const std::string nummer = wertIn(plan, z, t.b.schiene);
        const std::string name = wertIn(plan, z, t.b.kurs);
        if (!nurZiffern(nummer)) {
            hinweis(plan, z, "Schiene \"" + nummer + "\" ist keine Schienennummer; die Zeile ist übersprungen");
            continue;
        }
        if (fuehrendeZahl(nummer) > kHoechsteSchienenNummer) {
            hinweis(plan, z, "Schiene " + nummer + " liegt über der höchsten Schienennummer " +
                                 zahlText(kHoechsteSchienenNummer) + " (höchstens " +
                                 zahlText(kHoechsteSchienenNummer + 1) + " Schienen); die Zeile ist übersprungen");
            continue;
        }
        // The rail is recorded before the course is looked up, so a row naming an unknown course
        // still creates its rail.
        ersteZeile.emplace(fuehrendeZahl(nummer), z);
        const auto kurs = m_kurse.find(name);
        if (kurs == m_kurse.end()) {
            hinweis(plan, z, "Kurs \"" + name + "\" steht nicht in Kurse.txt; die Zeile ist übersprungen");
            continue;
        }
        plaetze.push_back({z, fuehrendeZahl(nummer), kurs->second, istFixiertWert(wertIn(plan, z, t.b.fix))});
    }
    meldeLueckenDerSchienen(plan, ersteZeile);
    std::map<int, CPLN_O_Schiene*> schienen;
    // Number 0 in the export becomes "S1" / "Schiene 1". Each rail starts with 0 hours;
    // setzeSchienenStunden sets the hours afterwards.
    for (const auto& [nummer, zeile] : ersteZeile) {
        // Rails start at 0 in the export and at 1 on the board.
        const std::string text = zahlText(nummer + 1);
        schienen[nummer] = &m_aufbau->schiene("S" + text, 0, "Schiene " + text);
    }
    for (const Platz& platz : plaetze) {
        // A null result is reported as the course already being in this rail or already using
        // kMaxPlatzierungen rails; the row is then skipped.
        CPLN_O_KursInSchiene* kis = m_aufbau->platziere(*platz.kurs, *schienen.at(platz.nummer), platz.fix);
        if (kis == nullptr) {
            hinweis(plan, platz.zeile,
                    "Kurs " + platz.kurs->bez + " steht schon in dieser Schiene oder in " +
                        zahlText(kMaxPlatzierungen) + " Schienen; die Zeile ist übersprungen");
        }
    }
    // The hours are set only after every placement, because they depend on how many rails each
    // course uses.
    setzeSchienenStunden();
}

// Rails come from the numbers that occur; a number far behind the others (a typing error)
// would make a rail of its own, so a gap in the numbering is pointed out where it begins.
void CCsvImport::meldeLueckenDerSchienen(const CCsvLeser& plan, const std::map<int, int>& ersteZeile) {
    // Example: with rail numbers 0, 1, 2 and 5, the note is made at the row that first names 5,
    // and it says that 3 to 4 are missing and rail S6 is created.
    for (auto it = ersteZeile.begin(); it != ersteZeile.end(); ++it) {
        if (it == ersteZeile.begin() || std::prev(it)->first == it->first - 1) {
            continue;
        }
        const int vorige = std::prev(it)->first;
        hinweis(plan, it->second,
                "Schiene " + zahlText(it->first) + " folgt auf Schiene " + zahlText(vorige) + ": die Nummern " +
                    zahlText(vorige + 1) + (it->first - 1 > vorige + 1 ? " bis " + zahlText(it->first - 1) : "") +
                    " fehlen, es entsteht die Schiene S" + zahlText(it->first + 1));
    }
}

// A course of h hours placed in n rails needs h/n hours from each of them, rounded up: each rail
// gets the largest such share among its courses (at most 6). A course whose share exceeds 6 stays
// short of hours and is reported.
void CCsvImport::setzeSchienenStunden() {
    // Example: a 5-hour course placed in 2 rails gives (5 + 1) / 2 = 3, and a 4-hour course in one
    // rail gives 4, so a rail holding both gets 4 hours.
    for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
        int stunden = 0;
        for (const CPLN_O_KursInSchiene* kis : schiene->kursListe().saetze<CPLN_O_KursInSchiene>()) {
            const int rails = kis->kurs->anzahlPlatzierungen();
            stunden = std::max(stunden, (kis->kurs->stunden() + rails - 1) / rails);
        }
        schiene->setzeStunden(std::min(stunden, kMaxSchienenStunden));
    }
}

// Students are keyed by the full, uncut name, first name and birth date. A row needs at least a
// name or a first name; an exact repeat is skipped.
void CCsvImport::legeKollegiatenAn(const Tabellen& t, const Formen& formen) {
    for (int z = 0; z < t.schueler.zeilen(); ++z) {
        const std::string name = wertIn(t.schueler, z, t.s.name);
        const std::string vorname = wertIn(t.schueler, z, t.s.vorname);
        const std::string gebDat = wertIn(t.schueler, z, t.s.gebDat);
        if (name.empty() && vorname.empty()) {
            hinweis(t.schueler, z, "Kollegiat ohne Namen übersprungen");
            continue;
        }
        const std::string key = schluessel(name, vorname, gebDat);
        if (m_kollegiaten.contains(key)) {
            hinweis(t.schueler, z, personText(name, vorname, gebDat) +
                                         " steht schon in der Liste; die Zeile ist übersprungen");
            continue;
        }
        if (name.size() > static_cast<size_t>(kFamName) || vorname.size() > static_cast<size_t>(kRufName)) {
            m_bericht.gekuerzt.push_back(name + " " + vorname + " -> " + name.substr(0, kFamName) + " " +
                                         vorname.substr(0, kRufName));
        }
        // Each student is placed in year 12, with the class turned into its short form.
        m_kollegiaten[key] = &m_aufbau->kollegiat(name.substr(0, kFamName), vorname.substr(0, kRufName), 12,
                                                  formen.klasse.form(wertIn(t.schueler, z, t.s.klasse)));
    }
}

// The choices find their student by the same uncut key. Every non-empty subject here was collected
// in vergibKurzformen, so the lookup with at() finds it.
void CCsvImport::legeBelegungenAn(const Tabellen& t) {
    const CCsvLeser& wahlen = t.wahlen;
    for (int z = 0; z < wahlen.zeilen(); ++z) {
        const std::string name = wertIn(wahlen, z, t.w.name);
        const std::string vorname = wertIn(wahlen, z, t.w.vorname);
        const std::string gebDat = wertIn(wahlen, z, t.w.gebDat);
        const std::string fachName = wertIn(wahlen, z, t.w.fach);
        const auto kollegiat = m_kollegiaten.find(schluessel(name, vorname, gebDat));
        if (kollegiat == m_kollegiaten.end()) {
            m_bericht.unbekannteKollegiaten.push_back(wahlen.ort(wahlen.zeilenNummer(z)) + personText(name, vorname, gebDat) +
                                                      " (Fach " + fachName + ") steht nicht in Schueler.txt");
            continue;
        }
        if (fachName.empty()) {
            hinweis(wahlen, z, "Fachwahl ohne Fach übersprungen");
            continue;
        }
        CPLN_O_Fach& fach = *m_faecher.at(fachName);
        const std::string art = belegungsArt(wahlen, z, wertIn(wahlen, z, t.w.art));
        const Niveau niveau = niveauVonBelegungsArt(art);

        CPLN_O_Kurs* kurs = nullptr;
        const std::string kursName = wertIn(wahlen, z, t.w.kurs);
        // A named course is used only when it exists, teaches this subject and has the level of
        // the choice; otherwise the choice is distributed.
        if (!kursName.empty()) {
            const auto gefunden = m_kurse.find(kursName);
            if (gefunden == m_kurse.end()) {
                hinweis(wahlen, z, "Kurs \"" + kursName +
                                             "\" steht nicht in Kurse.txt; der Kurs wird verteilt");
            } else if (!gefunden->second->hatFach(&fach) || niveauVonKursArt(gefunden->second->art) != niveau) {
                hinweis(wahlen, z, "Kurs " + kursName + " ist kein " +
                                             niveauText(niveau) + "-Kurs im Fach " + fachName +
                                             "; der Kurs wird verteilt");
            } else {
                kurs = gefunden->second;
            }
        }
        const bool benannt = kurs != nullptr;
        if (!benannt) {
            // A choice without a usable course gets fach.kurs(niveau, 0) for now. If the subject
            // has no course of that level, the enrolment is created without a course and reported.
            kurs = fach.kurs(niveau, 0);
            if (kurs == nullptr) {
                m_bericht.ohneKursDerArt.push_back(wahlen.ort(wahlen.zeilenNummer(z)) + personText(name, vorname, gebDat) +
                                                   ": Fach " + fachName + " hat keinen " + niveauText(niveau) +
                                                   "-Kurs");
            }
        }
        CPLN_O_Belegung& belegung = m_aufbau->belegung(*kollegiat->second, fach, art, kurs);
        // Choices with a named course are remembered so the search keeps them; a student goes to
        // m_offen only when some choice received a course that is still to be distributed.
        if (benannt) {
            m_benannt.insert(&belegung);
        } else if (kurs != nullptr) {
            m_offen.insert(kollegiat->second);
        }
    }
}

// LK1, LK2 (and a plain LK): advanced; GKS and AB3 written, GKM and AB4 oral basic courses;
// additional, project and deepening courses "X". Any other kind counts as "X" and is reported.
std::string CCsvImport::belegungsArt(const CCsvLeser& datei, int zeile, const std::string& kursart) {
    // For example, "lk2" gives "L", "AB3" gives "S" and "gkm" gives "C". The kinds ZK, PJK and VTF
    // give "X" without a note.
    const std::string art = inGrossbuchstaben(kursart);
    if (istLkKursart(art)) {
        return "L";
    }
    if (art == "GKS" || art == "AB3") {
        return "S";
    }
    if (art == "GKM" || art == "AB4") {
        return "C";
    }
    if (art != "ZK" && art != "PJK" && art != "VTF") {
        hinweis(datei, zeile,
                (art.empty() ? std::string("Fachwahl ohne Kursart") : "Kursart \"" + kursart + "\" ist unbekannt") +
                    "; sie gilt als Grundkurs");
    }
    return "X";
}

// Before each student's search the courses the school named are held like fixed enrolments,
// so that the search chooses only around them.
void CCsvImport::verteileOffene() {
    // When no choice needs distributing, the plan stays exactly as it was imported.
    if (m_offen.empty()) {
        return;
    }
    // The counts are refreshed and no record is frozen before the distribution object is created.
    m_daten.setzeTauschModus(kTauschAlle);
    m_daten.abbruch = 0;
    m_daten.zaehleAlleTeilnehmer();
    m_daten.zaehlePlatzierungen();
    m_daten.setzeEingefroren(nullptr);
    CPLN_Umverteilung umverteilung(m_daten);
    // All students are made inactive, so during each search only the student being searched is
    // active.
    for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        kollegiat->aktiv = false;
    }
    for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        if (!m_offen.contains(kollegiat)) {
            continue;
        }
        // The current fix value of each named choice is kept, and restored after the search
        // whatever its result.
        std::vector<std::pair<CPLN_O_Belegung*, std::string>> gemerkt;
        for (CPLN_O_Belegung* belegung : kollegiat->belegungen()) {
            if (m_benannt.contains(belegung)) {
                gemerkt.emplace_back(belegung, belegung->fix);
                belegung->setzeFixiert(true);
            }
        }
        // The courses are saved before the search; a result of -1 puts them back and lists the
        // student as having no collision-free choice.
        kollegiat->sichereKurse();
        kollegiat->aktiv = true;
        const int wert = umverteilung.verteileKollegiat(*kollegiat);
        kollegiat->aktiv = false;
        if (wert == -1) {
            kollegiat->stelleKurseWiederHer();
            m_bericht.ohneKollisionsfreieWahl.push_back("Keine kollisionsfreie Wahl für " + kollegiat->name());
        } else {
            ++m_bericht.verteilt;
        }
        for (auto& [belegung, fix] : gemerkt) {
            belegung->fix = fix;
        }
    }
}

// For each student, every rail of every active enrolment's current course is added to a set. A
// rail that is already in the set means two of the student's courses share it, and the later
// course is reported.
void CCsvImport::meldeKollisionen() {
    for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        CPLN_SchienenBelegung menge;
        for (const CPLN_O_Belegung* belegung : kollegiat->belegungen()) {
            const CPLN_O_Kurs* kurs = belegung->aktiv ? belegung->aktuellerKurs() : nullptr;
            if (kurs == nullptr) {
                continue;
            }
            for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
                CPLN_O_Schiene* schiene = kurs->platzierungsSchiene(platz);
                if (schiene != nullptr && !menge.fuegeEindeutigHinzu(schiene)) {
                    m_bericht.kollisionen.push_back(kollegiat->name() + ": Kurs " + kurs->bez + " in Schiene " +
                                                    schiene->bez);
                }
            }
        }
    }
}

// Only placed courses from kurse() are checked; a course that has no rail is not listed here.
void CCsvImport::meldeOffeneStunden() {
    for (CPLN_O_Kurs* kurs : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (kurs->anzahlPlatzierungen() > 0 && kurs->restStunden() > 0) {
            m_bericht.hinweise.push_back("Kurs " + kurs->bez + ": " + zahlText(kurs->restStunden()) +
                                         " Wochenstunden sind in seinen Schienen nicht gedeckt");
        }
    }
}
