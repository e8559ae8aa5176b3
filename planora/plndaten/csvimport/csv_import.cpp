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
constexpr int kLehrerKuerzel = 4;  // LE_KUERZ
constexpr int kLehrerName = 30;    // LE_BEZ
constexpr int kKursBez = 6;        // KS_BEZ
constexpr int kFamName = 30;       // KO_FAMNAME
constexpr int kRufName = 20;       // KO_RUFNAME
constexpr int kKlasse = 2;         // KO_PARLLKL
constexpr int kSchuleAmtl = 80;    // SH_AMTLBEZ1
constexpr int kSchuleKurz = 30;    // SH_KURZBEZ
constexpr int kSchienenBez = 6;    // BL_BEZ
constexpr int kGroessteSchienenNummer = 99999;  // "S99999" is the longest rail short name
// A rail's hours above this count as 1 when read.
constexpr int kMaxSchienenStunden = 6;
constexpr const char* kGkStundenOhneKurs = "3";

std::string wertIn(const CCsvLeser& datei, int zeile, std::optional<int> spalte) {
    return spalte ? getrimmt(datei.wert(zeile, *spalte)) : std::string();
}

bool nurZiffern(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "2024/2025": four digits, "/", the next year's four digits.
bool istSchuljahr(const std::string& text) {
    return text.size() == 9 && text[4] == '/' && nurZiffern(text.substr(0, 4)) && nurZiffern(text.substr(5)) &&
           fuehrendeZahl(text.substr(5)) == fuehrendeZahl(text.substr(0, 4)) + 1;
}

// LK1, LK2 (and a plain LK): advanced; GKS written and GKM oral basic; anything else "X".
std::string belegungsArt(const std::string& kursart) {
    const std::string art = inGrossbuchstaben(kursart);
    if (art.starts_with("LK") && (art.size() == 2 || nurZiffern(art.substr(2)))) {
        return "L";
    }
    if (art == "GKS") {
        return "S";
    }
    if (art == "GKM") {
        return "C";
    }
    return "X";
}

bool istFixiertWert(const std::string& wert) {
    const std::string gross = inGrossbuchstaben(wert);
    return gross == "1" || gross == "F" || gross == "X" || gross == "J" || gross == "JA" || gross == "TRUE" ||
           gross == "WAHR";
}

std::string schluessel(const std::string& name, const std::string& vorname, const std::string& gebDat) {
    return name + '\x1F' + vorname + '\x1F' + gebDat;
}

std::string personText(const std::string& name, const std::string& vorname, const std::string& gebDat) {
    return name + " " + vorname + (gebDat.empty() ? std::string() : " (" + gebDat + ")");
}

std::string niveauText(Niveau niveau) { return niveau == Niveau::LK ? "LK" : "GK"; }

}  // namespace

struct CCsvImport::Kurszeile {
    int zeile = 0;
    std::string fach;
    std::string name;
    std::string lehrer;
    std::string stunden;
    bool lk = false;
};

struct CCsvImport::Formen {
    std::vector<std::string> faecher;  // subject names in the order they first appear
    CKurzNamen fach{kFachBez, CKurzNamen::Kuerzung::Anfang};
    CKurzNamen lehrer{kLehrerKuerzel, CKurzNamen::Kuerzung::Anfang};
    CKurzNamen kurs{kKursBez, CKurzNamen::Kuerzung::EndNummer};
    CKurzNamen klasse{kKlasse, CKurzNamen::Kuerzung::Anfang};
};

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

CCsvLeser ladeDatei(const fs::path& ordner, std::string_view name) {
    std::optional<fs::path> pfad = CCsvLeser::findeDatei(ordner, name);
    if (!pfad) {
        throw CCsvFehler("Im Ordner " + zeichensatz::ausDateiPfad(ordner) + " fehlt die Datei " + std::string(name) +
                         ".");
    }
    return CCsvLeser::ausDatei(*pfad);
}

}  // namespace

CCsvImport::CCsvImport(CPLN_Daten& daten) : m_daten(daten) {}

std::string CCsvImport::hinweisOrt(const CCsvLeser& datei, int zeile) const {
    return datei.dateiName() + ", Zeile " + zahlText(datei.zeilenNummer(zeile)) + ": ";
}

