#include "wahlbestaetigung.h"

#include <algorithm>
#include <limits>

namespace {

template <class T>
void wachse(std::vector<T>& feld, std::size_t groesse) {
    if (feld.size() < groesse) {
        feld.resize(groesse);
    }
}

// Problems of more candidates than this take their rows in the order of the last proof.
constexpr int kFolgeAbKandidaten = 32;

// Row weights up to this bound leave room for the sums of a path search (a path has fewer
// edges than there are columns, and a cycle is caught at that length) in a 64-bit integer.
constexpr long long kGroessteGewichtung = 1LL << 40;
// Amounts beyond this bound are not looked at further: the path sums would not fit.
constexpr long long kGroessteKosten = 1LL << 40;
// More columns than this are not looked at (the bounds below would overflow).
constexpr long long kMeisteSpalten = 1LL << 16;
// The path sums stay below this bound (a quarter of the 64-bit range: room for one more edge).
constexpr long long kGroessteSumme = 1LL << 61;

}  // namespace

void CWahlBestaetigung::leere(int zeilen, int laengste, int kandidaten) {
    // Stand-ins come after the candidates, one per row at most.
    const auto raum = static_cast<size_t>(std::max(zeilen, 0) + std::max(kandidaten, 0));
    if (m_kandidaten.size() < raum) {
        m_kandidaten.resize(raum);
    }
    m_anzahl = 0;
    m_gegeben = 0;
    m_folge.clear();
    m_zeilen.clear();
    m_gesperrt.clear();
    m_kleinsteKosten = 0;
    m_groessteKosten = 0;
    setzeGewichte(zeilen, laengste);
    // Each candidate has at most a column of its own, each row a stand-in.
    m_skalaSpalten = static_cast<long long>(raum);
    m_skala = skalaFuer(m_skalaSpalten);
}

void CWahlBestaetigung::setzeGewichte(int zeilen, int laengste) {
    // Row i weighs laengste^(zeilen-1-i); the first row's weight times its largest number must
    // stay within kGroessteGewichtung. A student's problems come with the same shape again.
    const int laengsteNeu = std::max(laengste, 1);
    const auto zeilenNeu = static_cast<size_t>(std::max(zeilen, 0));
    if (laengsteNeu == m_laengste && zeilenNeu == m_gewichte.size()) {
        m_gewichteGueltig = m_gewichteBerechnetGueltig;
        return;
    }
    m_laengste = laengsteNeu;
    m_gewichte.assign(zeilenNeu, 0);
    m_gewichteGueltig = true;
    long long gewicht = 1;
    for (auto platz = m_gewichte.rbegin(); platz != m_gewichte.rend(); ++platz) {
        *platz = gewicht;
        if (gewicht > kGroessteGewichtung / m_laengste) {
            m_gewichteGueltig = false;
            break;
        }
        gewicht *= m_laengste;
    }
    m_gewichteBerechnetGueltig = m_gewichteGueltig;
}

CWahlBestaetigung::Kandidat* CWahlBestaetigung::neueZeile(int laenge) {
    const size_t zeile = m_zeilen.size();
    const bool passt = zeile < m_gewichte.size() && laenge <= m_laengste;
    m_gewichteGueltig = m_gewichteGueltig && passt;
    m_zeilen.push_back({m_anzahl, m_anzahl, passt ? m_gewichte[zeile] : 0, -1, -1});
    const auto bedarf = static_cast<size_t>(m_anzahl + std::max(laenge, 0));
    if (m_kandidaten.size() < bedarf) {
        m_kandidaten.resize(bedarf * 2);
    }
    return m_kandidaten.data() + m_anzahl;
}

void CWahlBestaetigung::schliesseZeile(int gegeben, int gewaehlt) {
    Zeile& zeile = m_zeilen.back();
    const int nummer = static_cast<int>(m_zeilen.size()) - 1;
    Kandidat* kandidaten = m_kandidaten.data();
    // Without branches: which candidate is the row's own best (collisions aside: the later of
    // equally cheap ones) is hard to guess.
    int beste = -1;
    long long besteKosten = std::numeric_limits<long long>::max();
    long long kleinste = m_kleinsteKosten;
    long long groesste = m_groessteKosten;
    for (int k = zeile.anfang; k < zeile.anfang + gegeben; ++k) {
        Kandidat& kandidat = kandidaten[k];
        kandidat.zeile = nummer;
        kandidat.schluessel = schluesselFuer(kandidat, zeile.gewicht);
        const bool besser = kandidat.kosten <= besteKosten;
        beste = besser ? k : beste;
        besteKosten = besser ? kandidat.kosten : besteKosten;
        kleinste = std::min(kleinste, kandidat.kosten);
        groesste = std::max(groesste, kandidat.kosten);
    }
    zeile.ende = zeile.anfang + gegeben;
    zeile.beste = beste;
    zeile.gewaehlt = gewaehlt >= 0 ? zeile.anfang + gewaehlt : -1;
    m_kleinsteKosten = kleinste;
    m_groessteKosten = groesste;
    m_anzahl = zeile.ende;
    m_gegeben = m_anzahl;
}

