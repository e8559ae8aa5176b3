/*
 * Picks one candidate per row so that the chosen rails are pairwise disjoint and clear of the
 * fixed entries, at the least total cost. Among equally cheap choices it takes the last one in
 * row-by-row candidate order. Rows, candidates and fixed entries come in through neueZeile,
 * kandidat and fest, and a warm start through vermute; then loese solves. loese tries each row's
 * cheapest candidate first; otherwise it branches on multi-rail candidates, solves each branch as
 * an assignment, and walks tight edges to the last optimal choice. When nothing fits, it records
 * prefix samples in m_proben.
 */
#include "exaktewahl.h"

#include <algorithm>
#include <bit>

namespace {

// Ways to take or leave the courses with several rails of one student; beyond this the
// caller searches in full (real plans have a few such courses per student at most).
constexpr size_t kMaxZweige = 512;

}  // namespace

// The stored potentials stay, but they are only used again with a guess that has one entry per
// row.
void CExakteWahl::leere() {
    m_kandidaten.clear();
    m_zeilen.clear();
    m_fest.clear();
    m_proben.clear();
    m_vermutung.clear();
}

// The guess holds, per row, a candidate number counted from the row's first candidate. The
// potentials are keyed by rail bit and by row, as merkePotentiale leaves them. They seed the
// assignment only when the guess has one entry per row and there are no multi-rail branches.
void CExakteWahl::vermute(const std::vector<int>& wahl, const std::array<long long, 64>& schienen,
                          const std::vector<long long>& ohneSchiene) {
    m_vermutung = wahl;
    m_potentialSchiene = schienen;
    m_potentialOhneSchiene = ohneSchiene;
}

// The new row starts with an empty candidate range at the current end. kandidat widens the last
// row, so it must follow neueZeile.
void CExakteWahl::neueZeile() {
    const int anzahl = static_cast<int>(m_kandidaten.size());
    m_zeilen.push_back({anzahl, anzahl});
}

void CExakteWahl::kandidat(std::uint64_t schienen, long long zuwachs, bool selbstKollision) {
    // mehrfach is true when more than one rail bit is set: 0b0110 & 0b0101 = 0b0100 is nonzero,
    // while 0b0100 & 0b0011 = 0. A candidate without rails (0) counts as single.
    m_kandidaten.push_back({schienen, zuwachs, selbstKollision, (schienen & (schienen - 1)) != 0});
    m_zeilen.back().ende = static_cast<int>(m_kandidaten.size());
}

void CExakteWahl::fest(std::uint64_t schienen, bool selbstKollision) {
    // vorZeile is the row to be opened next. festPasst applies this entry to every prefix that
    // reaches that row, which relies on vorZeile never falling between leere calls.
    m_fest.push_back({schienen, selbstKollision, zeilen()});
}

// A self-colliding candidate never fits, whatever is occupied.
bool CExakteWahl::passt(int kandidat, std::uint64_t belegt) const {
    const Kandidat& k = m_kandidaten[static_cast<size_t>(kandidat)];
    return !k.selbstKollision && (k.schienen & belegt) == 0;
}

long long CExakteWahl::kosten(int kandidat, bool ohneKosten) const {
    return ohneKosten ? 0 : m_kandidaten[static_cast<size_t>(kandidat)].zuwachs;
}