const CCsvImport::Bericht& CCsvImport::importiere(const fs::path& ordner, const std::string& schuljahr) {
    if (!istSchuljahr(schuljahr)) {
        throw CCsvFehler("Das Schuljahr \"" + schuljahr + "\" hat nicht die Form \"2024/2025\".");
    }
    std::error_code fehler;
    if (!fs::is_directory(ordner, fehler)) {
        // A file given where the folder belongs is named as what it is.
        throw CCsvFehler(fs::exists(ordner, fehler)
                             ? zeichensatz::ausDateiPfad(ordner) + " ist eine Datei; gemeint ist der Ordner der Ausgabe."
                             : "Den Ordner " + zeichensatz::ausDateiPfad(ordner) + " gibt es nicht.");
    }
    // One after the other, so that the first missing file is the one named.
    CCsvLeser kurseDatei = ladeDatei(ordner, "Kurse.txt");
    CCsvLeser schuelerDatei = ladeDatei(ordner, "Schueler.txt");
    CCsvLeser wahlenDatei = ladeDatei(ordner, "Fachwahlen.txt");
    std::optional<CCsvLeser> blockplanDatei;
    if (std::optional<fs::path> pfad = CCsvLeser::findeDatei(ordner, "Blockplan.txt")) {
        blockplanDatei = CCsvLeser::ausDatei(*pfad);
    }
    Tabellen t(std::move(kurseDatei), std::move(schuelerDatei), std::move(wahlenDatei), std::move(blockplanDatei));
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

    m_bericht = Bericht{};
    std::vector<Kurszeile> kurse;
    for (int z = 0; z < t.kurse.zeilen(); ++z) {
        Kurszeile kurs{z,
                       wertIn(t.kurse, z, t.k.fach),
                       wertIn(t.kurse, z, t.k.name),
                       wertIn(t.kurse, z, t.k.lehrer),
                       wertIn(t.kurse, z, t.k.stunden),
                       inGrossbuchstaben(wertIn(t.kurse, z, t.k.art)) == "LK"};
        if (kurs.name.empty() || kurs.fach.empty()) {
            m_bericht.hinweise.push_back(hinweisOrt(t.kurse, z) + "Kurs ohne Name oder Fach übersprungen");
            continue;
        }
        if (std::any_of(kurse.begin(), kurse.end(), [&](const Kurszeile& k) { return k.name == kurs.name; })) {
            m_bericht.hinweise.push_back(hinweisOrt(t.kurse, z) + "Kurs " + kurs.name +
                                         " gibt es schon; die Zeile ist übersprungen");
            continue;
        }
        if (!kurs.stunden.empty() && (!nurZiffern(kurs.stunden) || kurs.stunden.size() > 2)) {
            m_bericht.hinweise.push_back(hinweisOrt(t.kurse, z) + "Stundenzahl \"" + kurs.stunden + "\" bei Kurs " +
                                         kurs.name + " ist keine Zahl; es gilt die des Faches");
            kurs.stunden.clear();
        }
        kurse.push_back(std::move(kurs));
    }

    // Every short form is settled before the planning data is emptied: running out of forms
    // leaves the plan as it was.
    Formen formen;
    vergibKurzformen(kurse, t, formen);

    m_faecher.clear();
    m_lehrer.clear();
    m_kurse.clear();
    m_kollegiaten.clear();
    m_benannt.clear();
    m_offen.clear();

    m_daten.leeren();
    CPLN_Aufbau aufbau(m_daten, schuljahr);
    m_aufbau = &aufbau;
    struct Vergessen {
        CPLN_Aufbau*& aufbau;
        ~Vergessen() { aufbau = nullptr; }
    } vergessen{m_aufbau};
    legeSchuleAn(ordner);
    legeFaecherAn(kurse, formen);
    legeLehrerAn(kurse, formen);
    legeKurseAn(kurse, formen);
    legeSchienenAn(t);
    legeKollegiatenAn(t, formen);
    legeBelegungenAn(t);
    m_daten.zaehleBelegungen();
    m_daten.verknuepfeBelegungen();
    m_daten.berechneGroessenZiele();
    verteileOffene();
    meldeKollisionen();
    meldeOffeneStunden();
    return m_bericht;
}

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
    m_bericht.faecher = formen.fach.geaendert();
    m_bericht.lehrer = formen.lehrer.geaendert();
    m_bericht.kurse = formen.kurs.geaendert();
    m_bericht.klassen = formen.klasse.geaendert();
}

void CCsvImport::legeSchuleAn(const fs::path& ordner) {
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
    std::string name = getrimmt(zeichensatz::ausDateiPfad(normal.filename()));
    if (name.empty() || name == "." || name == "..") {
        name = "Import";
    }
    m_aufbau->schule("", name.substr(0, kSchuleAmtl), "", name.substr(0, kSchuleKurz));
}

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
        CPLN_O_Fach& fach = m_aufbau->fach(formen.fach.form(name), 12, haeufigste);
        fach.beleg = hatLk ? "L ABCD  " : "  ABCD  ";
        m_faecher[name] = &fach;
    }
}

