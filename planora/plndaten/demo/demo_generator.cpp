/*
 * Builds a demo planning data set in CPLN_Daten through m_aufbau: school, subjects, teachers,
 * rails, students with course choices, courses and their placements, teachers for courses,
 * previous-year courses, fixations and student records. erzeuge fixes the order. For each cohort
 * it draws students, withdraws groups that are too small and creates courses; then it places
 * courses on rails, assigns students to collision-free courses, evens out parallel courses and
 * deletes empty ones. Courses live in m_kurse and are referred to by index from Jahrgang::kurse
 * (per group) and Schueler::kurs (per enrolment, -1 for none). Rails are bits in 32-bit masks,
 * indexed by position in m_schienen. All random draws go through m_zufall, seeded in the
 * constructor.
 */
#include "demo_generator.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "demo_katalog.h"
#include "demo_schule.h"
#include "demo_schienenplan.h"
#include "demo_zuordnung.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "tools/utility.h"

namespace {

constexpr const char* kSchuljahr = "2024/2025";
constexpr const char* kSchuljahrId = "000002";
constexpr const char* kVorjahrId = "000001";  // 2023/2024, the K13 cohort's K12 year

// Course phase uses three 5-hour LK rails and ten 3-hour GK rails. Each rail index is used as a
// shift in a 32-bit mask, so m_schienen must stay below 32 entries.
constexpr int kLkSchienen = 3;
constexpr int kGkSchienen = 10;
constexpr int kLkStunden = 5;
constexpr int kGkStunden = 3;
// A group gets as many parallel courses as keep each at this size or below.
constexpr int kKursGroesse = 22;
// The introductory year: German, English and mathematics in small courses, the others in
// courses of up to 25 and never more than six parallel ones.
constexpr int kEinfuehrungsSchienen = 12;
constexpr int kEinfuehrungsKernKurs = 19;
constexpr int kEinfuehrungsKurs = 25;
constexpr int kEinfuehrungsMaxParallel = 6;
// Redraws per student in verteileSchueler before the fallbacks are tried.
constexpr int kNeuWahlVersuche = 40;
// Gives the class count: with 60 students, (60+26)/27 = 3 classes, "a" to "c".
constexpr int kSchuelerJeKlasse = 27;
// Cap on the total number of courses waehleOffeneKurse leaves unplaced.
constexpr int kMaxOffeneKurse = 5;
// Parallel courses may differ by this many students before students are moved.
constexpr int kMaxGroessenUnterschied = 3;

// A group is one subject at one level: advanced (even numbers) or GK (odd numbers).
int gruppeVon(int fach, bool lk) {
    // Example: subject 3 gives LK group 6 and GK group 7; fachVon turns either back into 3.
    return fach * 2 + (lk ? 0 : 1);
}
bool gruppeIstLk(int gruppe) {
    return gruppe % 2 == 0;
}
int fachVon(int gruppe) {
    return gruppe / 2;
}
int anzahlGruppen() {
    // Every catalogue subject has an LK group, even where no advanced course is possible;
    // legeFaecherAn simply never offers those.
    return static_cast<int>(demoFaecher().size()) * 2;
}

const DemoFach& fachVonGruppe(int gruppe) {
    return demoFaecher()[static_cast<size_t>(fachVon(gruppe))];
}

bool istEines(int fach, std::initializer_list<const char*> bezeichnungen) {
    // Matches the subject index against demoFachIndex of each listed short name.
    return std::any_of(bezeichnungen.begin(), bezeichnungen.end(),
                       [&](const char* bez) { return demoFachIndex(bez) == fach; });
}

// Groups that stay offered however few students choose them: the required GK subjects and
// the advanced subjects most students take.
bool istGeschuetzt(int gruppe) {
    const int fach = fachVon(gruppe);
    return gruppeIstLk(gruppe) ? istEines(fach, {"D", "M", "E"})
                               : istEines(fach, {"D", "M", "G", "SPO", "EV", "K"});
}

// ASCII only; GK course names use the lower-case subject short name.
std::string kleinbuchstaben(std::string text) {
    for (char& zeichen : text) {
        if (zeichen >= 'A' && zeichen <= 'Z') {
            zeichen = static_cast<char>(zeichen - 'A' + 'a');
        }
    }
    return text;
}

int gruppeDerBelegung(const DemoBelegungsWahl& belegung) {
    // Art 'L' maps to the LK group; every other art maps to the GK group of the subject.
    return gruppeVon(belegung.fach, belegung.art == 'L');
}

template <class T>
const T& bei(const std::vector<T>& werte, int index) {
    // Only converts the index; there is no bounds check.
    return werte[static_cast<size_t>(index)];
}

template <class T>
T& bei(std::vector<T>& werte, int index) {
    return werte[static_cast<size_t>(index)];
}

}  // namespace