// Stops at the first entry recorded for a later row, which works because entries arrive with
// growing vorZeile. Two fixed entries sharing a rail, or a self-colliding one, make every choice
// impossible.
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
    // Both vectors get one slot per row; -1 means not chosen, or not fixed by a branch.
    m_wahl.assign(static_cast<size_t>(anzahl), -1);
    m_festgelegt.assign(static_cast<size_t>(anzahl), -1);
    std::uint64_t fest = 0;
    // When the fixed entries already clash, no choice exists and only the samples below are
    // gathered.
    if (festPasst(anzahl, fest)) {
        bool ohneKosten = false;
        m_potentialeBekannt = false;
        const bool gewaehlt = versucheSchnell(fest, basis, deckel, ohneKosten);
        // Tells the caller that costs were dropped because even the cheapest bound reaches the
        // cap.
        m_amDeckel = ohneKosten;
        if (gewaehlt) {
            // Row minima and zero column potentials prove it.
            m_potentialeBekannt = !ohneKosten;
            m_potentialSchiene.fill(0);
            m_potentialOhneSchiene.assign(static_cast<size_t>(anzahl), 0);
            return Ergebnis::Gewaehlt;
        }
        // The guess helps the assignment of all rows only, and only with the costs.
        m_mitVermutung = !ohneKosten && static_cast<int>(m_vermutung.size()) == anzahl &&
                         static_cast<int>(m_potentialOhneSchiene.size()) == anzahl;
        // ziel is the cheapest branch total; with costs dropped it is 0 for any feasible branch.
        // It is kKeine when no branch is feasible or when the branching exceeded kMaxZweige.
        long long ziel = bewerteZweige(anzahl, fest, ohneKosten);
        m_mitVermutung = false;
        if (ziel != kKeine) {
            // At the cap every choice has the same value: the last collision-free one wins.
            if (!ohneKosten && basis + ziel >= deckel) {
                ohneKosten = true;
                m_amDeckel = true;
                ziel = 0;
                m_zuordnungVomZweig0 = false;
            }
            waehleLetzte(anzahl, fest, ohneKosten, ziel, m_wahl);
            // Potentials are kept only from a single-branch run with costs, since m_zuordnung then
            // still holds the solution that was walked.
            if (!ohneKosten && m_zweigSumme.size() == 1) {
                merkePotentiale();
            }
            return Ergebnis::Gewaehlt;
        }
        m_potentialeBekannt = false;
    }
    // sammleLetzteProben may itself set m_zuVerzweigt; the answer is then ZuVerzweigt.
    if (!m_zuVerzweigt) {
        sammleLetzteProben();
    }
    return m_zuVerzweigt ? Ergebnis::ZuVerzweigt : Ergebnis::KeineWahl;
}

// Copies column potentials back to the keys vermute expects: each rail bit that had a column, and
// each row's no-rail column by row number. Anything without a column keeps zero.
void CExakteWahl::merkePotentiale() {
    m_potentialeBekannt = true;
    m_potentialSchiene.fill(0);
    m_potentialOhneSchiene.assign(m_zeilen.size(), 0);
    for (size_t bit = 0; bit < m_spalteDerSchiene.size(); ++bit) {
        if (m_spalteDerSchiene[bit] >= 0) {
            m_potentialSchiene[bit] = m_zuordnung.potentialSpalte(m_spalteDerSchiene[bit]);
        }
    }
    for (size_t p = 0; p < m_zeileDesProblems.size(); ++p) {
        if (m_ohneSchieneSpalte[p] >= 0) {
            m_potentialOhneSchiene[static_cast<size_t>(m_zeileDesProblems[p])] =
                m_zuordnung.potentialSpalte(m_ohneSchieneSpalte[p]);
        }
    }
}

bool CExakteWahl::versucheSchnell(std::uint64_t belegt, long long basis, long long deckel, bool& ohneKosten) {
    // Each row on its cheapest candidate (the last of equal ones): when these rails are all
    // distinct, no choice is cheaper and none equally cheap comes later.
    const int anzahl = zeilen();
    long long schranke = 0;
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        int bester = -1;
        for (int k = anfang(zeile); k < ende(zeile); ++k) {
            // Using <= lets a later, equally cheap candidate replace an earlier one.
            if (passt(k, belegt) && (bester < 0 || kosten(k, false) <= kosten(bester, false))) {
                bester = k;
            }
        }
        // If a row has no candidate fitting the fixed rails, bewerteZweige meets the same row and
        // answers kKeine.
        if (bester < 0) {
            return false;
        }
        schranke += kosten(bester, false);
        m_wahl[static_cast<size_t>(zeile)] = bester;
    }
    // For example, basis 100, cheapest sum 25 and deckel 120 give 125 ≥ 120, so costs no longer
    // decide. Each row then moves to its last fitting candidate, and if those are disjoint they
    // form the last choice of all.
    ohneKosten = basis + schranke >= deckel;
    std::uint64_t genommen = belegt;
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        int& wahl = m_wahl[static_cast<size_t>(zeile)];
        if (ohneKosten) {
            for (int k = ende(zeile) - 1; k >= anfang(zeile); --k) {
                if (passt(k, belegt)) {
                    wahl = k;
                    break;
                }
            }
        }
        // Each row is checked only against earlier rows' choices; one clash sends loese to the
        // full search.
        const std::uint64_t schienen = m_kandidaten[static_cast<size_t>(wahl)].schienen;
        if ((schienen & genommen) != 0) {
            return false;
        }
        genommen |= schienen;
    }
    return true;
}