void CCsvImport::legeLehrerAn(const std::vector<Kurszeile>& kurse, const Formen& formen) {
    for (const Kurszeile& kurs : kurse) {
        if (!kurs.lehrer.empty() && !m_lehrer.contains(kurs.lehrer)) {
            m_lehrer[kurs.lehrer] = &m_aufbau->lehrer(formen.lehrer.form(kurs.lehrer), kurs.lehrer.substr(0, kLehrerName));
        }
    }
}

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
        m_kurse[zeile.name] = &m_aufbau->kurs(formen.kurs.form(zeile.name), fach, zeile.lk ? "L" : "G", zeile.stunden,
                                              lehrer == m_lehrer.end() ? nullptr : lehrer->second);
    }
}

void CCsvImport::legeSchienenAn(const Tabellen& t) {
    if (!t.blockplan) {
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
    std::set<int> nummern;
    for (int z = 0; z < plan.zeilen(); ++z) {
        const std::string nummer = wertIn(plan, z, t.b.schiene);
        const std::string name = wertIn(plan, z, t.b.kurs);
        // The short name "S" + (number + 1) must fit its field.
        if (!nurZiffern(nummer) || nummer.size() >= static_cast<size_t>(kSchienenBez) ||
            fuehrendeZahl(nummer) + 1 > kGroessteSchienenNummer) {
            m_bericht.hinweise.push_back(hinweisOrt(plan, z) + "Schiene \"" + nummer +
                                         "\" ist keine Schienennummer; die Zeile ist übersprungen");
            continue;
        }
        nummern.insert(fuehrendeZahl(nummer));
        const auto kurs = m_kurse.find(name);
        if (kurs == m_kurse.end()) {
            m_bericht.hinweise.push_back(hinweisOrt(plan, z) + "Kurs \"" + name +
                                         "\" steht nicht in Kurse.txt; die Zeile ist übersprungen");
            continue;
        }
        plaetze.push_back({z, fuehrendeZahl(nummer), kurs->second, istFixiertWert(wertIn(plan, z, t.b.fix))});
    }
    std::map<int, CPLN_O_Schiene*> schienen;
    for (int nummer : nummern) {
        // Rails start at 0 in the export and at 1 on the board.
        const std::string text = zahlText(nummer + 1);
        schienen[nummer] = &m_aufbau->schiene("S" + text, 0, "Schiene " + text);
    }
    for (const Platz& platz : plaetze) {
        CPLN_O_KursInSchiene* kis = m_aufbau->platziere(*platz.kurs, *schienen.at(platz.nummer), platz.fix);
        if (kis == nullptr) {
            m_bericht.hinweise.push_back(hinweisOrt(plan, platz.zeile) + "Kurs " + platz.kurs->bez +
                                         " steht schon in dieser Schiene oder in " + zahlText(kMaxPlatzierungen) +
                                         " Schienen; die Zeile ist übersprungen");
        }
    }
    setzeSchienenStunden();
}

// A course of h hours placed in n rails needs h/n hours from each of them, rounded up: each rail
// gets the largest such share among its courses (at most 6). A course whose share exceeds 6 stays
// short of hours and is reported.
void CCsvImport::setzeSchienenStunden() {
    for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
        int stunden = 0;
        for (const CPLN_O_KursInSchiene* kis : schiene->kursListe().saetze<CPLN_O_KursInSchiene>()) {
            const int rails = kis->kurs->anzahlPlatzierungen();
            stunden = std::max(stunden, (kis->kurs->stunden() + rails - 1) / rails);
        }
        schiene->setzeStunden(std::min(stunden, kMaxSchienenStunden));
    }
}

void CCsvImport::legeKollegiatenAn(const Tabellen& t, const Formen& formen) {
    for (int z = 0; z < t.schueler.zeilen(); ++z) {
        const std::string name = wertIn(t.schueler, z, t.s.name);
        const std::string vorname = wertIn(t.schueler, z, t.s.vorname);
        const std::string gebDat = wertIn(t.schueler, z, t.s.gebDat);
        if (name.empty() && vorname.empty()) {
            m_bericht.hinweise.push_back(hinweisOrt(t.schueler, z) + "Kollegiat ohne Namen übersprungen");
            continue;
        }
        const std::string key = schluessel(name, vorname, gebDat);
        if (m_kollegiaten.contains(key)) {
            m_bericht.hinweise.push_back(hinweisOrt(t.schueler, z) + personText(name, vorname, gebDat) +
                                         " steht schon in der Liste; die Zeile ist übersprungen");
            continue;
        }
        if (name.size() > static_cast<size_t>(kFamName) || vorname.size() > static_cast<size_t>(kRufName)) {
            m_bericht.gekuerzt.push_back(name + " " + vorname + " -> " + name.substr(0, kFamName) + " " +
                                         vorname.substr(0, kRufName));
        }
        m_kollegiaten[key] = &m_aufbau->kollegiat(name.substr(0, kFamName), vorname.substr(0, kRufName), 12,
                                                  formen.klasse.form(wertIn(t.schueler, z, t.s.klasse)));
    }
}

