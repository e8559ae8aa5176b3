#include "exaktewahl.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace {

// Ways to take or leave the courses with several rails of one student; beyond this the
// caller searches in full (real plans have a few such courses per student at most).
constexpr size_t kMaxVerzweigungen = 512;

}  // namespace

void CExakteWahl::leere() {
    m_kandidaten.clear();
    m_zeilen.clear();
    m_fest.clear();
    m_proben.clear();
}

void CExakteWahl::neueZeile() {
    const int anzahl = static_cast<int>(m_kandidaten.size());
    m_zeilen.push_back({anzahl, anzahl});
}

void CExakteWahl::kandidat(std::uint64_t schienen, long long zuwachs, bool selbstKollision) {
    m_kandidaten.push_back({schienen, zuwachs, selbstKollision, std::popcount(schienen) >= 2});
    m_zeilen.back().ende = static_cast<int>(m_kandidaten.size());
}

void CExakteWahl::fest(std::uint64_t schienen, bool selbstKollision) {
    m_fest.push_back({schienen, selbstKollision, zeilen()});
}

bool CExakteWahl::passt(int kandidat, std::uint64_t belegt) const {
    const Kandidat& k = m_kandidaten[static_cast<size_t>(kandidat)];
    return !k.selbstKollision && (k.schienen & belegt) == 0;
}

long long CExakteWahl::kosten(int kandidat, bool ohneKosten) const {
    return ohneKosten ? 0 : m_kandidaten[static_cast<size_t>(kandidat)].zuwachs;
}

bool CExakteWahl::festPasst(int bisZeile, std::uint64_t& belegt) const {
    belegt = 0;
    for (const Fest& fest : m_fest) {
        if (fest.vorZeile > bisZeile) {
            break;
        }
        if (fest.selbstKollision || (fest.schienen & belegt) != 0) {
            return false;
        }
        belegt |= fest.schienen;
    }
    return true;
}

CExakteWahl::Ergebnis CExakteWahl::loese(long long basis, long long deckel) {
    const int anzahl = zeilen();
    m_proben.clear();
    m_zuVerzweigt = false;
    m_potentialeGueltig = false;
    m_wahl.assign(static_cast<size_t>(anzahl), -1);
    m_festgelegt.assign(static_cast<size_t>(anzahl), -1);
    m_zwischen.assign(static_cast<size_t>(anzahl), -1);
    std::uint64_t fest = 0;
    if (festPasst(anzahl, fest)) {
        bool ohneKosten = false;
        if (versucheSchnell(fest, basis, deckel, ohneKosten)) {
            return Ergebnis::Gewaehlt;
        }
        long long ziel = ordneZuOderVerzweige(fest, ohneKosten);
        if (ziel != kKeine) {
            // At the cap every choice has the same value: the last collision-free one wins.
            if (!ohneKosten && basis + ziel >= deckel) {
                ohneKosten = true;
                ziel = 0;
                m_potentialeGueltig = false;
            }
            waehleLetzte(anzahl, fest, ohneKosten, ziel, m_wahl);
            if (!m_zuVerzweigt) {
                return Ergebnis::Gewaehlt;
            }
        }
    }
    if (!m_zuVerzweigt) {
        sammleLetzteProben();
    }
    return m_zuVerzweigt ? Ergebnis::ZuVerzweigt : Ergebnis::KeineWahl;
}

long long CExakteWahl::ordneZuOderVerzweige(std::uint64_t fest, bool ohneKosten) {
    m_potentialeMerken = !ohneKosten;
    const long long ziel = loeseRest(0, zeilen(), fest, ohneKosten, m_wahl);
    m_potentialeMerken = false;
    return ziel;
}