long long CExakteWahl::bewerteZweige(int bis, std::uint64_t basis, bool ohneKosten) {
    m_mehrfachZeilen.clear();
    m_zweigWahl.clear();
    m_zweigSumme.clear();
    size_t zweige = 1;
    for (int zeile = 0; zeile < bis; ++zeile) {
        // Clears branch picks left from an earlier call, for the rows in range.
        m_festgelegt[static_cast<size_t>(zeile)] = -1;
        size_t mehrfach = 0;
        bool moeglich = false;
        for (int k = anfang(zeile); k < ende(zeile); ++k) {
            if (passt(k, basis)) {
                moeglich = true;
                mehrfach += m_kandidaten[static_cast<size_t>(k)].mehrfach ? 1 : 0;
            }
        }
        if (!moeglich) {
            return kKeine;
        }
        // A row with k fitting multi-rail candidates has k+1 ways (none or one of them). A row
        // without such candidates adds no branch.
        if (mehrfach > 0) {
            m_mehrfachZeilen.push_back(zeile);
            zweige *= mehrfach + 1;
            if (zweige > kMaxZweige) {
                m_zuVerzweigt = true;
                return kKeine;
            }
        }
    }
    // The branch taking no multi-rail candidate always exists, so m_zweigSumme is never empty when
    // min_element runs.
    sammleZweige(0, bis, basis, ohneKosten, 0);
    // With no multi-rail rows there is one branch, and m_zuordnung still holds its solution for
    // waehleLetzte to reuse.
    m_zuordnungVomZweig0 = m_zweigSumme.size() == 1;
    return *std::min_element(m_zweigSumme.begin(), m_zweigSumme.end());
}

// Depth-first over m_mehrfachZeilen. At each leaf the rest is solved as an assignment, and the
// branch's picks (-1 for none) go into m_zweigWahl, one block per branch in leaf order. The branch
// total is the cost of its multi-rail picks plus the assignment sum, or kKeine.
void CExakteWahl::sammleZweige(size_t stelle, int bis, std::uint64_t belegt, bool ohneKosten, long long bisher) {
    if (stelle == m_mehrfachZeilen.size()) {
        const long long rest = ordneZu(bis, belegt, ohneKosten);
        for (const int zeile : m_mehrfachZeilen) {
            m_zweigWahl.push_back(m_festgelegt[static_cast<size_t>(zeile)]);
        }
        m_zweigSumme.push_back(rest == kKeine ? kKeine : bisher + rest);
        return;
    }
    // The row takes none of its courses with several rails, or one of them.
    const int zeile = m_mehrfachZeilen[stelle];
    sammleZweige(stelle + 1, bis, belegt, ohneKosten, bisher);
    for (int k = anfang(zeile); k < ende(zeile); ++k) {
        const Kandidat& kandidat = m_kandidaten[static_cast<size_t>(k)];
        if (kandidat.mehrfach && passt(k, belegt)) {
            m_festgelegt[static_cast<size_t>(zeile)] = k;
            sammleZweige(stelle + 1, bis, belegt | kandidat.schienen, ohneKosten, bisher + kosten(k, ohneKosten));
            m_festgelegt[static_cast<size_t>(zeile)] = -1;
        }
    }
}

// Copies block `zweig` of m_zweigWahl into m_festgelegt. Returns basis plus the rails those picks
// occupy.
std::uint64_t CExakteWahl::setzeZweig(size_t zweig, std::uint64_t basis) {
    std::uint64_t belegt = basis;
    for (size_t i = 0; i < m_mehrfachZeilen.size(); ++i) {
        const int kandidat = m_zweigWahl[zweig * m_mehrfachZeilen.size() + i];
        m_festgelegt[static_cast<size_t>(m_mehrfachZeilen[i])] = kandidat;
        if (kandidat >= 0) {
            belegt |= m_kandidaten[static_cast<size_t>(kandidat)].schienen;
        }
    }
    return belegt;
}