CDemoGenerator::CDemoGenerator(CPLN_Daten& daten, std::uint32_t seed, int schuelerJeJahrgang, DemoForm form)
    : m_daten(daten), m_form(form), m_aufbau(daten, kSchuljahr), m_zufall(seed), m_anzahl(schuelerJeJahrgang) {
    // m_jahrgaenge[0] is the K12 cohort and [1] the K13 cohort, so course names and grades follow
    // from the index.
    m_daten.schuljahrId = kSchuljahrId;
    m_jahrgaenge[0].k12 = true;
    m_jahrgaenge[1].k12 = false;
}

void CDemoGenerator::erzeuge() {
    legeSchuleAn();
    legeFaecherAn();
    legeLehrerAn();
    if (m_form == DemoForm::Einfuehrungsphase) {
        legeEinfuehrungsSchienenAn();
    } else {
        legeSchienenAn();
    }
    // Both cohorts need their courses before waehleOffeneKurse, which picks candidates from either
    // cohort and must run before placement.
    for (int nummer = 0; nummer < jahrgaenge(); ++nummer) {
        Jahrgang& jahrgang = m_jahrgaenge[static_cast<size_t>(nummer)];
        waehleSchueler(jahrgang);
        gleicheAngebotAb(jahrgang);
        legeKurseAn(jahrgang, nummer);
    }
    // The introductory year's plan is finished: nothing left for the planner to place.
    if (m_form == DemoForm::Kursphase) {
        waehleOffeneKurse();
    }
    // Placement must finish for both cohorts before students are assigned, because ordneZu reads
    // each course's final rail mask.
    for (int nummer = 0; nummer < jahrgaenge(); ++nummer) {
        platziereKurse(m_jahrgaenge[static_cast<size_t>(nummer)]);
    }
    for (int nummer = 0; nummer < jahrgaenge(); ++nummer) {
        Jahrgang& jahrgang = m_jahrgaenge[static_cast<size_t>(nummer)];
        verteileSchueler(jahrgang);
        gleicheKurseAus(jahrgang);
        entferneLeereKurse(jahrgang);
    }
    // verteileLehrer comes after the empty courses are deleted and reads final rail masks.
    // legeVorjahresKurseAn copies the chosen teacher, and schreibeKollegiaten needs kurs, fixiert
    // and vorjahr, so these run last.
    verteileLehrer();
    legeVorjahresKurseAn();
    waehleFixierungen();
    schreibeKollegiaten();
    m_aufbau.fertig();
}

void CDemoGenerator::legeSchuleAn() {
    const DemoSchulDaten& schule = demoSchulDaten();
    m_aufbau.schule(schule.nummer, schule.amtlBez1, schule.amtlBez2, schule.kurzBez);
}

void CDemoGenerator::legeFaecherAn() {
    for (int nummer = 0; nummer < jahrgaenge(); ++nummer) {
        Jahrgang& jahrgang = m_jahrgaenge[static_cast<size_t>(nummer)];
        // jahrgang.faecher is filled in catalogue order, so fachVon(gruppe) and a choice's fach
        // index into it directly.
        for (const DemoFach& katalog : demoFaecher()) {
            CPLN_O_Fach& fach = m_aufbau.fach(katalog.bez, jahrgang.k12 ? 12 : 13,
                                              std::string(1, katalog.gkStunden));
            // Offered in all four half-years; "L" in front where an advanced course is possible.
            fach.beleg = katalog.lkMoeglich ? "L ABCD  " : "  ABCD  ";
            jahrgang.faecher.push_back(&fach);
        }
        jahrgang.angebot.assign(static_cast<size_t>(anzahlGruppen()), 0);
        for (int gruppe = 0; gruppe < anzahlGruppen(); ++gruppe) {
            // A flag kept as char: GK groups are always offered, LK groups only where the
            // catalogue allows an advanced course.
            bei(jahrgang.angebot, gruppe) =
                static_cast<char>(!gruppeIstLk(gruppe) || fachVonGruppe(gruppe).lkMoeglich);
        }
    }
}

void CDemoGenerator::legeLehrerAn() {
    for (const DemoLehrer& lehrer : demoLehrer()) {
        // m_lehrer keeps catalogue order, so a catalogue index in verteileLehrer picks the
        // matching record.
        m_lehrer.push_back(&m_aufbau.lehrer(lehrer.kuerzel, lehrer.name));
    }
}

void CDemoGenerator::legeSchienenAn() {
    for (int i = 1; i <= kLkSchienen; ++i) {
        // LK rails take indices 0–2 and GK rails 3–12 in m_schienen. m_lkSchienen and m_gkSchienen
        // hand those indices to planeDemoSchienen.
        m_lkSchienen.push_back(static_cast<int>(m_schienen.size()));
        m_schienen.push_back(
            &m_aufbau.schiene("LK" + zahlText(i), kLkStunden, "Leistungskurse " + zahlText(i)));
    }
    for (int i = 1; i <= kGkSchienen; ++i) {
        m_gkSchienen.push_back(static_cast<int>(m_schienen.size()));
        m_schienen.push_back(
            &m_aufbau.schiene("GK" + zahlText(i), kGkStunden, "Grundkurse " + zahlText(i)));
    }
    m_kurseJeSchiene.assign(m_schienen.size(), 0);
    // One GK rail stays empty: room for the courses the planner still has to place.
    m_aufbau.schiene("GK" + zahlText(kGkSchienen + 1), kGkStunden, "Grundkurse " + zahlText(kGkSchienen + 1));
}