bool CExakteWahl::versucheSchnell(std::uint64_t belegt, long long basis, long long deckel, bool& ohneKosten) {
    // Each row on its cheapest candidate (the last of equal ones): when these rails are all
    // distinct, no choice is cheaper and none equally cheap comes later.
    const int anzahl = zeilen();
    long long schranke = 0;
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        int bester = -1;
        for (int k = anfang(zeile); k < m_zeilen[static_cast<size_t>(zeile)].ende; ++k) {
            if (passt(k, belegt) && (bester < 0 || kosten(k, false) <= kosten(bester, false))) {
                bester = k;
            }
        }
        if (bester < 0) {
            return false;
        }
        schranke += kosten(bester, false);
        m_zwischen[static_cast<size_t>(zeile)] = bester;
    }
    ohneKosten = basis + schranke >= deckel;
    std::uint64_t genommen = belegt;
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        int& wahl = m_zwischen[static_cast<size_t>(zeile)];
        if (ohneKosten) {
            for (int k = m_zeilen[static_cast<size_t>(zeile)].ende - 1; k >= anfang(zeile); --k) {
                if (passt(k, belegt)) {
                    wahl = k;
                    break;
                }
            }
        }
        const std::uint64_t schienen = m_kandidaten[static_cast<size_t>(wahl)].schienen;
        if ((schienen & genommen) != 0) {
            return false;
        }
        genommen |= schienen;
    }
    m_wahl = m_zwischen;
    return true;
}

long long CExakteWahl::loeseRest(int ab, int bis, std::uint64_t belegt, bool ohneKosten, std::vector<int>& loesung) {
    m_mehrfachZeilen.clear();
    size_t verzweigungen = 1;
    for (int zeile = ab; zeile < bis; ++zeile) {
        m_festgelegt[static_cast<size_t>(zeile)] = -1;
        size_t mehrfach = 0;
        bool moeglich = false;
        for (int k = anfang(zeile); k < m_zeilen[static_cast<size_t>(zeile)].ende; ++k) {
            if (passt(k, belegt)) {
                moeglich = true;
                mehrfach += m_kandidaten[static_cast<size_t>(k)].mehrfach ? 1 : 0;
            }
        }
        if (!moeglich) {
            return kKeine;
        }
        if (mehrfach > 0) {
            m_mehrfachZeilen.push_back(zeile);
            verzweigungen *= mehrfach + 1;
            if (verzweigungen > kMaxVerzweigungen) {
                m_zuVerzweigt = true;
                return kKeine;
            }
        }
    }
    if (m_mehrfachZeilen.empty()) {
        return ordneZu(ab, bis, belegt, ohneKosten, loesung, m_potentialeMerken);
    }
    long long bestes = kKeine;
    verzweige(0, ab, bis, belegt, ohneKosten, 0, loesung, bestes);
    return bestes;
}

void CExakteWahl::verzweige(size_t stelle, int ab, int bis, std::uint64_t belegt, bool ohneKosten, long long bisher,
                           std::vector<int>& loesung, long long& bestes) {
    if (stelle == m_mehrfachZeilen.size()) {
        const long long rest = ordneZu(ab, bis, belegt, ohneKosten, m_zwischen, false);
        if (rest != kKeine && bisher + rest < bestes) {
            bestes = bisher + rest;
            for (int zeile = ab; zeile < bis; ++zeile) {
                const int festgelegt = m_festgelegt[static_cast<size_t>(zeile)];
                loesung[static_cast<size_t>(zeile)] = festgelegt >= 0 ? festgelegt : m_zwischen[static_cast<size_t>(zeile)];
            }
        }
        return;
    }
    const int zeile = m_mehrfachZeilen[stelle];
    // The row takes none of its courses with several rails, or one of them.
    verzweige(stelle + 1, ab, bis, belegt, ohneKosten, bisher, loesung, bestes);
    for (int k = anfang(zeile); k < m_zeilen[static_cast<size_t>(zeile)].ende; ++k) {
        const Kandidat& kandidat = m_kandidaten[static_cast<size_t>(k)];
        if (kandidat.mehrfach && passt(k, belegt)) {
            m_festgelegt[static_cast<size_t>(zeile)] = k;
            verzweige(stelle + 1, ab, bis, belegt | kandidat.schienen, ohneKosten, bisher + kosten(k, ohneKosten),
                      loesung, bestes);
            m_festgelegt[static_cast<size_t>(zeile)] = -1;
        }
    }
}