// Walks every branch whose total equals ziel (or every feasible branch when costs are dropped) to
// its last choice. lexicographical_compare is true when the kept vector is smaller, so a larger
// choice from a later branch replaces it.
void CExakteWahl::waehleLetzte(int bis, std::uint64_t basis, bool ohneKosten, long long ziel,
                               std::vector<int>& wahl) {
    bool gefunden = false;
    for (size_t zweig = 0; zweig < m_zweigSumme.size(); ++zweig) {
        const long long summe = m_zweigSumme[zweig];
        if (summe == kKeine || (!ohneKosten && summe != ziel)) {
            continue;
        }
        const std::uint64_t belegt = setzeZweig(zweig, basis);
        // The assignment from bewerteZweige is still current only in the single-branch case;
        // otherwise the branch is solved again before walking.
        if (!(m_zuordnungVomZweig0 && zweig == 0)) {
            ordneZu(bis, belegt, ohneKosten);
        }
        m_kandidatenVektor.assign(static_cast<size_t>(bis), -1);
        gehe(bis, m_kandidatenVektor);
        if (!gefunden || std::lexicographical_compare(wahl.begin(), wahl.begin() + bis, m_kandidatenVektor.begin(),
                                                      m_kandidatenVektor.end())) {
            std::copy(m_kandidatenVektor.begin(), m_kandidatenVektor.end(), wahl.begin());
            gefunden = true;
        }
    }
}

long long CExakteWahl::ordneZu(int bis, std::uint64_t belegt, bool ohneKosten) {
    // Columns: the free rails of the rows' single-rail candidates, then one "no rail" column
    // for each row with a candidate without rails. Courses with several rails are the
    // branches' business.
    m_belegtZweig = belegt;
    m_ohneKostenZweig = ohneKosten;
    m_spalteDerSchiene.fill(-1);
    m_problemZeile.assign(static_cast<size_t>(bis), -1);
    m_zeileDesProblems.clear();
    m_ohneSchieneSpalte.clear();
    auto erlaubt = [&](int k) { return !m_kandidaten[static_cast<size_t>(k)].mehrfach && passt(k, belegt); };
    int spalten = 0;
    for (int zeile = 0; zeile < bis; ++zeile) {
        if (m_festgelegt[static_cast<size_t>(zeile)] >= 0) {
            continue;
        }
        m_problemZeile[static_cast<size_t>(zeile)] = static_cast<int>(m_zeileDesProblems.size());
        m_zeileDesProblems.push_back(zeile);
        bool ohneSchiene = false;
        for (int k = anfang(zeile); k < ende(zeile); ++k) {
            if (!erlaubt(k)) {
                continue;
            }
            const std::uint64_t schienen = m_kandidaten[static_cast<size_t>(k)].schienen;
            if (schienen == 0) {
                ohneSchiene = true;
            } else if (int& neue = m_spalteDerSchiene[static_cast<size_t>(std::countr_zero(schienen))]; neue < 0) {
                neue = spalten++;
            }
        }
        // No-rail columns are numbered after all rail columns, in row order.
        m_ohneSchieneSpalte.push_back(ohneSchiene ? 0 : -1);
    }
    for (int& ohne : m_ohneSchieneSpalte) {
        if (ohne == 0) {
            ohne = spalten++;
        }
    }
    const int zeilenZahl = static_cast<int>(m_zeileDesProblems.size());
    m_zuordnung.neu(zeilenZahl, spalten);
    for (int p = 0; p < zeilenZahl; ++p) {
        const int zeile = m_zeileDesProblems[static_cast<size_t>(p)];
        for (int k = anfang(zeile); k < ende(zeile); ++k) {
            if (erlaubt(k)) {
                const int s = spalte(p, k);
                // Two candidates of a row landing on the same column leave it the lower cost; for
                // example, 5 and 3 give 3.
                m_zuordnung.setzeKosten(p, s, std::min(m_zuordnung.kosten(p, s), kosten(k, ohneKosten)));
            }
        }
    }
    // The guess names single candidates per row, so it is only used when no row is fixed by a
    // branch.
    if (m_mitVermutung && m_mehrfachZeilen.empty()) {
        starteBeiVermutung(spalten);
    }
    const long long summe = m_zuordnung.loese();
    // A sum at or above kKeine means this branch has no complete assignment.
    if (summe >= kKeine) {
        return kKeine;
    }
    m_spalteVon.resize(static_cast<size_t>(zeilenZahl));
    m_zeileAn.assign(static_cast<size_t>(spalten), -1);
    m_mussBedeckt.resize(static_cast<size_t>(spalten));
    for (int p = 0; p < zeilenZahl; ++p) {
        m_spalteVon[static_cast<size_t>(p)] = m_zuordnung.spalteVon(p);
        m_zeileAn[static_cast<size_t>(m_zuordnung.spalteVon(p))] = p;
    }
    for (int s = 0; s < spalten; ++s) {
        // A tight edge costs its row potential plus its column potential, so a tight matching
        // costs the row potentials plus its covered columns' potentials. A column with negative
        // potential that lost its row would change that sum, so nimmSpalte and deckeAb keep such
        // columns covered.
        m_mussBedeckt[static_cast<size_t>(s)] = m_zuordnung.potentialSpalte(s) < 0 ? 1 : 0;
    }
    return summe;
}