void CDemoGenerator::legeEinfuehrungsSchienenAn() {
    // The introductory phase has no LK rails; all twelve rails count as GK rails.
    for (int i = 1; i <= kEinfuehrungsSchienen; ++i) {
        m_gkSchienen.push_back(static_cast<int>(m_schienen.size()));
        m_schienen.push_back(&m_aufbau.schiene("S" + zahlText(i), kGkStunden, "Schiene " + zahlText(i)));
    }
    m_kurseJeSchiene.assign(m_schienen.size(), 0);
}

void CDemoGenerator::waehleSchueler(Jahrgang& jahrgang) {
    const auto& familienNamen = demoFamilienNamen();
    // Clamped to 26 so class letters stay between "a" and "z".
    const int klassen = std::clamp((m_anzahl + kSchuelerJeKlasse - 1) / kSchuelerJeKlasse, 1, 26);
    std::set<std::string> vergeben;
    for (int i = 0; i < m_anzahl; ++i) {
        Schueler schueler;
        do {
            const auto& vornamen =
                m_zufall.prozent(50) ? demoVornamenWeiblich() : demoVornamenMaennlich();
            schueler.famName =
                bei(familienNamen, m_zufall.bis(static_cast<int>(familienNamen.size())));
            schueler.rufName = bei(vornamen, m_zufall.bis(static_cast<int>(vornamen.size())));
        } while (!vergeben.insert(schueler.famName + '|' + schueler.rufName).second);
        schueler.klasse = std::string(1, static_cast<char>('a' + m_zufall.bis(klassen)));
        jahrgang.schueler.push_back(std::move(schueler));
    }
    // Names are unique within the cohort, so this order is total.
    std::sort(jahrgang.schueler.begin(), jahrgang.schueler.end(),
              [](const Schueler& a, const Schueler& b) {
                  if (a.klasse != b.klasse) {
                      return vergleicheBytes(a.klasse, b.klasse) < 0;
                  }
                  if (a.famName != b.famName) {
                      return vergleicheBytes(a.famName, b.famName) < 0;
                  }
                  return vergleicheBytes(a.rufName, b.rufName) < 0;
              });
    // Choices are drawn after sorting, so the draw order follows the sorted order.
    for (Schueler& schueler : jahrgang.schueler) {
        schueler.wahl = zieheWahl(jahrgang, false);
    }
}

std::vector<int> CDemoGenerator::zaehleBelegungen(const Jahrgang& jahrgang) const {
    std::vector<int> zahl(static_cast<size_t>(anzahlGruppen()), 0);
    for (const Schueler& schueler : jahrgang.schueler) {
        for (const DemoBelegungsWahl& belegung : schueler.wahl.belegungen) {
            // Only enrolments active in this cohort's year count; the result is indexed by group.
            if (demoBelegungAktiv(belegung.art, jahrgang.k12)) {
                ++bei(zahl, gruppeDerBelegung(belegung));
            }
        }
    }
    return zahl;
}

DemoWahl CDemoGenerator::zieheWahl(const Jahrgang& jahrgang, bool nurMitKursen) {
    const DemoAngebot angebot = [&](int fach, bool lk) {
        const int gruppe = gruppeVon(fach, lk);
        // With nurMitKursen, only groups that got courses in legeKurseAn are offered, so
        // jahrgang.kurse must already be filled.
        return nurMitKursen ? !bei(jahrgang.kurse, gruppe).empty()
                            : bei(jahrgang.angebot, gruppe) != 0;
    };
    return m_form == DemoForm::Einfuehrungsphase ? zieheEinfuehrungsWahl(m_zufall, angebot, kDemoEinfuehrungsFaecher)
                                                 : zieheDemoWahl(m_zufall, angebot);
}