void CWahlBestaetigung::erneuere(const int* kurse, const long long* betrag, const int* aktuell) {
    // Runs at nearly every visit of a student: everything the loop reads is in locals, so
    // that nothing is loaded again from the members at each candidate.
    m_anzahl = m_gegeben;
    long long kleinste = 0;
    long long groesste = 0;
    Kandidat* kandidaten = m_kandidaten.data();
    const long long skala = m_skala;
    Zeile* const zeilen = m_zeilen.data();
    const size_t zeilenAnzahl = m_zeilen.size();
    for (size_t nummer = 0; nummer < zeilenAnzahl; ++nummer) {
        Zeile& zeile = zeilen[nummer];
        const int gesucht = aktuell[nummer];
        const long long gewicht = zeile.gewicht;
        int beste = -1;
        int gewaehlt = -1;
        long long besteKosten = std::numeric_limits<long long>::max();
        for (int k = zeile.anfang; k < zeile.ende; ++k) {
            Kandidat& kandidat = kandidaten[k];
            const int kurs = kurse[k];
            const long long kosten = betrag[kurs];
            // Wraps where the amount is too large for the scale, which bereiteVor() then makes
            // anew or gives up.
            kandidat.schluessel = schluessel(kosten, kandidat.nummer, gewicht, skala);
            kandidat.kosten = kosten;
            gewaehlt = kurs == gesucht ? k : gewaehlt;
            // By the amount, not the key: the key may still wrap here. The last of equally
            // cheap ones.
            const bool besser = kosten <= besteKosten;
            beste = besser ? k : beste;
            besteKosten = besser ? kosten : besteKosten;
            kleinste = std::min(kleinste, kosten);
            groesste = std::max(groesste, kosten);
        }
        zeile.beste = beste;
        zeile.gewaehlt = gewaehlt;
    }
    m_kleinsteKosten = kleinste;
    m_groessteKosten = groesste;
}

std::pair<long long, long long> CWahlBestaetigung::summe() const {
    std::pair<long long, long long> summe{0, 0};
    for (const Zeile& zeile : m_zeilen) {
        const Kandidat& kandidat = m_kandidaten[static_cast<size_t>(zeile.gewaehlt)];
        summe.first += kandidat.kosten;
        summe.second += kandidat.nummer * zeile.gewicht;
    }
    return summe;
}

bool CWahlBestaetigung::bereiteVor(int spalten) {
    if (!m_gewichteGueltig || m_kleinsteKosten < -kGroessteKosten || m_groessteKosten > kGroessteKosten) {
        return false;
    }
    // Rows whose present course is missing or taken start on a stand-in column after the
    // others.
    m_spalten = spalten;
    // The working arrays only grow: problems of many sizes take turns in them.
    wachse(m_raum->zeileAn, static_cast<size_t>(spalten) + m_zeilen.size());
    std::fill_n(m_raum->zeileAn.begin(), spalten, kFrei);
    for (const int spalte : m_gesperrt) {
        m_raum->zeileAn[static_cast<size_t>(spalte)] = kGesperrt;
    }
    const int kandidaten = m_anzahl;
    for (size_t zeile = 0; zeile < m_zeilen.size(); ++zeile) {
        Zeile& z = m_zeilen[zeile];
        if (z.gewaehlt >= 0) {
            int& an = m_raum->zeileAn[static_cast<size_t>(m_kandidaten[static_cast<size_t>(z.gewaehlt)].spalte)];
            if (an == kFrei) {
                an = static_cast<int>(zeile);
                continue;
            }
        }
        if (m_anzahl == static_cast<int>(m_kandidaten.size())) {
            m_kandidaten.resize(m_kandidaten.size() * 2 + 8);
        }
        z.gewaehlt = m_anzahl++;
        m_raum->zeileAn[static_cast<size_t>(m_spalten)] = static_cast<int>(zeile);
        Kandidat& ersatz = m_kandidaten[static_cast<size_t>(z.gewaehlt)];
        ersatz = Kandidat{};
        ersatz.spalte = m_spalten++;
        ersatz.zeile = static_cast<int>(zeile);
    }
    if (!setzeSchluessel(kandidaten)) {
        return false;
    }
    wachse(m_raum->abstand, static_cast<size_t>(m_spalten));
    wachse(m_raum->ueber, static_cast<size_t>(m_spalten));
    wachse(m_raum->kanten, static_cast<size_t>(m_spalten));
    wachse(m_raum->gesehen, static_cast<size_t>(m_spalten));
    wachse(m_raum->wartet, m_zeilen.size());
    wachse(m_raum->stapel, m_zeilen.size());
    return true;
}