void CExakteWahl::starteBeiVermutung(int spalten) {
    // The guess's pairs and the potentials that came with it, per column of this assignment.
    m_startSpalte.assign(m_zeileDesProblems.size(), -1);
    m_startPotentiale.assign(static_cast<size_t>(spalten), 0);
    for (size_t bit = 0; bit < m_spalteDerSchiene.size(); ++bit) {
        if (m_spalteDerSchiene[bit] >= 0) {
            m_startPotentiale[static_cast<size_t>(m_spalteDerSchiene[bit])] = m_potentialSchiene[bit];
        }
    }
    for (size_t p = 0; p < m_zeileDesProblems.size(); ++p) {
        const int zeile = m_zeileDesProblems[p];
        if (m_ohneSchieneSpalte[p] >= 0) {
            m_startPotentiale[static_cast<size_t>(m_ohneSchieneSpalte[p])] =
                m_potentialOhneSchiene[static_cast<size_t>(zeile)];
        }
        // The number counts from the row's first candidate. It is dropped, leaving the row without
        // a start column (-1), when it is out of range, multi-rail, or no longer fits the branch's
        // rails.
        const int nummer = m_vermutung[static_cast<size_t>(zeile)];
        const int k = anfang(zeile) + nummer;
        if (nummer >= 0 && k < ende(zeile) && !m_kandidaten[static_cast<size_t>(k)].mehrfach &&
            passt(k, m_belegtZweig)) {
            m_startSpalte[p] = spalte(static_cast<int>(p), k);
        }
    }
    m_zuordnung.setzeStart(m_startSpalte, m_startPotentiale);
}

int CExakteWahl::spalte(int problemZeile, int kandidat) const {
    const std::uint64_t schienen = m_kandidaten[static_cast<size_t>(kandidat)].schienen;
    return schienen == 0 ? m_ohneSchieneSpalte[static_cast<size_t>(problemZeile)]
                         : m_spalteDerSchiene[static_cast<size_t>(std::countr_zero(schienen))];
}

// Tight means zero reduced cost under the current potentials. gehe, findeSpalte and deckeAb move
// rows only along such edges, so the total stays that of the solved assignment.
bool CExakteWahl::eng(int zeile, int kandidat) const {
    if (m_kandidaten[static_cast<size_t>(kandidat)].mehrfach || !passt(kandidat, m_belegtZweig)) {
        return false;
    }
    const int p = m_problemZeile[static_cast<size_t>(zeile)];
    return kosten(kandidat, m_ohneKostenZweig) - m_zuordnung.potentialZeile(p) -
               m_zuordnung.potentialSpalte(spalte(p, kandidat)) ==
           0;
}