long long CExakteWahl::ordneZu(int ab, int bis, std::uint64_t belegt, bool ohneKosten, std::vector<int>& loesung,
                               bool potentialeMerken) {
    // Columns: the free rails of the rows' single-rail candidates, then one "no rail" column
    // for each row with a candidate without rails. Courses with several rails are the
    // branching's business.
    m_spalteDerSchiene.fill(-1);
    m_problemZeilen.clear();
    m_ohneSchieneSpalte.clear();
    auto erlaubt = [&](int k) { return !m_kandidaten[static_cast<size_t>(k)].mehrfach && passt(k, belegt); };
    int spalten = 0;
    for (int zeile = ab; zeile < bis; ++zeile) {
        if (m_festgelegt[static_cast<size_t>(zeile)] >= 0) {
            continue;
        }
        m_problemZeilen.push_back(zeile);
        bool ohneSchiene = false;
        for (int k = anfang(zeile); k < m_zeilen[static_cast<size_t>(zeile)].ende; ++k) {
            if (!erlaubt(k)) {
                continue;
            }
            const std::uint64_t schienen = m_kandidaten[static_cast<size_t>(k)].schienen;
            if (schienen == 0) {
                ohneSchiene = true;
            } else if (int& spalte = m_spalteDerSchiene[static_cast<size_t>(std::countr_zero(schienen))]; spalte < 0) {
                spalte = spalten++;
            }
        }
        m_ohneSchieneSpalte.push_back(ohneSchiene ? 0 : -1);
    }
    for (int& spalte : m_ohneSchieneSpalte) {
        if (spalte == 0) {
            spalte = spalten++;
        }
    }
    const int zeilenZahl = static_cast<int>(m_problemZeilen.size());
    m_zuordnung.neu(zeilenZahl, spalten);
    m_kandidatAnSpalte.assign(static_cast<size_t>(zeilenZahl * spalten), -1);
    for (int p = 0; p < zeilenZahl; ++p) {
        const int zeile = m_problemZeilen[static_cast<size_t>(p)];
        for (int k = anfang(zeile); k < m_zeilen[static_cast<size_t>(zeile)].ende; ++k) {
            if (!erlaubt(k)) {
                continue;
            }
            const std::uint64_t schienen = m_kandidaten[static_cast<size_t>(k)].schienen;
            const int spalte = schienen == 0 ? m_ohneSchieneSpalte[static_cast<size_t>(p)]
                                             : m_spalteDerSchiene[static_cast<size_t>(std::countr_zero(schienen))];
            // Of equal costs in one column the later candidate, as the reference prefers.
            if (kosten(k, ohneKosten) <= m_zuordnung.kosten(p, spalte)) {
                m_zuordnung.setzeKosten(p, spalte, kosten(k, ohneKosten));
                m_kandidatAnSpalte[static_cast<size_t>(p * spalten + spalte)] = k;
            }
        }
    }
    const long long summe = m_zuordnung.loese();
    if (summe >= kKeine) {
        return kKeine;
    }
    for (int p = 0; p < zeilenZahl; ++p) {
        loesung[static_cast<size_t>(m_problemZeilen[static_cast<size_t>(p)])] =
            m_kandidatAnSpalte[static_cast<size_t>(p * spalten + m_zuordnung.spalteVon(p))];
    }
    if (potentialeMerken) {
        m_potentialeGueltig = true;
        m_potentialZeile.assign(static_cast<size_t>(zeilen()), 0);
        m_potentialOhneSchiene.assign(static_cast<size_t>(zeilen()), 0);
        for (int p = 0; p < zeilenZahl; ++p) {
            const auto zeile = static_cast<size_t>(m_problemZeilen[static_cast<size_t>(p)]);
            m_potentialZeile[zeile] = m_zuordnung.potentialZeile(p);
            const int ohne = m_ohneSchieneSpalte[static_cast<size_t>(p)];
            m_potentialOhneSchiene[zeile] = ohne >= 0 ? m_zuordnung.potentialSpalte(ohne) : 0;
        }
        for (size_t bit = 0; bit < m_spalteDerSchiene.size(); ++bit) {
            const int spalte = m_spalteDerSchiene[bit];
            m_potentialSchiene[bit] = spalte >= 0 ? m_zuordnung.potentialSpalte(spalte) : 0;
        }
    }
    return summe;
}