long long CWahlBestaetigung::skalaFuer(long long spalten) const {
    if (spalten > kMeisteSpalten) {
        return kGroessteSumme;  // fits nothing
    }
    // A walk of the path search has fewer edges than columns (a cycle is caught at that
    // length); each edge changes the rank by at most the first row's weight times its largest
    // number. Ranks of a walk sum to less than half the scale, so a smaller cost always wins.
    const long long groessterRang = m_gewichte.empty() ? 0 : m_gewichte.front() * (m_laengste - 1);
    long long skala = 1;
    while (skala <= 2 * spalten * groessterRang) {
        skala *= 2;
    }
    return skala;
}

long long CWahlBestaetigung::summenGrenze(long long skala, long long kanten) {
    // Two divisions at every solve were a tenth of its preparation: a kept problem's scale and
    // columns seldom change.
    if (skala != m_grenzeSkala || kanten != m_grenzeKanten) {
        m_grenzeSkala = skala;
        m_grenzeKanten = kanten;
        m_grenze = kGroessteSumme / skala / kanten;
    }
    return m_grenze;
}

bool CWahlBestaetigung::setzeSchluessel(int kandidaten) {
    const long long kanten = std::max(m_spalten, 1);
    if (kanten > kMeisteSpalten) {
        return false;
    }
    // Each edge changes the cost by at most twice the largest amount: leaving a stand-in
    // outweighs what any walk of real amounts adds up to.
    const long long groessteKosten = std::max(-m_kleinsteKosten, m_groessteKosten);
    const long long ersatz = 2 * kanten * groessteKosten + 1;
    // The largest cost of a walk, stand-ins included, times the scale must stay in range. The
    // scale set for the most columns the problem could have usually does; else the exact one.
    auto passt = [&](long long skala) { return ersatz + groessteKosten < summenGrenze(skala, kanten); };
    if (kanten > m_skalaSpalten || !passt(m_skala)) {
        const long long skala = skalaFuer(kanten);
        if (!passt(skala)) {
            return false;
        }
        m_skala = skala;
        for (int k = 0; k < kandidaten; ++k) {
            Kandidat& kandidat = m_kandidaten[static_cast<size_t>(k)];
            kandidat.schluessel = schluesselFuer(kandidat, m_zeilen[static_cast<size_t>(kandidat.zeile)].gewicht);
        }
    }
    for (int k = kandidaten; k < m_anzahl; ++k) {
        Kandidat& kandidat = m_kandidaten[static_cast<size_t>(k)];
        kandidat.kosten = ersatz;
        kandidat.schluessel = schluesselFuer(kandidat, 0);
    }
    return true;
}