// Settles rows front to back. Each row takes its highest-numbered tight candidate whose column it
// already holds or can take over without moving a row settled earlier, and that row is then
// locked.
void CExakteWahl::gehe(int bis, std::vector<int>& wahl) {
    m_gesperrt.assign(m_zeileDesProblems.size(), 0);
    for (int zeile = 0; zeile < bis; ++zeile) {
        const int festgelegt = m_festgelegt[static_cast<size_t>(zeile)];
        if (festgelegt >= 0) {
            wahl[static_cast<size_t>(zeile)] = festgelegt;
            continue;
        }
        const int p = m_problemZeile[static_cast<size_t>(zeile)];
        // The matching in hand always fits, so some candidate is taken.
        for (int k = ende(zeile) - 1; k >= anfang(zeile); --k) {
            if (!eng(zeile, k)) {
                continue;
            }
            const int s = spalte(p, k);
            // Staying on the column already held needs no rearrangement.
            if (s == m_spalteVon[static_cast<size_t>(p)] || nimmSpalte(p, s)) {
                wahl[static_cast<size_t>(zeile)] = k;
                m_gesperrt[static_cast<size_t>(p)] = 1;
                break;
            }
        }
    }
}

// Moves row p to neueSpalte. The row evicted from there looks for another tight column without
// moving locked rows. If p's old column must stay covered, deckeAb pulls another row into it. On
// failure both maps are restored from the copies. p is locked only during the attempt, and gehe
// locks it again on success.
bool CExakteWahl::nimmSpalte(int p, int neueSpalte) {
    const int andere = m_zeileAn[static_cast<size_t>(neueSpalte)];
    if (andere >= 0 && m_gesperrt[static_cast<size_t>(andere)] != 0) {
        return false;
    }
    m_sicherungSpalteVon = m_spalteVon;
    m_sicherungZeileAn = m_zeileAn;
    const int alte = m_spalteVon[static_cast<size_t>(p)];
    m_zeileAn[static_cast<size_t>(alte)] = -1;
    m_spalteVon[static_cast<size_t>(p)] = neueSpalte;
    m_zeileAn[static_cast<size_t>(neueSpalte)] = p;
    m_gesperrt[static_cast<size_t>(p)] = 1;
    bool moeglich = true;
    if (andere >= 0) {
        m_besucht.assign(m_zeileAn.size(), 0);
        m_spalteVon[static_cast<size_t>(andere)] = -1;
        moeglich = findeSpalte(andere);
    }
    if (moeglich && m_mussBedeckt[static_cast<size_t>(alte)] != 0 && m_zeileAn[static_cast<size_t>(alte)] < 0) {
        m_besuchtZeile.assign(m_spalteVon.size(), 0);
        moeglich = deckeAb(alte);
    }
    m_gesperrt[static_cast<size_t>(p)] = 0;
    if (!moeglich) {
        m_spalteVon = m_sicherungSpalteVon;
        m_zeileAn = m_sicherungZeileAn;
    }
    return moeglich;
}

// Depth-first augmenting path. m_besucht lets each column be tried once per attempt, so the search
// ends; a column held by a locked row is skipped.
bool CExakteWahl::findeSpalte(int p) {
    const int zeile = m_zeileDesProblems[static_cast<size_t>(p)];
    for (int k = anfang(zeile); k < ende(zeile); ++k) {
        if (!eng(zeile, k)) {
            continue;
        }
        const int s = spalte(p, k);
        if (m_besucht[static_cast<size_t>(s)] != 0) {
            continue;
        }
        m_besucht[static_cast<size_t>(s)] = 1;
        const int andere = m_zeileAn[static_cast<size_t>(s)];
        if (andere >= 0 && m_gesperrt[static_cast<size_t>(andere)] != 0) {
            continue;
        }
        if (andere < 0 || findeSpalte(andere)) {
            m_spalteVon[static_cast<size_t>(p)] = s;
            m_zeileAn[static_cast<size_t>(s)] = p;
            return true;
        }
    }
    return false;
}