void CDemoGenerator::gleicheAngebotAb(Jahrgang& jahrgang) {
    // Groups too small for a course are withdrawn and their students choose again; a withdrawn
    // group never comes back, so this ends.
    const int schwelle = std::clamp(m_anzahl / 14, 3, 8);
    while (true) {
        const std::vector<int> zahl = zaehleBelegungen(jahrgang);
        std::vector<char> gestrichen(zahl.size(), 0);
        bool etwasGestrichen = false;
        for (int gruppe = 0; gruppe < anzahlGruppen(); ++gruppe) {
            // Groups nobody chose stay offered, and protected groups are never withdrawn.
            if (bei(jahrgang.angebot, gruppe) && bei(zahl, gruppe) > 0 &&
                bei(zahl, gruppe) < schwelle && !istGeschuetzt(gruppe)) {
                bei(jahrgang.angebot, gruppe) = 0;
                bei(gestrichen, gruppe) = 1;
                etwasGestrichen = true;
            }
        }
        if (!etwasGestrichen) {
            return;
        }
        // angebot is cleared before anyone redraws, so a redraw cannot pick a withdrawn group. New
        // choices may push other groups below the threshold; the next round handles that.
        for (Schueler& schueler : jahrgang.schueler) {
            const auto& belegungen = schueler.wahl.belegungen;
            if (std::any_of(belegungen.begin(), belegungen.end(), [&](const DemoBelegungsWahl& b) {
                    return bei(gestrichen, gruppeDerBelegung(b)) != 0;
                })) {
                schueler.wahl = zieheWahl(jahrgang, false);
            }
        }
    }
}

void CDemoGenerator::legeKurseAn(Jahrgang& jahrgang, int nummer) {
    const std::vector<int> zahl = zaehleBelegungen(jahrgang);
    jahrgang.kurse.assign(static_cast<size_t>(anzahlGruppen()), {});
    const std::string vorsatz = jahrgang.k12 ? "2" : "3";
    // LK courses are created first, so they get lower indices in m_kurse than GK courses.
    for (bool lk : {true, false}) {
        for (size_t fach = 0; fach < demoFaecher().size(); ++fach) {
            const int gruppe = gruppeVon(static_cast<int>(fach), lk);
            const int belegungen = bei(zahl, gruppe);
            if (belegungen == 0) {
                continue;
            }
            const int parallel = parallelKurse(gruppe, belegungen);
            const std::string bez = demoFaecher()[fach].bez;
            for (int i = 1; i <= parallel; ++i) {
                // Example: K13, GK of subject "M", second parallel course gives "3m2".
                const std::string name = vorsatz + (lk ? bez : kleinbuchstaben(bez)) + zahlText(i);
                Kurs kurs;
                kurs.satz = &m_aufbau.kurs(name, *jahrgang.faecher[fach], lk ? "L" : "G");
                kurs.jahrgang = nummer;
                kurs.gruppe = gruppe;
                bei(jahrgang.kurse, gruppe).push_back(static_cast<int>(m_kurse.size()));
                m_kurse.push_back(kurs);
            }
        }
    }
}

int CDemoGenerator::parallelKurse(int gruppe, int belegungen) const {
    auto geteilt = [&](int groesse, int hoechstens) {
        // Example, course phase: 50 enrolments give (50+21)/22 = 3 courses. Introductory phase:
        // 160 enrolments in a non-core subject give 7, clamped to 6.
        return std::clamp((belegungen + groesse - 1) / groesse, 1, hoechstens);
    };
    if (m_form == DemoForm::Kursphase) {
        return geteilt(kKursGroesse, kMaxKursPlaetzeJeFach);
    }
    return istEines(fachVon(gruppe), {"D", "E", "M"}) ? geteilt(kEinfuehrungsKernKurs, kMaxKursPlaetzeJeFach)
                                                      : geteilt(kEinfuehrungsKurs, kEinfuehrungsMaxParallel);
}

void CDemoGenerator::waehleOffeneKurse() {
    // Whole small GK groups stay unplaced, so that their students need no rail for them.
    std::vector<std::pair<int, int>> kandidaten;
    for (int nummer = 0; nummer < 2; ++nummer) {
        const Jahrgang& jahrgang = m_jahrgaenge[static_cast<size_t>(nummer)];
        for (int gruppe = 0; gruppe < anzahlGruppen(); ++gruppe) {
            const size_t kurse = bei(jahrgang.kurse, gruppe).size();
            // Candidates are unprotected GK groups with one or two courses, from either cohort. A
            // group is always marked as a whole.
            if (!gruppeIstLk(gruppe) && !istGeschuetzt(gruppe) && kurse >= 1 && kurse <= 2) {
                kandidaten.emplace_back(nummer, gruppe);
            }
        }
    }
    m_zufall.mische(kandidaten);
    const int ziel = m_zufall.zwischen(2, 4);
    int offen = 0;
    // The check comes after a group is added, so the count can pass ziel but never
    // kMaxOffeneKurse. Example: ziel 3 and two groups of two courses each give 4 open courses.
    for (const auto& [nummer, gruppe] : kandidaten) {
        const std::vector<int>& kurse =
            bei(m_jahrgaenge[static_cast<size_t>(nummer)].kurse, gruppe);
        if (offen >= ziel) {
            break;
        }
        if (offen + static_cast<int>(kurse.size()) > kMaxOffeneKurse) {
            continue;
        }
        for (int kurs : kurse) {
            bei(m_kurse, kurs).offen = true;
        }
        offen += static_cast<int>(kurse.size());
    }
}

