#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

// Improves a student's present courses to the choice the exact search would make, by
// exchanges, or proves that they are it already. After one student moves most others keep
// their courses or change one or two: that costs a fraction of a solution from scratch.
//
// The problem is that of CExakteWahl with single-rail and railless courses only: rows choose
// one candidate each; each candidate occupies one column (a rail, or its row's own "no rail"
// column); chosen columns must be distinct. The answer is the cheapest choice and, among equal
// ones, the last in the order of trials (the largest sequence of candidate numbers, the first
// row weighing most). That tie rule is the same as a cost perturbed by each row's candidate
// number at a row weight W_i = B^(n-1-i), B the longest row's length: then the answer is the
// unique cheapest choice under (cost, -sum number * W_i), compared in that order.
//
// A choice is the unique cheapest exactly when no exchange improves it: no cycle of rows
// moving into each other's columns and no chain of such moves ending in a free column at a
// negative (perturbed) sum. Shortest paths over the columns find one or show there is none;
// one found is carried out and the search repeats (cycle cancelling, each step strictly
// better, so it ends).
//
// The path search adds and compares one number per path: its cost times a scale above any sum
// of ranks a path can reach, plus that sum. So (cost, rank) compare in that order with one
// comparison. A problem whose amounts would not fit that number is given up.
//
// A row without a usable present course (none, or one whose column another row holds) starts
// on a stand-in column of its own that costs more than any choice: the first exchanges move
// it onto a course, as an augmenting path would.
class CWahlBestaetigung {
public:
    enum class Ergebnis {
        Erreicht,    // the choice is the answer
        KeineWahl,   // there is no collision-free choice
        Aufgegeben,  // too many rows for the row weights, amounts too large for the path sums, or
                     // more steps needed: the caller solves in full
    };

    // Starts a problem of `zeilen` rows, none longer than `laengste` candidates, with about
    // `kandidaten` candidates in all (room for them is made at once).
    void leere(int zeilen, int laengste, int kandidaten);
    // A candidate as the caller gives it: its column (0, 1, ...), its place (0 .. laenge - 1)
    // in its row's order of trials, its amount. The rest is filled in when the row is closed.
    // Its rank is its number times its row's weight; stand-ins come after the candidates given.
    struct Kandidat {
        long long kosten = 0;
        long long schluessel = 0;  // kosten times the scale, less the rank: the path search's amount
        int spalte = 0;
        int nummer = 0;
        int zeile = 0;
    };
    // A new row of `laenge` candidates in the order of trials, not all of which need be given:
    // room for them, to be filled in that order (spalte, nummer, kosten) ...
    Kandidat* neueZeile(int laenge);
    // ... and closed with the number given and the present one among them (-1: none).
    void schliesseZeile(int gegeben, int gewaehlt);
    // The problem given last once more, with new amounts and present candidates: candidate k
    // (counted over all rows' candidates in the order given) is course kurse[k] and costs
    // betrag[kurse[k]]; a row's present candidate is the one of course aktuell[zeile] (-1:
    // none). Rows, columns, numbers and stand-in room stay.
    void erneuere(const int* kurse, const long long* betrag, const int* aktuell);
    int zeilen() const { return static_cast<int>(m_zeilen.size()); }
    // A row's candidates (from, to), counted over all rows' candidates; a candidate may be
    // given another column before the problem is solved again.
    std::pair<int, int> zeilenBereich(int zeile) const {
        const Zeile& z = m_zeilen[static_cast<std::size_t>(zeile)];
        return {z.anfang, z.ende};
    }
    void setzeSpalte(int kandidat, int spalte) { m_kandidaten[static_cast<std::size_t>(kandidat)].spalte = spalte; }
    // A column no row may take (a rail a kept course holds): its candidates stay in their rows,
    // so that a course moving on or off it changes only its column, but are never chosen. A
    // present candidate on it is treated as taken.
    void sperreSpalte(int spalte) { m_gesperrt.push_back(spalte); }
    // What the exchanges work in and need not keep between problems. Many kept problems may
    // share one (not at the same time): it is made once instead of once per problem.
    struct Arbeitsraum {
        std::vector<int> zeileAn;    // per column: the row on it, kFrei, kGesperrt
        std::vector<long long> abstand;
        std::vector<int> ueber;      // per column: the candidate of the last shortening, -1 none
        std::vector<int> kanten;     // per column: edges on its path
        std::vector<int> stapel;     // rows to go on
        std::vector<char> wartet;    // per row
        std::vector<int> folgeZaehler;
        std::vector<int> tiefe;      // per row: its path length, for the order
        std::vector<int> schritte;   // the moves of one exchange
        std::vector<int> gesehen;    // per column: the walk that saw it last
        int gang = 0;
    };
    // Works in `raum` from now on (null: its own).
    void teileArbeitsraum(Arbeitsraum* raum) { m_geteilterRaum = raum; }
    // Exchanges (at most `schritte`) until the choice is the answer.
    Ergebnis verbessere(int spalten, int schritte);
    // After verbessere(): the row's chosen candidate, counted over all rows' candidates in the
    // order they were given.
    int gewaehlt(int zeile) const { return m_zeilen[static_cast<std::size_t>(zeile)].gewaehlt; }
    // After the answer was reached: its cost, and its rank (larger for a later choice in the
    // order of trials). Answers to problems with the same rows and row lengths compare by
    // cost first, then by rank: so a caller can try the few choices of a row the exchanges
    // cannot model one by one.
    std::pair<long long, long long> summe() const;

private:
    struct Zeile {
        int anfang = 0;
        int ende = 0;
        long long gewicht = 0;  // its candidates' rank per number
        int gewaehlt = -1;      // index in m_kandidaten
        int beste = -1;         // its cheapest candidate (the last of equals): from it no edge is negative
    };
    // A path's sum: its cost (a stand-in counting as setzeSchluessel() prices it) times m_skala,
    // plus its rank.
    using Abstand = long long;