bool CExakteWahl::deckeAb(int freieSpalte) {
    // A row that may move into the column; the column it leaves must be covered in turn
    // unless its potential is zero.
    for (size_t p = 0; p < m_zeileDesProblems.size(); ++p) {
        if (m_gesperrt[p] != 0 || m_besuchtZeile[p] != 0) {
            continue;
        }
        const int zeile = m_zeileDesProblems[p];
        bool kann = false;
        for (int k = anfang(zeile); k < ende(zeile) && !kann; ++k) {
            kann = eng(zeile, k) && spalte(static_cast<int>(p), k) == freieSpalte;
        }
        if (!kann) {
            continue;
        }
        m_besuchtZeile[p] = 1;
        const int bisher = m_spalteVon[p];
        m_spalteVon[p] = freieSpalte;
        m_zeileAn[static_cast<size_t>(freieSpalte)] = static_cast<int>(p);
        m_zeileAn[static_cast<size_t>(bisher)] = -1;
        // A column whose flag is 0 may stay empty, which ends the chain.
        if (m_mussBedeckt[static_cast<size_t>(bisher)] == 0 || deckeAb(bisher)) {
            return true;
        }
        // The move is undone and the next row is tried.
        m_spalteVon[p] = bisher;
        m_zeileAn[static_cast<size_t>(bisher)] = static_cast<int>(p);
        m_zeileAn[static_cast<size_t>(freieSpalte)] = -1;
    }
    return false;
}

// Scans back from the row's end, so the highest-numbered fitting candidate wins; -1 when none
// fits.
int CExakteWahl::letzterPassender(int zeile, std::uint64_t belegt) const {
    for (int k = ende(zeile) - 1; k >= anfang(zeile); --k) {
        if (passt(k, belegt)) {
            return k;
        }
    }
    return -1;
}

void CExakteWahl::sammleLetzteProben() {
    // Row i was last set by the last trial that reached it: the last collision-free choice of
    // rows 0..i among the rails kept before it. Trials come in the reference's order, so the
    // choices, compared as sequences (a prefix first), give the order of the settings.
    const int anzahl = zeilen();
    std::vector<std::vector<int>> pfade;
    std::vector<int> pfad(static_cast<size_t>(anzahl), -1);
    std::uint64_t genommen = 0;  // the rails of the rows' choice so far
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        std::uint64_t basis = 0;
        // Fixed entries recorded before this row opened apply. Longer prefixes include all of
        // them, so a clash ends collection for good.
        if (!festPasst(zeile, basis)) {
            break;
        }
        // Every choice of rows 0..i restricted to rows 0..i-1 is one of theirs, so it is no later
        // than their last one: when that one still fits the rails kept now and the row has a
        // candidate beside it, the row's last such candidate extends it to the last choice.
        // Only where it does not is the choice searched (the case that is not collision-free at
        // the end mostly extends until a few rows before it).
        const int erweiterung = (genommen & basis) == 0 ? letzterPassender(zeile, basis | genommen) : -1;
        if (erweiterung >= 0) {
            pfad[static_cast<size_t>(zeile)] = erweiterung;
        } else {
            // kKeine also comes from too many branches. In that case m_zuVerzweigt stays set, and
            // loese reports ZuVerzweigt.
            if (bewerteZweige(zeile + 1, basis, true) == kKeine) {
                break;
            }
            waehleLetzte(zeile + 1, basis, true, 0, pfad);
        }
        // Rebuilt from the stored prefix, because the full search may have changed earlier rows as
        // well.
        genommen = 0;
        for (int z = 0; z <= zeile; ++z) {
            genommen |= m_kandidaten[static_cast<size_t>(pfad[static_cast<size_t>(z)])].schienen;
        }
        pfade.emplace_back(pfad.begin(), pfad.begin() + zeile + 1);
    }
    std::vector<size_t> reihenfolge(pfade.size());
    for (size_t i = 0; i < reihenfolge.size(); ++i) {
        reihenfolge[i] = i;
    }
    // Prefixes compare element by element, and a prefix sorts before its extensions. For example,
    // [2] followed by [1,4] sorts as [1,4], [2], so row 1's sample comes first.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](size_t a, size_t b) {
        return std::lexicographical_compare(pfade[a].begin(), pfade[a].end(), pfade[b].begin(), pfade[b].end());
    });
    for (const size_t zeile : reihenfolge) {
        const int kandidat = pfade[zeile].back();
        // Each sample is a row and its last candidate, counted from the row's first candidate.
        m_proben.emplace_back(static_cast<int>(zeile), kandidat - anfang(static_cast<int>(zeile)));
    }
}