void CDemoGenerator::platziereKurse(Jahrgang& jahrgang) {
    const std::vector<int> zahl = zaehleBelegungen(jahrgang);
    const auto gruppenZahl = static_cast<size_t>(anzahlGruppen());
    std::vector<DemoKursGruppe> gruppen(gruppenZahl);
    for (int gruppe = 0; gruppe < anzahlGruppen(); ++gruppe) {
        const std::vector<int>& kurse = bei(jahrgang.kurse, gruppe);
        const bool offen = !kurse.empty() && bei(m_kurse, kurse.front()).offen;
        // An open group reports zero courses, so it gets no rails; its courses keep mask 0 and
        // never collide with anything.
        bei(gruppen, gruppe) = {offen ? 0 : static_cast<int>(kurse.size()), bei(zahl, gruppe),
                                gruppeIstLk(gruppe)};
    }
    std::vector<std::vector<int>> gemeinsam(gruppenZahl, std::vector<int>(gruppenZahl, 0));
    // gemeinsam[a][b] counts students taking both groups; each pair is counted in both directions.
    for (const Schueler& schueler : jahrgang.schueler) {
        std::vector<int> eigene;
        for (const DemoBelegungsWahl& belegung : schueler.wahl.belegungen) {
            if (demoBelegungAktiv(belegung.art, jahrgang.k12)) {
                eigene.push_back(gruppeDerBelegung(belegung));
            }
        }
        for (int a : eigene) {
            for (int b : eigene) {
                if (a != b) {
                    ++bei(bei(gemeinsam, a), b);
                }
            }
        }
    }
    const std::vector<std::vector<int>> schienen = planeDemoSchienen(
        gruppen, gemeinsam, m_lkSchienen, m_gkSchienen, m_kurseJeSchiene, m_zufall);
    for (int gruppe = 0; gruppe < anzahlGruppen(); ++gruppe) {
        const std::vector<int>& kurse = bei(jahrgang.kurse, gruppe);
        const std::vector<int>& gruppenSchienen = bei(schienen, gruppe);
        // The i-th course of a group goes on the i-th rail returned for it; courses beyond the
        // returned rails stay unplaced with mask 0.
        for (size_t i = 0; i < gruppenSchienen.size() && i < kurse.size(); ++i) {
            Kurs& kurs = bei(m_kurse, kurse[i]);
            const int schiene = gruppenSchienen[i];
            m_aufbau.platziere(*kurs.satz, {bei(m_schienen, schiene)});
            kurs.schienen |= std::uint32_t{1} << schiene;
        }
    }
}

std::optional<std::vector<int>> CDemoGenerator::ordneZu(const Jahrgang& jahrgang,
                                                        const DemoWahl& wahl) const {
    // One option list per active enrolment, each option carrying its course, rail mask and current
    // size, for sucheKollisionsfreieKurse to pick one per list.
    std::vector<std::vector<DemoKursOption>> optionen;
    std::vector<size_t> belegungsNummer;
    for (size_t i = 0; i < wahl.belegungen.size(); ++i) {
        const DemoBelegungsWahl& belegung = wahl.belegungen[i];
        if (!demoBelegungAktiv(belegung.art, jahrgang.k12)) {
            continue;
        }
        std::vector<DemoKursOption> liste;
        for (int kurs : bei(jahrgang.kurse, gruppeDerBelegung(belegung))) {
            liste.push_back({kurs, bei(m_kurse, kurs).schienen, bei(m_kurse, kurs).teilnehmer});
        }
        optionen.push_back(std::move(liste));
        belegungsNummer.push_back(i);
    }
    const std::optional<std::vector<int>> gefunden = sucheKollisionsfreieKurse(optionen);
    if (!gefunden) {
        return std::nullopt;
    }
    // Maps the result back onto wahl.belegungen, so indices match the enrolments and inactive ones
    // hold -1.
    std::vector<int> kurse(wahl.belegungen.size(), -1);
    for (size_t i = 0; i < belegungsNummer.size(); ++i) {
        kurse[belegungsNummer[i]] = (*gefunden)[i];
    }
    return kurse;
}

std::vector<int> CDemoGenerator::ordneGierigZu(const Jahrgang& jahrgang, DemoWahl& wahl) const {
    // Last resort: enrolments that find no free course are dropped from the choice.
    std::vector<DemoBelegungsWahl> behalten;
    std::vector<int> kurse;
    std::uint32_t belegt = 0;
    for (const DemoBelegungsWahl& belegung : wahl.belegungen) {
        if (!demoBelegungAktiv(belegung.art, jahrgang.k12)) {
            behalten.push_back(belegung);
            kurse.push_back(-1);
            continue;
        }
        // Takes the first course in group order whose rails are still free. An active enrolment
        // with no such course is not kept.
        for (int kurs : bei(jahrgang.kurse, gruppeDerBelegung(belegung))) {
            if ((bei(m_kurse, kurs).schienen & belegt) == 0) {
                belegt |= bei(m_kurse, kurs).schienen;
                behalten.push_back(belegung);
                kurse.push_back(kurs);
                break;
            }
        }
    }
    // behalten and kurse grow together, so kurse stays index-aligned with the shortened choice.
    wahl.belegungen = std::move(behalten);
    return kurse;
}