    void setzeGewichte(int zeilen, int laengste);
    bool bereiteVor(int spalten);
    // The smallest scale above every sum of ranks along a walk over so many columns.
    long long skalaFuer(long long spalten) const;
    // Checks the scale against the amounts (a smaller one when the columns are fewer than
    // thought), sets the stand-ins' cost and keys; false when the path sums would not fit. The
    // first `kandidaten` are given ones.
    bool setzeSchluessel(int kandidaten);
    // The bound the largest cost of a walk must stay below at that scale and column count.
    long long summenGrenze(long long skala, long long kanten);
    // Wraps where the amount is too large for the scale: such a problem is given up before
    // its keys are used.
    long long schluesselFuer(const Kandidat& kandidat, long long gewicht) const {
        return schluessel(kandidat.kosten, kandidat.nummer, gewicht, m_skala);
    }
    static long long schluessel(long long kosten, int nummer, long long gewicht, long long skala) {
        return static_cast<long long>(static_cast<unsigned long long>(kosten) * static_cast<unsigned long long>(skala) -
                                      static_cast<unsigned long long>(nummer * gewicht));
    }
    // Shortest paths from every column at zero; answers a column on a negative cycle, or -1.
    int kuerzesteWege();
    // The free column at the most negative distance, or -1.
    int besteFreieSpalte() const;
    // A column on the cycle of last shortenings through `spalte`, or -1.
    int spalteAufKreis(int spalte);
    // Moves the rows of the path ending at `spalte` (as far back as `bis`, or to its start).
    void fuehreAus(int spalte, int bis);
    int spalteVon(int kandidat) const {
        const Kandidat& k = m_kandidaten[static_cast<std::size_t>(kandidat)];
        return m_kandidaten[static_cast<std::size_t>(m_zeilen[static_cast<std::size_t>(k.zeile)].gewaehlt)].spalte;
    }
    bool ohneErsatz() const;
    // After a proof: the order the path search takes the rows in next time.
    void merkeFolge();

    static constexpr int kFrei = -1;
    static constexpr int kGesperrt = -2;

    int m_spalten = 0;
    std::vector<int> m_gesperrt;        // see sperreSpalte()
    std::vector<long long> m_gewichte;  // per row
    int m_laengste = 1;
    bool m_gewichteGueltig = true;
    bool m_gewichteBerechnetGueltig = true;  // whether the weights for m_gewichte's shape fit
    int m_gegeben = 0;  // candidates given, without the stand-ins
    long long m_skala = 1;  // of the path sums' costs, see setzeSchluessel()
    long long m_skalaSpalten = 0;  // the most columns it was made for
    long long m_grenzeSkala = 0;   // summenGrenze() for these, kept
    long long m_grenzeKanten = 0;
    long long m_grenze = 0;
    long long m_kleinsteKosten = 0;  // of the amounts given
    long long m_groessteKosten = 0;
    // The first m_anzahl are the problem's; the vector only grows, so that adding a candidate
    // is a plain write.
    std::vector<Kandidat> m_kandidaten;
    int m_anzahl = 0;
    std::vector<Zeile> m_zeilen;
    std::vector<int> m_folge;      // the rows in the order the path search starts with them
    int m_wiederholt = 0;          // rows the last path search took again after their first time
    std::unique_ptr<Arbeitsraum> m_eigenerRaum;  // made when used
    Arbeitsraum* m_geteilterRaum = nullptr;
    Arbeitsraum* m_raum = nullptr;  // the one in use while verbessere() runs
};
