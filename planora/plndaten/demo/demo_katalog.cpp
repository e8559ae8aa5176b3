/*
 * Holds the demo school's fixed catalogues as function-local statics, built once on the first call
 * and returned by reference for the rest of the program: the subject table with its drawing
 * weights, the teachers with two subjects each, the first- and family-name pools, and the school's
 * identification. Other code addresses subjects by their position in demoFaecher(), and
 * demoFachIndex turns a short name into that position by a linear search. Reordering the subject
 * table therefore changes every stored index and the draw order, and with it the school that a
 * given seed produces.
 */
#include "demo_katalog.h"

namespace {
using G = DemoFachGruppe;
}  // namespace

// Each entry holds the short name, whether it may be an advanced course, the GK hours, the LK
// weight, the required-area weight, the free-choice weight and the group. The required-area
// weights add up to 100 within Religion (42, 43, 15), within the languages (70, 12, 8, 10) and
// within the sciences (25, 22, 40, 13), so a religion draw gives ETH 15 out of 100. The LK weights
// add up to 112, so mathematics and biology stand at 17 to 12. A zero in a column keeps the
// subject out of that kind of draw: IT and GR, for example, come in only as free choices.
const std::vector<DemoFach>& demoFaecher() {
    // The weights are shares in percent-like units; only their ratios matter.
    static const std::vector<DemoFach> faecher = {
        {"D", true, '3', 15, 0, 0, G::Deutsch},
        {"E", true, '3', 16, 70, 4, G::Sprache},
        {"F", true, '3', 4, 12, 5, G::Sprache},
        {"L", true, '3', 3, 8, 3, G::Sprache},
        {"SP", true, '3', 3, 10, 5, G::Sprache},
        {"IT", false, '3', 0, 0, 3, G::Sprache},
        {"GR", false, '3', 0, 0, 1, G::Sprache},
        {"M", true, '3', 17, 0, 0, G::Mathematik},
        {"PH", true, '3', 6, 25, 4, G::Naturwissenschaft},
        {"CH", true, '3', 6, 22, 4, G::Naturwissenschaft},
        {"B", true, '3', 12, 40, 5, G::Naturwissenschaft},
        {"INF", true, '3', 3, 13, 7, G::Naturwissenschaft},
        {"G", true, '3', 7, 0, 0, G::Gesellschaft},
        {"EK", true, '3', 4, 0, 12, G::Gesellschaft},
        {"SK", false, '2', 0, 0, 9, G::Gesellschaft},
        {"WR", true, '3', 6, 0, 11, G::Gesellschaft},
        {"EV", false, '2', 0, 42, 0, G::Religion},
        {"K", false, '2', 0, 43, 0, G::Religion},
        {"ETH", false, '2', 0, 15, 0, G::Religion},
        {"KU", true, '3', 4, 0, 10, G::Kunst},
        {"MU", true, '3', 2, 0, 7, G::Kunst},
        {"DS", false, '3', 0, 0, 4, G::Kunst},
        {"SPO", true, '2', 4, 0, 0, G::Sport},
        {"PSY", false, '3', 0, 0, 7, G::Sonstige},
        {"PHI", false, '3', 0, 0, 5, G::Sonstige},
    };
    // A function-local static is initialised once, in a thread-safe way, so every caller gets the
    // same vector and stable indices.
    return faecher;
}

// Answers the first match, so a short name that appeared twice would always resolve to its earlier
// entry.
int demoFachIndex(std::string_view bez) {
    const auto& faecher = demoFaecher();
    for (size_t i = 0; i < faecher.size(); ++i) {
        // Compares characters through string_view, not pointers, so any spelling of the name with
        // equal bytes matches.
        if (bez == faecher[i].bez) {
            return static_cast<int>(i);
        }
    }
    // Callers must check for -1 before indexing, as the drawing code does through nimmGk and
    // nimmLk.
    return -1;
}