void CDemoGenerator::verteileSchueler(Jahrgang& jahrgang) {
    const Schueler* letzterErfolg = nullptr;
    // Tries the own choice first, then up to kNeuWahlVersuche redraws among groups with courses,
    // then a copy of the previous student's choice, and finally the greedy assignment.
    for (Schueler& schueler : jahrgang.schueler) {
        // A choice without collision-free courses is drawn again among the groups with courses.
        std::optional<std::vector<int>> kurse = ordneZu(jahrgang, schueler.wahl);
        for (int versuch = 0; !kurse && versuch < kNeuWahlVersuche; ++versuch) {
            schueler.wahl = zieheWahl(jahrgang, true);
            kurse = ordneZu(jahrgang, schueler.wahl);
        }
        if (!kurse && letzterErfolg != nullptr) {
            // The courses of an earlier student are collision-free by construction.
            schueler.wahl = letzterErfolg->wahl;
            kurse = ordneZu(jahrgang, schueler.wahl);
        }
        if (!kurse) {
            kurse = ordneGierigZu(jahrgang, schueler.wahl);
        }
        // ordneGierigZu always returns a vector, so kurse holds a value here.
        schueler.kurs = std::move(*kurse);
        // One flag per enrolment, all false until waehleFixierungen.
        schueler.fixiert.assign(schueler.kurs.size(), false);
        for (int kurs : schueler.kurs) {
            if (kurs >= 0) {
                // Sizes are counted as students are assigned, so later students see them in their
                // option lists.
                ++bei(m_kurse, kurs).teilnehmer;
            }
        }
        // The vector is not resized during this loop, so the pointer stays valid for the next
        // student.
        letzterErfolg = &schueler;
    }
}

std::uint32_t CDemoGenerator::schienenOhne(const Schueler& schueler, size_t ohneBelegung) const {
    // Rail mask of all the student's courses except enrolment ohneBelegung; verlegeEinen uses it
    // to test a move.
    std::uint32_t belegt = 0;
    for (size_t b = 0; b < schueler.kurs.size(); ++b) {
        if (b != ohneBelegung && schueler.kurs[b] >= 0) {
            belegt |= bei(m_kurse, schueler.kurs[b]).schienen;
        }
    }
    return belegt;
}

void CDemoGenerator::gleicheKurseAus(Jahrgang& jahrgang) {
    // Re-picked choices and crowded rails leave parallel courses uneven: students move from
    // the largest to the smallest course of their group where their rails allow it. Every
    // move lowers the sum of squared sizes, so this ends.
    for (int gruppe = 0; gruppe < anzahlGruppen(); ++gruppe) {
        const std::vector<int>& kurse = bei(jahrgang.kurse, gruppe);
        if (kurse.size() < 2) {
            continue;
        }
        while (true) {
            // On ties, the earliest course in the list becomes both the largest and the smallest.
            int gross = kurse.front();
            int klein = kurse.front();
            for (int kurs : kurse) {
                gross =
                    bei(m_kurse, kurs).teilnehmer > bei(m_kurse, gross).teilnehmer ? kurs : gross;
                klein =
                    bei(m_kurse, kurs).teilnehmer < bei(m_kurse, klein).teilnehmer ? kurs : klein;
            }
            // Example: sizes 25 and 20 differ by 5, so one student moves, giving 24 and 21; the
            // gap is now 3 and the loop stops. It also stops when no student can move.
            if (bei(m_kurse, gross).teilnehmer - bei(m_kurse, klein).teilnehmer <=
                    kMaxGroessenUnterschied ||
                !verlegeEinen(jahrgang, gross, klein)) {
                break;
            }
        }
    }
}

bool CDemoGenerator::verlegeEinen(Jahrgang& jahrgang, int von, int nach) {
    // Moves the first student, in cohort order, who holds von and whose other courses leave the
    // rails of nach free. Both courses are in one group, so the enrolment's subject is unchanged.
    for (Schueler& schueler : jahrgang.schueler) {
        for (size_t b = 0; b < schueler.kurs.size(); ++b) {
            if (schueler.kurs[b] == von &&
                (schienenOhne(schueler, b) & bei(m_kurse, nach).schienen) == 0) {
                schueler.kurs[b] = nach;
                --bei(m_kurse, von).teilnehmer;
                ++bei(m_kurse, nach).teilnehmer;
                return true;
            }
        }
    }
    return false;
}