void CWahlBestaetigung::merkeFolge() {
    // The rows by the length of the shortest path to their column, shortest first: taken in
    // that order the next time, the paths settle with few repeated visits. A counting sort
    // over plain arrays: it runs after every proof. In a problem of few candidates the paths
    // settle in about one pass anyway, and the sort cost more than it saved (measured: rows of
    // two or three candidates).
    if (m_gegeben <= kFolgeAbKandidaten) {
        m_folge.clear();
        return;
    }
    const size_t zeilen = m_zeilen.size();
    wachse(m_raum->folgeZaehler, zeilen + 2);
    wachse(m_raum->tiefe, zeilen);
    int* zaehler = m_raum->folgeZaehler.data();
    int* tiefe = m_raum->tiefe.data();
    const int* kanten = m_raum->kanten.data();
    std::fill_n(zaehler, zeilen + 2, 0);
    for (size_t zeile = 0; zeile < zeilen; ++zeile) {
        const auto spalte = static_cast<size_t>(m_kandidaten[static_cast<size_t>(m_zeilen[zeile].gewaehlt)].spalte);
        const int t = std::min(kanten[spalte], static_cast<int>(zeilen));
        tiefe[zeile] = t;
        ++zaehler[t + 1];
    }
    for (size_t i = 1; i < zeilen + 2; ++i) {
        zaehler[i] += zaehler[i - 1];
    }
    m_folge.resize(zeilen);
    for (size_t zeile = 0; zeile < zeilen; ++zeile) {
        m_folge[static_cast<size_t>(zaehler[tiefe[zeile]]++)] = static_cast<int>(zeile);
    }
}

bool CWahlBestaetigung::ohneErsatz() const {
    return std::none_of(m_zeilen.begin(), m_zeilen.end(), [&](const Zeile& zeile) {
        return zeile.gewaehlt >= m_gegeben;
    });
}

int CWahlBestaetigung::kuerzesteWege() {
    // Every column starts at zero: a path may begin anywhere, by a row leaving its column.
    const auto belegt = static_cast<std::ptrdiff_t>(m_spalten);
    std::fill_n(m_raum->abstand.begin(), belegt, 0);
    std::fill_n(m_raum->ueber.begin(), belegt, -1);
    std::fill_n(m_raum->kanten.begin(), belegt, 0);
    // A blocked column starts below every path sum: no edge into it is ever shorter. A path
    // into it would end there (no row on it moves on, and a chain never ends in it), but the
    // shortenings cost (measured: 8 % more mispredicted branches on the real school).
    for (const int spalte : m_gesperrt) {
        m_raum->abstand[static_cast<size_t>(spalte)] = std::numeric_limits<Abstand>::min();
    }
    // Rows wait on a stack: the row of a column just shortened goes on at once, which settles
    // a path before the rows beside it (measured about a tenth faster than a queue). All rows
    // start on it, also those on their own best candidate (which shorten nothing from a column
    // at zero): left out, they come later and the paths settle in a worse order (measured).
    // A row waits at most once, so the stack never holds more than the rows. The arrays are
    // read through plain pointers: the compiler cannot tell the vectors' own fields apart from
    // the numbers written, and would load them anew at every edge.
    int* stapel = m_raum->stapel.data();
    char* wartet = m_raum->wartet.data();
    size_t oben = 0;
    const bool mitFolge = m_folge.size() == m_zeilen.size();
    for (size_t platz = m_zeilen.size(); platz-- > 0;) {
        const int zeile = mitFolge ? m_folge[platz] : static_cast<int>(platz);
        stapel[oben++] = zeile;
        wartet[static_cast<size_t>(zeile)] = 1;
    }
    const Zeile* zeilen = m_zeilen.data();
    const Kandidat* kandidaten = m_kandidaten.data();
    const int* zeileAn = m_raum->zeileAn.data();
    Abstand* abstand = m_raum->abstand.data();
    int* ueber = m_raum->ueber.data();
    int* kantenJeSpalte = m_raum->kanten.data();
    const int spalten = m_spalten;
    int wiederholt = -static_cast<int>(m_zeilen.size());
    while (oben > 0) {
        ++wiederholt;
        const auto zeile = static_cast<size_t>(stapel[--oben]);
        wartet[zeile] = 0;
        const Zeile& z = zeilen[zeile];
        const Kandidat& gewaehlt = kandidaten[static_cast<size_t>(z.gewaehlt)];
        const auto von = static_cast<size_t>(gewaehlt.spalte);
        const int kanten = kantenJeSpalte[von] + 1;
        // The row moving to another candidate: the cost it adds, and its rank (a later one
        // lowers it). Its own candidate adds nothing and shortens nothing.
        const Abstand ab = abstand[von] - gewaehlt.schluessel;
        for (int k = z.anfang; k < z.ende; ++k) {
            const Kandidat& anderer = kandidaten[static_cast<size_t>(k)];
            const Abstand neu = ab + anderer.schluessel;
            const auto spalte = static_cast<size_t>(anderer.spalte);
            if (neu >= abstand[spalte]) {
                continue;
            }
            abstand[spalte] = neu;
            ueber[spalte] = k;
            kantenJeSpalte[spalte] = kanten;
            // A path of as many edges as columns repeats one: a negative cycle.
            if (kanten >= spalten) {
                return anderer.spalte;
            }
            const int darauf = zeileAn[spalte];
            if (darauf >= 0 && wartet[static_cast<size_t>(darauf)] == 0) {
                wartet[static_cast<size_t>(darauf)] = 1;
                stapel[oben++] = darauf;
            }
        }
    }
    m_wiederholt = wiederholt;
    return -1;
}