// Both subjects of each teacher are short names found in demoFaecher(), so demoFachIndex resolves
// each one to a real index.
const std::vector<DemoLehrer>& demoLehrer() {
    static const std::vector<DemoLehrer> lehrer = {
        {"Brigitte Schäfer", "SCHÄ", "D", "G"},
        {"Dr. Jürgen Weiß", "WEI", "M", "PH"},
        {"Annegret Köhler", "KÖH", "D", "E"},
        {"Stefan Müller-Lüdenscheidt", "MÜL", "M", "INF"},
        {"Özlem Yildirim", "YIL", "E", "F"},
        {"Hans-Peter Großmann", "GRO", "B", "SPO"},
        {"Renate Bäuerle", "BÄU", "D", "G"},
        {"Thomas Fröhlich", "FRÖ", "M", "PH"},
        {"Dr. Sabine Hölzl", "HÖL", "B", "CH"},
        {"Michael Krüger", "KRÜ", "G", "SK"},
        {"Claudia Jäger", "JÄG", "E", "SP"},
        {"Wolfgang Dürr", "DÜR", "EK", "WR"},
        {"Ingrid Böhm", "BÖH", "EV", "ETH"},
        {"Pater Andreas Kühn", "KÜH", "K", "G"},
        {"Gisela Förster", "FÖR", "KU", "DS"},
        {"Matthias Wäckerle", "WÄC", "MU", "E"},
        {"Susanne Schröder", "SCHR", "D", "EV"},
        {"Klaus Hübner", "HÜB", "M", "CH"},
        {"Monika Zöllner", "ZÖL", "F", "SP"},
        {"Dr. Reinhard Mößbauer", "MÖS", "CH", "PH"},
        {"Petra Grünwald", "GRÜ", "B", "SPO"},
        {"Uwe Rößler", "RÖS", "SPO", "EK"},
        {"Karin Lämmle", "LÄM", "D", "K"},
        {"Dr. Helmut Säger", "SÄG", "L", "GR"},
        {"Elke Bürger", "BÜR", "E", "G"},
        {"Frank Nüßlein", "NÜS", "M", "WR"},
        {"Heike Stöckl", "STÖ", "D", "L"},
        {"Jörg Kästner", "KÄS", "M", "INF"},
        {"Andrea Mäurer", "MÄU", "G", "SK"},
        {"Bernd Wöhrle", "WÖH", "EK", "WR"},
        {"Sibylle Haßler", "HAS", "PSY", "SK"},
        {"Günther Pfänder", "PFÄ", "M", "PH"},
        {"Dagmar Rühl", "RÜH", "D", "MU"},
        {"Norbert Schüßler", "SCHÜ", "B", "EK"},
        {"Ulrike Hörmann", "HÖR", "E", "EK"},
        {"René Lefèvre", "LEF", "F", "IT"},
        {"Christiane Dörfler", "DÖR", "D", "PHI"},
        {"Markus Brändle", "BRÄ", "M", "SPO"},
        {"Silke Würth", "WÜR", "E", "SPO"},
        {"Dieter Kübler", "KÜB", "KU", "G"},
        {"Gabriele Sänger", "SÄN", "D", "G"},
        {"Ralf Többen", "TÖB", "M", "INF"},
        {"Birgit Mühlbauer", "MÜH", "E", "IT"},
        {"Joachim Fäßler", "FÄS", "WR", "SK"},
        {"Martina Schütz", "SÜZ", "D", "E"},
        {"Anton Häusler", "HÄU", "L", "GR"},
        {"Theresa Lößl", "LÖS", "PHI", "ETH"},
        {"Sebastian Kröll", "KRÖ", "B", "CH"},
        {"Franziska Gößwein", "GÖS", "PSY", "B"},
        {"Ludwig Ströbel", "STRÖ", "EV", "G"},
        {"Marianne Zäh", "ZÄH", "SPO", "SK"},
        {"Dr. Konrad Bächle", "BÄC", "K", "ETH"},
        {"Irmgard Pölzl", "PÖL", "D", "DS"},
    };
    // Order matters as for the subjects: the position of a teacher in this vector is what other
    // code draws and stores.
    return lehrer;
}