void CCsvImport::legeBelegungenAn(const Tabellen& t) {
    const CCsvLeser& wahlen = t.wahlen;
    for (int z = 0; z < wahlen.zeilen(); ++z) {
        const std::string name = wertIn(wahlen, z, t.w.name);
        const std::string vorname = wertIn(wahlen, z, t.w.vorname);
        const std::string gebDat = wertIn(wahlen, z, t.w.gebDat);
        const std::string fachName = wertIn(wahlen, z, t.w.fach);
        const auto kollegiat = m_kollegiaten.find(schluessel(name, vorname, gebDat));
        if (kollegiat == m_kollegiaten.end()) {
            m_bericht.unbekannteKollegiaten.push_back(hinweisOrt(wahlen, z) + personText(name, vorname, gebDat) +
                                                      " (Fach " + fachName + ") steht nicht in Schueler.txt");
            continue;
        }
        if (fachName.empty()) {
            m_bericht.hinweise.push_back(hinweisOrt(wahlen, z) + "Fachwahl ohne Fach übersprungen");
            continue;
        }
        CPLN_O_Fach& fach = *m_faecher.at(fachName);
        const std::string art = belegungsArt(wertIn(wahlen, z, t.w.art));
        const Niveau niveau = niveauVonBelegungsArt(art);

        CPLN_O_Kurs* kurs = nullptr;
        const std::string kursName = wertIn(wahlen, z, t.w.kurs);
        if (!kursName.empty()) {
            const auto gefunden = m_kurse.find(kursName);
            if (gefunden == m_kurse.end()) {
                m_bericht.hinweise.push_back(hinweisOrt(wahlen, z) + "Kurs \"" + kursName +
                                             "\" steht nicht in Kurse.txt; der Kurs wird verteilt");
            } else if (!gefunden->second->hatFach(&fach) || niveauVonKursArt(gefunden->second->art) != niveau) {
                m_bericht.hinweise.push_back(hinweisOrt(wahlen, z) + "Kurs " + kursName + " ist kein " +
                                             niveauText(niveau) + "-Kurs im Fach " + fachName +
                                             "; der Kurs wird verteilt");
            } else {
                kurs = gefunden->second;
            }
        }
        const bool benannt = kurs != nullptr;
        if (!benannt) {
            kurs = fach.kurs(niveau, 0);
            if (kurs == nullptr) {
                m_bericht.ohneKursDerArt.push_back(hinweisOrt(wahlen, z) + personText(name, vorname, gebDat) +
                                                   ": Fach " + fachName + " hat keinen " + niveauText(niveau) +
                                                   "-Kurs");
            }
        }
        CPLN_O_Belegung& belegung = m_aufbau->belegung(*kollegiat->second, fach, art, kurs);
        if (benannt) {
            m_benannt.insert(&belegung);
        } else if (kurs != nullptr) {
            m_offen.insert(kollegiat->second);
        }
    }
}

// Before each student's search the courses the school named are held like fixed enrolments,
// so that the search chooses only around them.
void CCsvImport::verteileOffene() {
    if (m_offen.empty()) {
        return;
    }
    m_daten.setzeTauschModus(kTauschAlle);
    m_daten.abbruch = 0;
    m_daten.zaehleAlleTeilnehmer();
    m_daten.zaehlePlatzierungen();
    m_daten.setzeEingefroren(nullptr);
    CPLN_Umverteilung umverteilung(m_daten);
    for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        kollegiat->aktiv = false;
    }
    for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        if (!m_offen.contains(kollegiat)) {
            continue;
        }
        std::vector<std::pair<CPLN_O_Belegung*, std::string>> gemerkt;
        for (CPLN_O_Belegung* belegung : kollegiat->belegungen()) {
            if (m_benannt.contains(belegung)) {
                gemerkt.emplace_back(belegung, belegung->fix);
                belegung->setzeFixiert(true);
            }
        }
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

void CCsvImport::meldeOffeneStunden() {
    for (CPLN_O_Kurs* kurs : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (kurs->anzahlPlatzierungen() > 0 && kurs->restStunden() > 0) {
            m_bericht.hinweise.push_back("Kurs " + kurs->bez + ": " + zahlText(kurs->restStunden()) +
                                         " Wochenstunden sind in seinen Schienen nicht gedeckt");
        }
    }
}