void CDemoGenerator::entferneLeereKurse(Jahrgang& jahrgang) {
    // A course whose students all chose again is taken out of the plan again.
    for (int gruppe = 0; gruppe < anzahlGruppen(); ++gruppe) {
        std::vector<int>& kurse = bei(jahrgang.kurse, gruppe);
        const auto leer = [&](int kurs) { return bei(m_kurse, kurs).teilnehmer == 0; };
        if (std::none_of(kurse.begin(), kurse.end(), leer)) {
            continue;
        }
        for (int kurs : kurse) {
            if (leer(kurs)) {
                loescheKurs(bei(m_kurse, kurs));
            }
        }
        // Removes the deleted indices from the group, so later steps no longer reach them; their
        // m_kurse entries stay with satz null.
        kurse.erase(std::remove_if(kurse.begin(), kurse.end(), leer), kurse.end());
        CPLN_O_Fach& fach = *bei(jahrgang.faecher, fachVon(gruppe));
        // The subject's course list is rebuilt from every course still present. hatFach keeps only
        // courses of this cohort's subject record.
        fach.leereKursPlaetze();
        for (const Kurs& kurs : m_kurse) {
            if (kurs.satz != nullptr && kurs.satz->hatFach(&fach)) {
                fach.fuegeKursHinzu(kurs.satz);
            }
        }
    }
}

void CDemoGenerator::loescheKurs(Kurs& kurs) {
    // Every placement is taken off the rails before the course record itself is deleted from
    // m_daten.kurse().
    while (CPLN_O_KursInSchiene* platzierung = kurs.satz->platzierung(0)) {
        m_daten.entferneKursAusSchiene(platzierung);
    }
    for (CPLN_Zeiger* knoten = m_daten.kurse().ersterKnoten(); knoten != nullptr;
         knoten = knoten->nachbarDanach()) {
        if (knoten->satz() == kurs.satz) {
            CPLN_Zeiger::loescheKnoten(knoten, true);
            break;
        }
    }
    // A null satz and zero mask mark the course as deleted for verteileLehrer,
    // legeVorjahresKurseAn and schreibeKollegiaten.
    kurs.satz = nullptr;
    kurs.schienen = 0;
}

void CDemoGenerator::verteileLehrer() {
    const auto& katalog = demoLehrer();
    const int anzahl = static_cast<int>(katalog.size());
    auto unterrichtet = [&](int t, const std::string& bez) {
        return bez == bei(katalog, t).fach1 || bez == bei(katalog, t).fach2;
    };
    // Subjects with few teachers go first, so that their teachers are still free.
    std::vector<int> reihenfolge;
    // Indexed by course: how many catalogue teachers teach that course's subject. stable_sort
    // keeps creation order among equal counts.
    std::vector<int> lehrerDesFachs(m_kurse.size(), 0);
    for (size_t k = 0; k < m_kurse.size(); ++k) {
        if (m_kurse[k].satz == nullptr) {
            continue;
        }
        reihenfolge.push_back(static_cast<int>(k));
        for (int t = 0; t < anzahl; ++t) {
            lehrerDesFachs[k] += unterrichtet(t, fachVonGruppe(m_kurse[k].gruppe).bez) ? 1 : 0;
        }
    }
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](int a, int b) { return bei(lehrerDesFachs, a) < bei(lehrerDesFachs, b); });

    // Per teacher, last counts the courses given so far, and belegt holds the rails those courses
    // occupy.
    std::vector<int> last(katalog.size(), 0);
    std::vector<std::uint32_t> belegt(katalog.size(), 0);
    // Among equally loaded teachers the order decides; it changes with the seed.
    std::vector<int> rang(katalog.size());
    std::iota(rang.begin(), rang.end(), 0);
    m_zufall.mische(rang);

    for (int nummer : reihenfolge) {
        Kurs& kurs = bei(m_kurse, nummer);
        const std::string bez = fachVonGruppe(kurs.gruppe).bez;
        auto frei = [&](int t) { return (bei(belegt, t) & kurs.schienen) == 0; };
        int bester = -1;
        // A teacher of the subject with no other course in the same rails; else a free
        // teacher standing in; a teacher teaching two courses at once only as a last resort.
        for (int stufe = 0; stufe < 3 && bester < 0; ++stufe) {
            for (int t = 0; t < anzahl; ++t) {
                const bool passt = stufe == 0   ? unterrichtet(t, bez) && frei(t)
                                   : stufe == 1 ? frei(t)
                                                : unterrichtet(t, bez);
                // Within a stage, the teacher with the fewest courses wins; ties go to the lower
                // shuffled rank.
                if (passt &&
                    (bester < 0 || bei(last, t) < bei(last, bester) ||
                     (bei(last, t) == bei(last, bester) && bei(rang, t) < bei(rang, bester)))) {
                    bester = t;
                }
            }
        }
        // Only reached when no teacher teaches the subject and none is free; the course then keeps
        // no teacher.
        if (bester < 0) {
            continue;
        }
        kurs.satz->lehrer = bei(m_lehrer, bester);
        kurs.satz->lehrerId = bei(m_lehrer, bester)->lehrerId;
        ++bei(last, bester);
        bei(belegt, bester) |= kurs.schienen;
    }
}