bool CExakteWahl::eng(int zeile, int kandidat) const {
    const Kandidat& k = m_kandidaten[static_cast<size_t>(kandidat)];
    if (k.mehrfach) {
        return true;
    }
    const long long spalte = k.schienen == 0 ? m_potentialOhneSchiene[static_cast<size_t>(zeile)]
                                             : m_potentialSchiene[static_cast<size_t>(std::countr_zero(k.schienen))];
    return k.zuwachs - m_potentialZeile[static_cast<size_t>(zeile)] - spalte == 0;
}

void CExakteWahl::waehleLetzte(int bis, std::uint64_t basis, bool ohneKosten, long long ziel,
                               std::vector<int>& loesung) {
    // What the rows from each one on add at least: a cut before any assignment is solved.
    m_restMinimum.assign(static_cast<size_t>(bis) + 1, 0);
    for (int zeile = bis - 1; zeile >= 0; --zeile) {
        long long minimum = LLONG_MAX;
        for (int k = anfang(zeile); k < m_zeilen[static_cast<size_t>(zeile)].ende; ++k) {
            if (passt(k, basis)) {
                minimum = std::min(minimum, kosten(k, ohneKosten));
            }
        }
        m_restMinimum[static_cast<size_t>(zeile)] =
            m_restMinimum[static_cast<size_t>(zeile) + 1] + (minimum == LLONG_MAX ? 0 : minimum);
    }
    m_versuch.assign(static_cast<size_t>(zeilen()), -1);
    std::uint64_t belegt = basis;
    long long summe = 0;
    for (int zeile = 0; zeile < bis; ++zeile) {
        int& wahl = loesung[static_cast<size_t>(zeile)];
        for (int k = m_zeilen[static_cast<size_t>(zeile)].ende - 1; k >= anfang(zeile) && k != wahl; --k) {
            if (!passt(k, belegt)) {
                continue;
            }
            const long long bisher = summe + kosten(k, ohneKosten);
            if (bisher + m_restMinimum[static_cast<size_t>(zeile) + 1] > ziel ||
                (!ohneKosten && m_potentialeGueltig && !eng(zeile, k))) {
                continue;
            }
            const long long rest =
                loeseRest(zeile + 1, bis, belegt | m_kandidaten[static_cast<size_t>(k)].schienen, ohneKosten, m_versuch);
            if (m_zuVerzweigt) {
                return;
            }
            if (rest != kKeine && bisher + rest == ziel) {
                wahl = k;
                std::copy(m_versuch.begin() + zeile + 1, m_versuch.begin() + bis, loesung.begin() + zeile + 1);
                break;
            }
        }
        belegt |= m_kandidaten[static_cast<size_t>(wahl)].schienen;
        summe += kosten(wahl, ohneKosten);
    }
}

void CExakteWahl::sammleLetzteProben() {
    // Row i was last set by the last trial that reached it: the last collision-free choice of
    // rows 0..i among the rails kept before it. Trials come in the reference's order, so the
    // choices, compared as sequences (a prefix first), give the order of the settings.
    const int anzahl = zeilen();
    std::vector<std::vector<int>> pfade;
    std::vector<int> pfad(static_cast<size_t>(anzahl), -1);
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        std::uint64_t basis = 0;
        if (!festPasst(zeile, basis) || loeseRest(0, zeile + 1, basis, true, pfad) == kKeine) {
            break;
        }
        waehleLetzte(zeile + 1, basis, true, 0, pfad);
        if (m_zuVerzweigt) {
            return;
        }
        pfade.emplace_back(pfad.begin(), pfad.begin() + zeile + 1);
    }
    std::vector<size_t> reihenfolge(pfade.size());
    for (size_t i = 0; i < reihenfolge.size(); ++i) {
        reihenfolge[i] = i;
    }
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](size_t a, size_t b) {
        return std::lexicographical_compare(pfade[a].begin(), pfade[a].end(), pfade[b].begin(), pfade[b].end());
    });
    for (const size_t zeile : reihenfolge) {
        const int kandidat = pfade[zeile].back();
        m_proben.emplace_back(static_cast<int>(zeile), kandidat - anfang(static_cast<int>(zeile)));
    }
}