// Holds 126 family names, some differing only by an umlaut or by ß, so names built from the pools
// need not be unique.
const std::vector<const char*>& demoFamilienNamen() {
    static const std::vector<const char*> namen = {
        "Müller",   "Schäfer",  "Özdemir",    "Schmidt",     "Schneider",  "Fischer",
        "Weber",    "Meyer",    "Wagner",     "Becker",      "Schulz",     "Hoffmann",
        "Schröder", "Koch",     "Bauer",      "Richter",     "Klein",      "Wolf",
        "Neumann",  "Schwarz",  "Zimmermann", "Braun",       "Krüger",     "Hofmann",
        "Hartmann", "Lange",    "Schmitt",    "Werner",      "Schmitz",    "Krause",
        "Meier",    "Lehmann",  "Schmid",     "Schulze",     "Maier",      "Köhler",
        "Herrmann", "König",    "Walter",     "Mayer",       "Huber",      "Kaiser",
        "Fuchs",    "Peters",   "Lang",       "Scholz",      "Möller",     "Weiß",
        "Jung",     "Hahn",     "Vogel",      "Friedrich",   "Keller",     "Günther",
        "Frank",    "Berger",   "Winkler",    "Roth",        "Beck",       "Lorenz",
        "Baumann",  "Franke",   "Albrecht",   "Schuster",    "Simon",      "Ludwig",
        "Böhm",     "Winter",   "Kraus",      "Martin",      "Schumacher", "Krämer",
        "Vogt",     "Stein",    "Jäger",      "Otto",        "Sommer",     "Groß",
        "Seidel",   "Heinrich", "Brandt",     "Haas",        "Schreiber",  "Graf",
        "Dietrich", "Ziegler",  "Kuhn",       "Kühn",        "Pohl",       "Engel",
        "Horn",     "Busch",    "Bergmann",   "Thomas",      "Voigt",      "Sauer",
        "Arnold",   "Wolff",    "Pfeiffer",   "Yilmaz",      "Kaya",       "Demir",
        "Nguyen",   "Kowalski", "Nowak",      "Šimunek",     "Dahlström",  "Brückner",
        "Fröhlich", "Gärtner",  "Hübner",     "Jüngling",    "Löffler",    "Mößner",
        "Nüßle",    "Pöschl",   "Rößler",     "Schönberger", "Tröger",     "Würfel",
        "Zöller",   "Ählig",    "Øster",      "García",      "Lefèbvre",   "Caspari",
    };
    return namen;
}

// Holds 54 names, as many as the male pool below, many with umlauts or accented letters.
const std::vector<const char*>& demoVornamenWeiblich() {
    static const std::vector<const char*> namen = {
        "Anna",    "Lea",     "Sophie",    "Marie",   "Emma",      "Mia",       "Hannah",
        "Lena",    "Johanna", "Laura",     "Lara",    "Julia",     "Clara",     "Charlotte",
        "Luisa",   "Amélie",  "Zoë",       "Chloé",   "Jülide",    "Gül",       "Özlem",
        "Elif",    "Merve",   "Aylin",     "Hélène",  "Maëlle",    "Jördis",    "Käthe",
        "Lotte",   "Greta",   "Ida",       "Frieda",  "Paula",     "Nele",      "Finja",
        "Tabea",   "Sarah",   "Katharina", "Theresa", "Franziska", "Magdalena", "Veronika",
        "Antonia", "Helene",  "Rosalie",   "Selin",   "Defne",     "Noémie",    "Irène",
        "Smilla",  "Björg",   "Malin",     "Svenja",  "Jana",
    };
    return namen;
}

// Holds 54 names, the same count as the female pool.
const std::vector<const char*>& demoVornamenMaennlich() {
    static const std::vector<const char*> namen = {
        "Jürgen",   "Jonas",     "Lukas",   "Paul",     "Leon",    "Felix",     "Maximilian",
        "Elias",    "Noah",      "Ben",     "Finn",     "Luca",    "Moritz",    "Jakob",
        "Tobias",   "Sebastian", "Florian", "Simon",    "Jörg",    "Björn",     "Sören",
        "Jannik",   "Mika",      "Tim",     "Niklas",   "Fabian",  "Julian",    "Benedikt",
        "Quirin",   "Korbinian", "Vinzenz", "Valentin", "Anton",   "Ferdinand", "Xaver",
        "Matthäus", "Ömer",      "Can",     "Emre",     "Mehmet",  "Yusuf",     "Deniz",
        "René",     "Noël",      "Jérôme",  "Anaël",    "Raphaël", "Malte",     "Ole",
        "Lasse",    "Henrik",    "Joscha",  "Till",     "Nepomuk",
    };
    return namen;
}

// The four texts fill, in order, the fields nummer, amtlBez1, amtlBez2 and kurzBez of
// DemoSchulDaten.
const DemoSchulDaten& demoSchulDaten() {
    static const DemoSchulDaten schule = {
        "0815",
        "Staatliches Johanna-Sänger-Gymnasium Großmühlheim",
        "Sprachliches und naturwissenschaftlich-technologisches Gymnasium",
        "JSG Großmühlheim",
    };
    return schule;
}