void CDemoGenerator::legeVorjahresKurseAn() {
    // Only K13 courses still present get a previous-year record. It is created in K13's own
    // subject record for grade 12 with kVorjahrId.
    const Jahrgang& k13 = m_jahrgaenge[1];
    for (Kurs& kurs : m_kurse) {
        if (kurs.satz == nullptr || kurs.jahrgang != 1) {
            continue;
        }
        // "3D1" of this year was "2D1" the year before, with the same teacher.
        const std::string name = "2" + kurs.satz->bez.substr(1);
        CPLN_O_Fach& fach = *bei(k13.faecher, fachVon(kurs.gruppe));
        // The teacher is copied from this course, so this must run after verteileLehrer.
        kurs.vorjahr = &m_aufbau.kursAnderesJahr(name, fach, gruppeIstLk(kurs.gruppe) ? "L" : "G",
                                                 kVorjahrId, 12, kurs.satz->lehrer);
    }
}

void CDemoGenerator::waehleFixierungen() {
    for (int nummer = 0; nummer < jahrgaenge(); ++nummer) {
        Jahrgang& jahrgang = m_jahrgaenge[static_cast<size_t>(nummer)];
        // One advanced course that the planner does not want to move.
        std::vector<int> lkKurse;
        // LK groups are the even indices, hence the step of 2; only groups with at least two
        // parallel courses count.
        for (int gruppe = 0; gruppe < anzahlGruppen(); gruppe += 2) {
            const std::vector<int>& kurse = bei(jahrgang.kurse, gruppe);
            if (kurse.size() >= 2) {
                lkKurse.insert(lkKurse.end(), kurse.begin(), kurse.end());
            }
        }
        if (!lkKurse.empty()) {
            m_aufbau.fixiere(
                *bei(m_kurse, bei(lkKurse, m_zufall.bis(static_cast<int>(lkKurse.size())))).satz);
        }
        // A few students bound to one of several parallel courses.
        const int fixierungen = std::max(1, m_anzahl / 25);
        for (int i = 0; i < fixierungen && !jahrgang.schueler.empty(); ++i) {
            Schueler& schueler =
                bei(jahrgang.schueler, m_zufall.bis(static_cast<int>(jahrgang.schueler.size())));
            std::vector<int> moeglich;
            for (size_t b = 0; b < schueler.kurs.size(); ++b) {
                const int kurs = schueler.kurs[b];
                // Only placed courses of groups with at least two parallel courses can be fixed
                // to.
                if (kurs >= 0 && !bei(m_kurse, kurs).offen &&
                    bei(jahrgang.kurse, bei(m_kurse, kurs).gruppe).size() >= 2) {
                    moeglich.push_back(static_cast<int>(b));
                }
            }
            if (!moeglich.empty()) {
                schueler.fixiert[static_cast<size_t>(
                    bei(moeglich, m_zufall.bis(static_cast<int>(moeglich.size()))))] = true;
            }
        }
    }
}

void CDemoGenerator::schreibeKollegiaten() {
    for (const Jahrgang& jahrgang : m_jahrgaenge) {
        for (const Schueler& schueler : jahrgang.schueler) {
            CPLN_O_Kollegiat& kollegiat = m_aufbau.kollegiat(
                schueler.famName, schueler.rufName, jahrgang.k12 ? 12 : 13, schueler.klasse);
            // schueler.kurs is index-aligned with wahl.belegungen, since ordneZu and ordneGierigZu
            // both return aligned vectors.
            for (size_t b = 0; b < schueler.wahl.belegungen.size(); ++b) {
                const DemoBelegungsWahl& wahl = schueler.wahl.belegungen[b];
                const int kursNummer = schueler.kurs[b];
                CPLN_O_Kurs* kurs = kursNummer >= 0 ? bei(m_kurse, kursNummer).satz : nullptr;
                CPLN_O_Belegung& belegung = m_aufbau.belegung(
                    kollegiat, *bei(jahrgang.faecher, wahl.fach), std::string(1, wahl.art), kurs);
                if (!jahrgang.k12 && wahl.art != 'B') {
                    // The K12 course of the year before; for a first-year-only enrolment the
                    // first course of its group stands for it.
                    const std::vector<int>& gruppenKurse =
                        bei(jahrgang.kurse, gruppeDerBelegung(wahl));
                    // Uses the own course's previous-year record, else the first course of the
                    // group, else none.
                    const int vorjahr = kursNummer >= 0        ? kursNummer
                                        : gruppenKurse.empty() ? -1
                                                               : gruppenKurse.front();
                    m_aufbau.setzeKurs12(belegung,
                                         vorjahr >= 0 ? bei(m_kurse, vorjahr).vorjahr : nullptr);
                }
                if (schueler.fixiert[b]) {
                    m_aufbau.fixiere(belegung);
                }
            }
        }
    }
}