int CWahlBestaetigung::besteFreieSpalte() const {
    // The best distance so far kept beside its column, not read again at every column.
    int beste = -1;
    Abstand besterAbstand = 0;
    const int* zeileAn = m_raum->zeileAn.data();
    const Abstand* abstand = m_raum->abstand.data();
    for (int spalte = 0; spalte < m_spalten; ++spalte) {
        const Abstand a = abstand[spalte];
        const bool besser = (zeileAn[spalte] == kFrei) & (a < besterAbstand);
        beste = besser ? spalte : beste;
        besterAbstand = besser ? a : besterAbstand;
    }
    return beste;
}

void CWahlBestaetigung::fuehreAus(int spalte, int bis) {
    // Collected backwards first, then carried out together: each row leaves its column for
    // the next one on the path.
    m_raum->schritte.clear();
    for (int s = spalte; m_raum->ueber[static_cast<size_t>(s)] >= 0 && static_cast<int>(m_raum->schritte.size()) < m_spalten;) {
        const int k = m_raum->ueber[static_cast<size_t>(s)];
        m_raum->schritte.push_back(k);
        s = spalteVon(k);
        if (s == bis) {
            break;
        }
    }
    for (const int k : m_raum->schritte) {
        m_raum->zeileAn[static_cast<size_t>(spalteVon(k))] = kFrei;
    }
    for (const int k : m_raum->schritte) {
        const Kandidat& kandidat = m_kandidaten[static_cast<size_t>(k)];
        m_zeilen[static_cast<size_t>(kandidat.zeile)].gewaehlt = k;
        m_raum->zeileAn[static_cast<size_t>(kandidat.spalte)] = kandidat.zeile;
    }
}

int CWahlBestaetigung::spalteAufKreis(int spalte) {
    ++m_raum->gang;
    for (int s = spalte; m_raum->ueber[static_cast<size_t>(s)] >= 0; s = spalteVon(m_raum->ueber[static_cast<size_t>(s)])) {
        if (m_raum->gesehen[static_cast<size_t>(s)] == m_raum->gang) {
            return s;
        }
        m_raum->gesehen[static_cast<size_t>(s)] = m_raum->gang;
    }
    return -1;
}

CWahlBestaetigung::Ergebnis CWahlBestaetigung::verbessere(int spalten, int schritte) {
    if (m_geteilterRaum == nullptr && m_eigenerRaum == nullptr) {
        m_eigenerRaum = std::make_unique<Arbeitsraum>();
    }
    m_raum = m_geteilterRaum != nullptr ? m_geteilterRaum : m_eigenerRaum.get();
    if (!bereiteVor(spalten)) {
        return Ergebnis::Aufgegeben;
    }
    // Every row on its own best candidate: no exchange can be negative.
    if (std::all_of(m_zeilen.begin(), m_zeilen.end(), [](const Zeile& z) { return z.gewaehlt == z.beste; })) {
        return Ergebnis::Erreicht;
    }
    for (int schritt = 0; schritt <= schritte; ++schritt) {
        int spalte = kuerzesteWege();
        if (spalte >= 0) {
            // Any cycle of last shortenings is negative: once around it.
            spalte = spalteAufKreis(spalte);
            if (spalte < 0) {
                return Ergebnis::Aufgegeben;
            }
            fuehreAus(spalte, spalte);
            continue;
        }
        spalte = besteFreieSpalte();
        if (spalte < 0) {
            // Still on a stand-in: no collision-free choice.
            if (!ohneErsatz()) {
                return Ergebnis::KeineWahl;
            }
            // An order that settled every path at the first visit of each row is kept.
            if (m_wiederholt > 0 || m_folge.size() != m_zeilen.size()) {
                merkeFolge();
            }
            return Ergebnis::Erreicht;
        }
        fuehreAus(spalte, -1);
    }
    return Ergebnis::Aufgegeben;
}
