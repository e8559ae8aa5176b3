/*
 * Draws one student's choice from a weighted catalogue, restricted to what a DemoAngebot offers.
 * Ziehung keeps the subjects already chosen so that no subject is taken twice. Its draws weight
 * every catalogue subject and set zero for those that are excluded, and a negative answer means
 * that nothing could be drawn. zieheDemoWahl builds a course-phase choice of two LKs and six to
 * eight GKs, with examination kinds marked by a letter. zieheEinfuehrungsWahl fills a fixed count
 * of basic courses. The order of the draws is fixed, so the same random stream yields the same
 * choice.
 */
#include "demo_wahl.h"

#include <algorithm>

#include "demo_katalog.h"
#include "demo_zufall.h"

namespace {

using G = DemoFachGruppe;

// The core groups are German, mathematics, languages and sciences; the second LK is restricted to
// them below.
bool istKernfach(int fach) {
    const G gruppe = demoFaecher()[static_cast<size_t>(fach)].gruppe;
    return gruppe == G::Deutsch || gruppe == G::Mathematik || gruppe == G::Sprache ||
           gruppe == G::Naturwissenschaft;
}

// GK subjects in catalogue order.
void sortiereNachFach(std::vector<DemoBelegungsWahl>& gk) {
    std::sort(gk.begin(), gk.end(), [](const DemoBelegungsWahl& a, const DemoBelegungsWahl& b) {
        return a.fach < b.fach;
    });
}

// Holds the state of a single draw: the chosen flags by catalogue index, and the LK and GK lists
// in the order they were taken.
class Ziehung {
public:
    Ziehung(CDemoZufall& zufall, const DemoAngebot& angebot)
        : m_zufall(zufall), m_angebot(angebot), m_gewaehlt(demoFaecher().size(), false) {}

    // Draws among the subjects for which `gewicht` answers a positive weight.
    template <class Gewicht>
    int ziehe(Gewicht gewicht) {
        // Weights come in catalogue order, so the index that gewichtet answers is a catalogue
        // index.
        std::vector<int> gewichte;
        for (size_t i = 0; i < demoFaecher().size(); ++i) {
            gewichte.push_back(gewicht(static_cast<int>(i), demoFaecher()[i]));
        }
        return m_zufall.gewichtet(gewichte);
    }

    bool frei(int fach, bool lk) const {
        // A subject is free only if it has not been chosen yet and the offer admits it at this
        // level.
        return !m_gewaehlt[static_cast<size_t>(fach)] && m_angebot(fach, lk);
    }

    int zieheLk(bool nurKernfach) {
        return ziehe([&](int i, const DemoFach& fach) {
            // Excluded subjects get weight 0, so only LK-capable subjects that are offered and
            // still unchosen can be drawn.
            return fach.lkMoeglich && frei(i, true) && (!nurKernfach || istKernfach(i))
                       ? fach.lkGewicht
                       : 0;
        });
    }

    // A negative index, meaning nothing could be drawn, is ignored, so a student may end up with
    // fewer than two LKs.
    void nimmLk(int fach) {
        if (fach >= 0) {
            m_gewaehlt[static_cast<size_t>(fach)] = true;
            m_lk.push_back(fach);
        }
    }

    // Adds a GK subject unless it is chosen already or not offered; answers whether it did.
    bool nimmGk(int fach, char art) {
        if (fach < 0 || !frei(fach, false)) {
            return false;
        }
        m_gewaehlt[static_cast<size_t>(fach)] = true;
        m_gk.push_back({fach, art});
        return true;
    }

    // A subject for a required area, weighted by its share in that area.
    int zieheGkPflicht(G gruppe) {
        return ziehe([&](int i, const DemoFach& fach) {
            return frei(i, false) && fach.gruppe == gruppe ? fach.pflichtGewicht : 0;
        });
    }

    // A subject of one area, weighted as a free choice.
    int zieheGkInGruppe(G gruppe) {
        return ziehe([&](int i, const DemoFach& fach) {
            return frei(i, false) && fach.gruppe == gruppe ? fach.wahlGewicht : 0;
        });
    }

    int zieheGkWahl() {
        return ziehe(
            [&](int i, const DemoFach& fach) { return frei(i, false) ? fach.wahlGewicht : 0; });
    }

    bool lkInGruppe(G gruppe) const {
        return std::any_of(m_lk.begin(), m_lk.end(), [&](int fach) {
            return demoFaecher()[static_cast<size_t>(fach)].gruppe == gruppe;
        });
    }

    std::vector<int>& lk() { return m_lk; }
    std::vector<DemoBelegungsWahl>& gk() { return m_gk; }

private:
    CDemoZufall& m_zufall;
    const DemoAngebot& m_angebot;
    std::vector<bool> m_gewaehlt;
    std::vector<int> m_lk;
    std::vector<DemoBelegungsWahl> m_gk;
};

}  // namespace

DemoWahl zieheDemoWahl(CDemoZufall& zufall, const DemoAngebot& angebot) {
    Ziehung ziehung(zufall, angebot);

    // If the first LK is not a core subject, the second one must be. If no core subject is left,
    // the second draw runs again without that restriction.
    const int lk1 = ziehung.zieheLk(false);
    ziehung.nimmLk(lk1);
    int lk2 = ziehung.zieheLk(lk1 >= 0 && !istKernfach(lk1));
    if (lk2 < 0) {
        lk2 = ziehung.zieheLk(false);
    }
    ziehung.nimmLk(lk2);

    // These fixed subjects are skipped silently if the offer lacks them. 'S' marks a written GK
    // and 'X' a plain one, as the oral step below shows.
    ziehung.nimmGk(demoFachIndex("D"), 'S');
    ziehung.nimmGk(demoFachIndex("M"), 'S');
    ziehung.nimmGk(demoFachIndex("G"), 'X');
    ziehung.nimmGk(demoFachIndex("SPO"), 'X');
    ziehung.nimmGk(ziehung.zieheGkPflicht(G::Religion), 'X');
    // A language or science GK is required only when no LK already covers that area.
    if (!ziehung.lkInGruppe(G::Sprache)) {
        ziehung.nimmGk(ziehung.zieheGkPflicht(G::Sprache), 'S');
    }
    if (!ziehung.lkInGruppe(G::Naturwissenschaft)) {
        ziehung.nimmGk(ziehung.zieheGkPflicht(G::Naturwissenschaft), 'X');
    }
    // Entries from this index on are free choices, and the one-year step below relies on that, so
    // it must run before sorting.
    const size_t pflichtZahl = ziehung.gk().size();
    // If the required subjects already reach the target, no free subject is added.
    const size_t ziel = static_cast<size_t>(zufall.zwischen(6, 8));
    while (ziehung.gk().size() < ziel) {
        // Stops early once no subject is free or the drawn one is not offered.
        if (!ziehung.nimmGk(ziehung.zieheGkWahl(), 'X')) {
            break;
        }
    }

    std::vector<DemoBelegungsWahl>& gk = ziehung.gk();
    // One oral examination subject among the GK subjects that are neither written nor sport.
    std::vector<size_t> muendlichMoeglich;
    for (size_t i = 0; i < gk.size(); ++i) {
        if (gk[i].art == 'X' && gk[i].fach != demoFachIndex("SPO")) {
            muendlichMoeglich.push_back(i);
        }
    }
    if (!muendlichMoeglich.empty()) {
        // Exactly one eligible GK becomes oral ('C'); if none is eligible, none does.
        gk[muendlichMoeglich[static_cast<size_t>(
               zufall.bis(static_cast<int>(muendlichMoeglich.size())))]]
            .art = 'C';
    }
    // Now and then a free subject taken in one year only.
    if (gk.size() > pflichtZahl && zufall.prozent(12)) {
        const auto frei = pflichtZahl + static_cast<size_t>(
                                            zufall.bis(static_cast<int>(gk.size() - pflichtZahl)));
        if (gk[frei].art == 'X') {
            gk[frei].art = zufall.prozent(50) ? 'A' : 'B';
        }
    }

    DemoWahl wahl;
    for (int fach : ziehung.lk()) {
        wahl.belegungen.push_back({fach, 'L'});
    }
    // The LKs keep their draw order at the front, and the GKs follow in catalogue order.
    sortiereNachFach(gk);
    wahl.belegungen.insert(wahl.belegungen.end(), gk.begin(), gk.end());
    return wahl;
}

// Takes German, English and mathematics as written courses, then history, sport, a second
// language, two sciences, religion, one social subject and one arts subject. The loop fills up to
// `faecher` courses, or stops earlier once nothing is free or offered.
DemoWahl zieheEinfuehrungsWahl(CDemoZufall& zufall, const DemoAngebot& angebot, int faecher) {
    Ziehung ziehung(zufall, angebot);
    for (const char* pflicht : {"D", "E", "M"}) {
        ziehung.nimmGk(demoFachIndex(pflicht), 'S');
    }
    ziehung.nimmGk(demoFachIndex("G"), 'X');
    ziehung.nimmGk(demoFachIndex("SPO"), 'X');
    ziehung.nimmGk(ziehung.zieheGkPflicht(G::Sprache), 'S');
    ziehung.nimmGk(ziehung.zieheGkPflicht(G::Naturwissenschaft), 'X');
    ziehung.nimmGk(ziehung.zieheGkPflicht(G::Naturwissenschaft), 'X');
    ziehung.nimmGk(ziehung.zieheGkPflicht(G::Religion), 'X');
    ziehung.nimmGk(ziehung.zieheGkInGruppe(G::Gesellschaft), 'X');
    ziehung.nimmGk(ziehung.zieheGkInGruppe(G::Kunst), 'X');
    while (static_cast<int>(ziehung.gk().size()) < faecher) {
        if (!ziehung.nimmGk(ziehung.zieheGkWahl(), 'X')) {
            break;
        }
    }
    std::vector<DemoBelegungsWahl>& gk = ziehung.gk();
    sortiereNachFach(gk);
    return DemoWahl{gk};
}

// 'A' is active only in K12 and 'B' only in K13. For example, ('B', true) answers false and ('A',
// true) answers true, and every other kind is active in both years.
bool demoBelegungAktiv(char art, bool k12) {
    return !((k12 && art == 'B') || (!k12 && art == 'A'));
}
