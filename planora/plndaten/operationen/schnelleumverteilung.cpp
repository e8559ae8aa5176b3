#include "schnelleumverteilung.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "umverteilung.h"

// The small steps of the search are inlined into it: they run millions of times per run.
#if defined(__GNUC__)
#define SCHNELL_INLINE [[gnu::always_inline]] inline
#else
#define SCHNELL_INLINE inline
#endif

std::unique_ptr<CUmverteiler> erzeugeUmverteiler(CPLN_Daten& daten, Maschine maschine) {
    if (maschine == Maschine::Referenz) {
        return std::make_unique<CPLN_Umverteilung>(daten);
    }
    return std::make_unique<CSchnelleUmverteilung>(daten);
}

std::unique_ptr<CUmverteiler> bereiteVerteilungVor(CPLN_Daten& daten, const CPLN_O_Kurs* kursImTest) {
    daten.zaehleAlleTeilnehmer();
    daten.zaehlePlatzierungen();
    daten.setzeEingefroren(kursImTest);
    return erzeugeUmverteiler(daten, daten.maschine);
}

void aktiviereTeilnehmer(const CPLN_O_Kurs& kurs) {
    for (const CPLN_O_Belegung* belegung : kurs.teilnehmerListe().saetze<CPLN_O_Belegung>()) {
        if (belegung->kollegiat != nullptr) {
            belegung->kollegiat->aktiv = true;
        }
    }
}

CSchnelleUmverteilung::CSchnelleUmverteilung(CPLN_Daten& daten) : m_daten(daten) {
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        m_schienen.push_back(schiene);
    }
    m_belegt.assign(m_schienen.size() / 64 + 1, 0);
    m_kurse.reserve(static_cast<size_t>(daten.kurse().anzahl()));
    m_tabelle.reserve(static_cast<size_t>(daten.kurse().anzahl()) * 64);
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        const int index = neuerKurs(kurs);
        Kurs& eintrag = m_kurse[static_cast<size_t>(index)];
        eintrag.zaehlt = kurs->opt != 0 && !kurs->istFixiert() && kurs->imSpiel();
        if (eintrag.zaehlt) {
            // Twice the larger of maximum and present size covers what a search reaches; the
            // formula answers beyond.
            const int laenge = std::max(eintrag.max, eintrag.teilnehmer) * 2 + 16;
            eintrag.tabellenAnfang = static_cast<int>(m_tabelle.size());
            eintrag.tabellenLaenge = laenge;
            for (int n = 0; n < laenge; ++n) {
                m_tabelle.push_back(beitrag(eintrag, n));
            }
        }
        eintrag.beitrag = beitrag(eintrag);
        m_wert += eintrag.beitrag;
    }
}

int CSchnelleUmverteilung::schienenIndex(const CPLN_O_Schiene* schiene) {
    const auto gefunden = std::find(m_schienen.begin(), m_schienen.end(), schiene);
    if (gefunden != m_schienen.end()) {
        return static_cast<int>(gefunden - m_schienen.begin());
    }
    // A rail outside the rail list gets an index of its own, as its own set member.
    m_schienen.push_back(schiene);
    if (m_belegt.size() * 64 <= m_schienen.size()) {
        m_belegt.push_back(0);
    }
    return static_cast<int>(m_schienen.size()) - 1;
}

int CSchnelleUmverteilung::kursIndex(CPLN_O_Kurs* kurs) {
    if (kurs == nullptr) {
        return -1;
    }
    const int gemerkt = kurs->maschinenIndex;
    if (gemerkt >= 0 && static_cast<size_t>(gemerkt) < m_kurse.size() &&
        m_kurse[static_cast<size_t>(gemerkt)].kurs == kurs) {
        return gemerkt;
    }
    // A course of another school year: counted, never contributing.
    return neuerKurs(kurs);
}

int CSchnelleUmverteilung::neuerKurs(CPLN_O_Kurs* kurs) {
    Kurs eintrag;
    eintrag.kurs = kurs;
    eintrag.teilnehmer = kurs->teilnehmerListe().anzahl();
    eintrag.fixiert = kurs->istFixiert();
    eintrag.opt = kurs->opt;
    eintrag.max = kurs->max;
    eintrag.min = kurs->min;
    auto nimm = [&](const CPLN_O_Schiene* schiene) {
        if (schiene == nullptr) {
            return;
        }
        const int index = schienenIndex(schiene);
        const auto ende = eintrag.schienen.begin() + eintrag.schienenAnzahl;
        eintrag.selbstKollision = eintrag.selbstKollision || std::find(eintrag.schienen.begin(), ende, index) != ende;
        eintrag.schienen[static_cast<size_t>(eintrag.schienenAnzahl++)] = index;
        if (index < 64) {
            eintrag.maske |= std::uint64_t{1} << index;
        } else {
            m_einWort = false;
        }
    };
    for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
        const CPLN_O_Schiene* schiene = kurs->platzierungsSchiene(platz);
        if (schiene != kurs->geraeumteSchiene) {
            nimm(schiene);
        }
    }
    nimm(kurs->probeSchiene);
    m_kurse.push_back(eintrag);
    kurs->maschinenIndex = static_cast<int>(m_kurse.size()) - 1;
    return kurs->maschinenIndex;
}

long long CSchnelleUmverteilung::beitrag(const Kurs& eintrag) const { return beitragBei(eintrag, eintrag.teilnehmer); }

long long CSchnelleUmverteilung::beitrag(const Kurs& eintrag, long long n) {
    const long long abweichung = n - eintrag.opt;
    long long summe = abweichung * abweichung + std::llabs(abweichung) + std::llabs(n - eintrag.max);
    if (n > eintrag.max) {
        summe += (n - eintrag.max) * (n - eintrag.max);
    }
    if (n < eintrag.min) {
        summe += (eintrag.min - n) * (eintrag.min - n);
    }
    return summe;
}

SCHNELL_INLINE void CSchnelleUmverteilung::zaehle(int kurs, int aenderung) {
    Kurs& eintrag = m_kurse[static_cast<size_t>(kurs)];
    eintrag.teilnehmer += aenderung;
    if (eintrag.zaehlt) {
        const long long neu = beitrag(eintrag);
        m_wert += neu - eintrag.beitrag;
        eintrag.beitrag = neu;
    }
}

SCHNELL_INLINE void CSchnelleUmverteilung::setze(Eintrag& eintrag, int kurs) {
    if (eintrag.aktuell >= 0) {
        zaehle(eintrag.aktuell, -1);
    }
    eintrag.aktuell = kurs;
    if (kurs >= 0) {
        zaehle(kurs, +1);
    }
    eintrag.gesetztUm = ++m_uhr;
    if (m_schranke) {
        merkeHerausnahme(eintrag);
    }
}

SCHNELL_INLINE bool CSchnelleUmverteilung::passt(int kurs) const {
    if (kurs < 0) {
        return true;
    }
    const Kurs& eintrag = m_kurse[static_cast<size_t>(kurs)];
    if (eintrag.selbstKollision) {
        return false;
    }
    if (m_einWort) {
        return (m_belegt[0] & eintrag.maske) == 0;
    }
    for (int i = 0; i < eintrag.schienenAnzahl; ++i) {
        const int schiene = eintrag.schienen[static_cast<size_t>(i)];
        if ((m_belegt[static_cast<size_t>(schiene) / 64] >> (schiene % 64)) & 1U) {
            return false;
        }
    }
    return true;
}

SCHNELL_INLINE void CSchnelleUmverteilung::belege(int kurs, bool setzen) {
    if (kurs < 0) {
        return;
    }
    if (m_einWort) {
        const std::uint64_t maske = m_kurse[static_cast<size_t>(kurs)].maske;
        m_belegt[0] = setzen ? (m_belegt[0] | maske) : (m_belegt[0] & ~maske);
        return;
    }
    const Kurs& eintrag = m_kurse[static_cast<size_t>(kurs)];
    for (int i = 0; i < eintrag.schienenAnzahl; ++i) {
        const int schiene = eintrag.schienen[static_cast<size_t>(i)];
        const std::uint64_t bit = std::uint64_t{1} << (schiene % 64);
        std::uint64_t& wort = m_belegt[static_cast<size_t>(schiene) / 64];
        wort = setzen ? (wort | bit) : (wort & ~bit);
    }
}

int CSchnelleUmverteilung::wert() const {
    return m_wert > kMaxWert - 1 ? kMaxWert - 1 : static_cast<int>(m_wert);
}

int CSchnelleUmverteilung::rest(int naechster) { return naechster >= 0 ? suche(naechster) : wert(); }

int CSchnelleUmverteilung::suche(int index) {
    if (m_daten.suchSchritt()) {
        return -1;
    }
    Eintrag& eintrag = m_eintraege[static_cast<size_t>(index)];
    const int naechster = index + 1 < static_cast<int>(m_eintraege.size()) ? index + 1 : -1;
    switch (eintrag.modus) {
        case Modus::NichtImSpiel:
        case Modus::KeineKurse:
            eintrag.bester = eintrag.aktuell;
            return rest(naechster);
        case Modus::OhneFach:
            m_daten.meldung("Belegungsfehler: Belegung ohne Fach bei: " + m_kollegiat->famName);
            eintrag.belegung->setzeFixiert(true);
            [[fallthrough]];
        case Modus::Behalten: {
            eintrag.bester = eintrag.aktuell;
            if (!passt(eintrag.aktuell)) {
                return -1;
            }
            belege(eintrag.aktuell, true);
            const int ergebnis = rest(naechster);
            belege(eintrag.aktuell, false);
            return ergebnis;
        }
        case Modus::Waehlen:
            break;
    }
    bool gefunden = false;
    int bestes = kMaxWert;
    for (int k = eintrag.ersterKandidat; k < eintrag.kandidatEnde; ++k) {
        const int kurs = m_fachKandidaten[static_cast<size_t>(k)];
        if (!passt(kurs)) {
            continue;
        }
        belege(kurs, true);
        setze(m_eintraege[static_cast<size_t>(index)], kurs);
        const int ergebnis = rest(naechster);
        belege(kurs, false);
        if (ergebnis >= 0) {
            gefunden = true;
            bestes = std::min(bestes, ergebnis);
            if (ergebnis <= m_kollegiat->wert) {
                m_kollegiat->wert = ergebnis;
                m_eintraege[static_cast<size_t>(index)].bester = kurs;
            }
        }
    }
    return gefunden ? bestes : -1;
}

long long CSchnelleUmverteilung::schranke(const Eintrag& eintrag, long long basis, int k) const {
    return basis + m_kandidatZuwachs[static_cast<size_t>(eintrag.zuwachsAnfang + k - eintrag.ersterKandidat)];
}

void CSchnelleUmverteilung::sucheMinimum(int index) {
    if (m_daten.suchSchritt()) {
        m_abgebrochen = true;
        return;
    }
    if (index == static_cast<int>(m_eintraege.size())) {
        m_bestes = std::min<long long>(m_bestes, wert());
        return;
    }
    Eintrag& eintrag = m_eintraege[static_cast<size_t>(index)];
    if (eintrag.modus != Modus::Waehlen) {
        const bool mitSchienen = eintrag.modus == Modus::Behalten;
        if (mitSchienen && !passt(eintrag.aktuell)) {
            return;
        }
        belege(eintrag.aktuell, mitSchienen);
        sucheMinimum(index + 1);
        if (mitSchienen) {
            belege(eintrag.aktuell, false);
        }
        return;
    }
    // A subtree whose bound reaches the best value found cannot lower it. Until a complete
    // choice is known nothing is cut, so that without one the trials are the reference's.
    const bool schneiden = m_bestes != kMaxWert;
    const long long basis = schneiden ? wertOhneWahlenAb(index) + eintrag.restZuwachs : 0;
    for (int k = eintrag.ersterKandidat; k < eintrag.kandidatEnde && !m_abgebrochen; ++k) {
        const int kurs = m_fachKandidaten[static_cast<size_t>(k)];
        if ((schneiden && schranke(eintrag, basis, k) >= m_bestes) || !passt(kurs)) {
            continue;
        }
        belege(kurs, true);
        setze(eintrag, kurs);
        sucheMinimum(index + 1);
        belege(kurs, false);
    }
}

bool CSchnelleUmverteilung::sucheLetzteBeste(int index, long long ziel) {
    if (index == static_cast<int>(m_eintraege.size())) {
        return wert() == ziel;
    }
    Eintrag& eintrag = m_eintraege[static_cast<size_t>(index)];
    if (eintrag.modus != Modus::Waehlen) {
        eintrag.bester = eintrag.aktuell;
        const bool mitSchienen = eintrag.modus == Modus::Behalten;
        if (mitSchienen && !passt(eintrag.aktuell)) {
            return false;
        }
        belege(eintrag.aktuell, mitSchienen);
        const bool gefunden = sucheLetzteBeste(index + 1, ziel);
        if (mitSchienen) {
            belege(eintrag.aktuell, false);
        }
        return gefunden;
    }
    const long long basis = wertOhneWahlenAb(index) + eintrag.restZuwachs;
    for (int k = eintrag.kandidatEnde - 1; k >= eintrag.ersterKandidat; --k) {
        const int kurs = m_fachKandidaten[static_cast<size_t>(k)];
        if (schranke(eintrag, basis, k) > ziel || !passt(kurs)) {
            continue;
        }
        belege(kurs, true);
        setze(eintrag, kurs);
        const bool gefunden = sucheLetzteBeste(index + 1, ziel);
        belege(kurs, false);
        if (gefunden) {
            eintrag.bester = kurs;
            return true;
        }
    }
    return false;
}

SCHNELL_INLINE long long CSchnelleUmverteilung::beitragBei(const Kurs& eintrag, int teilnehmer) const {
    if (!eintrag.zaehlt) {
        return 0;
    }
    if (teilnehmer >= 0 && teilnehmer < eintrag.tabellenLaenge) {
        return m_tabelle[static_cast<size_t>(eintrag.tabellenAnfang + teilnehmer)];
    }
    return beitrag(eintrag, teilnehmer);
}

SCHNELL_INLINE void CSchnelleUmverteilung::merkeHerausnahme(Eintrag& eintrag) const {
    eintrag.herausnahme = 0;
    if (eintrag.modus == Modus::Waehlen && eintrag.aktuell >= 0) {
        const Kurs& kurs = m_kurse[static_cast<size_t>(eintrag.aktuell)];
        eintrag.herausnahme = beitragBei(kurs, kurs.teilnehmer) - beitragBei(kurs, kurs.teilnehmer - 1);
    }
}

long long CSchnelleUmverteilung::wertOhneWahlenAb(int index) const {
    // Each choosing entry's course holds no other entry of the student (checked before), so
    // the entries leave their courses independently.
    long long wert = m_wert;
    for (size_t i = static_cast<size_t>(index); i < m_eintraege.size(); ++i) {
        wert -= m_eintraege[i].herausnahme;
    }
    return wert;
}

bool CSchnelleUmverteilung::schrankeMoeglich() {
    ++m_kollegiatNummer;
    m_gesehenUm.resize(m_kurse.size(), 0);
    m_besitzer.resize(m_kurse.size(), -1);
    auto gehoert = [&](int kurs, int eintrag) {
        if (kurs < 0) {
            return true;
        }
        const auto k = static_cast<size_t>(kurs);
        if (m_gesehenUm[k] == m_kollegiatNummer && m_besitzer[k] != eintrag) {
            return false;
        }
        m_gesehenUm[k] = m_kollegiatNummer;
        m_besitzer[k] = eintrag;
        return true;
    };
    for (size_t i = 0; i < m_eintraege.size(); ++i) {
        const Eintrag& eintrag = m_eintraege[i];
        if (eintrag.modus == Modus::OhneFach) {
            return false;
        }
        if (eintrag.modus != Modus::Waehlen) {
            continue;
        }
        if (!gehoert(eintrag.aktuell, static_cast<int>(i))) {
            return false;
        }
        for (int k = eintrag.ersterKandidat; k < eintrag.kandidatEnde; ++k) {
            if (!gehoert(m_fachKandidaten[static_cast<size_t>(k)], static_cast<int>(i))) {
                return false;
            }
        }
    }
    return true;
}

long long CSchnelleUmverteilung::wertDerJetzigenWahl() {
    // A leaf of the search: every choosing entry on one of its candidates, and all rails apart.
    bool gueltig = true;
    for (const Eintrag& eintrag : m_eintraege) {
        const bool mitSchienen = eintrag.modus == Modus::Behalten || eintrag.modus == Modus::Waehlen;
        if (eintrag.modus == Modus::Waehlen) {
            const auto anfang = m_fachKandidaten.begin() + eintrag.ersterKandidat;
            const auto ende = m_fachKandidaten.begin() + eintrag.kandidatEnde;
            gueltig = gueltig && std::find(anfang, ende, eintrag.aktuell) != ende;
        }
        if (!gueltig || (mitSchienen && !passt(eintrag.aktuell))) {
            gueltig = false;
            break;
        }
        if (mitSchienen) {
            belege(eintrag.aktuell, true);
        }
    }
    std::fill(m_belegt.begin(), m_belegt.end(), 0);
    return gueltig ? wert() : kMaxWert;
}

void CSchnelleUmverteilung::bereiteSchrankeVor() {
    for (Eintrag& eintrag : m_eintraege) {
        merkeHerausnahme(eintrag);
    }
    // The participants without the student: each choosing entry's course counts it once.
    long long rest = 0;
    for (size_t i = m_eintraege.size(); i-- > 0;) {
        Eintrag& eintrag = m_eintraege[i];
        eintrag.restZuwachs = rest;
        if (eintrag.modus != Modus::Waehlen || eintrag.ersterKandidat == eintrag.kandidatEnde) {
            continue;
        }
        long long billigster = std::numeric_limits<long long>::max();
        for (int k = eintrag.ersterKandidat; k < eintrag.kandidatEnde; ++k) {
            const int index = m_fachKandidaten[static_cast<size_t>(k)];
            const Kurs& kurs = m_kurse[static_cast<size_t>(index)];
            const int ohne = kurs.teilnehmer - (index == eintrag.aktuell ? 1 : 0);
            const long long zuwachs = beitragBei(kurs, ohne + 1) - beitragBei(kurs, ohne);
            m_kandidatZuwachs[static_cast<size_t>(eintrag.zuwachsAnfang + k - eintrag.ersterKandidat)] = zuwachs;
            billigster = std::min(billigster, zuwachs);
        }
        rest += billigster;
    }
}

const CSchnelleUmverteilung::FachNiveau& CSchnelleUmverteilung::fachNiveau(CPLN_O_Fach& fach, Niveau niveau) {
    const int stufe = niveau == Niveau::LK ? 0 : 1;
    const int gemerkt = fach.maschinenIndex;
    if (gemerkt >= 0 && static_cast<size_t>(gemerkt) + 1 < m_faecher.size() &&
        m_faecher[static_cast<size_t>(gemerkt)].fach == &fach) {
        return m_faecher[static_cast<size_t>(gemerkt + stufe)];
    }
    fach.maschinenIndex = static_cast<int>(m_faecher.size());
    for (const Niveau art : {Niveau::LK, Niveau::GK}) {
        FachNiveau info;
        info.fach = &fach;
        info.imSpiel = fach.imSpiel(art);
        info.eingefroren = fach.eingefroren(art);
        info.hatKurse = fach.belegtePlaetze(art) > 0;
        info.kandidatAnfang = static_cast<int>(m_fachKandidaten.size());
        for (int platz = 0; platz < kMaxKursPlaetzeJeFach; ++platz) {
            CPLN_O_Kurs* kurs = fach.kurs(art, platz);
            if (kurs != nullptr && !kurs->istFixiert()) {
                m_fachKandidaten.push_back(kursIndex(kurs));
            }
        }
        info.kandidatEnde = static_cast<int>(m_fachKandidaten.size());
        m_faecher.push_back(info);
    }
    return m_faecher[static_cast<size_t>(fach.maschinenIndex + stufe)];
}

void CSchnelleUmverteilung::bereiteKollegiatVor(CPLN_O_Kollegiat& kollegiat) {
    m_kollegiat = &kollegiat;
    m_eintraege.clear();
    std::fill(m_belegt.begin(), m_belegt.end(), 0);
    int zuwaechse = 0;
    for (CPLN_O_Belegung* belegung : kollegiat.belegungen()) {
        if (!belegung->aktiv) {
            continue;
        }
        Eintrag eintrag;
        eintrag.belegung = belegung;
        eintrag.aktuell = kursIndex(belegung->aktuellerKurs());
        if (belegung->fach == nullptr) {
            eintrag.modus = Modus::OhneFach;
            m_eintraege.push_back(eintrag);
            continue;
        }
        const FachNiveau& fach = fachNiveau(*belegung->fach, belegung->niveau());
        const bool aktuellFixiert = eintrag.aktuell >= 0 && m_kurse[static_cast<size_t>(eintrag.aktuell)].fixiert;
        if (!fach.imSpiel) {
            eintrag.modus = Modus::NichtImSpiel;
        } else if (belegung->istFixiert() || aktuellFixiert || fach.eingefroren) {
            eintrag.modus = Modus::Behalten;
        } else if (!fach.hatKurse) {
            eintrag.modus = Modus::KeineKurse;
        } else {
            eintrag.modus = Modus::Waehlen;
            eintrag.ersterKandidat = fach.kandidatAnfang;
            eintrag.kandidatEnde = fach.kandidatEnde;
            eintrag.zuwachsAnfang = zuwaechse;
            zuwaechse += fach.kandidatEnde - fach.kandidatAnfang;
        }
        m_eintraege.push_back(eintrag);
    }
    int waehlen = 0;
    for (size_t i = m_eintraege.size(); i-- > 0;) {
        m_eintraege[i].waehlenDanach = waehlen;
        waehlen += m_eintraege[i].modus == Modus::Waehlen ? 1 : 0;
    }
    m_kandidatZuwachs.resize(static_cast<size_t>(zuwaechse));
}

int CSchnelleUmverteilung::verteileKollegiat(CPLN_O_Kollegiat& kollegiat) {
    if (!kollegiat.aktiv) {
        return 1;
    }
    if (kollegiat.ersteAktiveBelegung() == nullptr) {
        return wert();
    }
    bereiteKollegiatVor(kollegiat);
    m_schranke = schrankeMoeglich();
    m_obergrenze = kMaxWert;
    if (m_schranke) {
        bereiteSchrankeVor();
        m_obergrenze = wertDerJetzigenWahl();
    }
    kollegiat.setzeWerteZurueck();
    kollegiat.wert = kMaxWert;
    m_daten.suchSchritt();
    m_start = m_uhr;
    int ergebnis = -1;
    if (m_schranke) {
        // The smallest value first, then the last complete choice with it in the reference's
        // order: the one the reference keeps (an equal later choice replaces an earlier one).
        m_bestes = m_obergrenze;
        m_abgebrochen = false;

        sucheMinimum(0);
        if (!m_abgebrochen && m_bestes != kMaxWert) {
            ergebnis = static_cast<int>(m_bestes);
            sucheLetzteBeste(0, m_bestes);
        }
    } else {
        ergebnis = suche(0);
    }
    kollegiat.wert = ergebnis;

    if (ergebnis == -1) {
        // The courses of the last trial stay, set in the order of the trials.
        std::vector<Eintrag*> gesetzt;
        for (Eintrag& eintrag : m_eintraege) {
            if (eintrag.gesetztUm > m_start) {
                gesetzt.push_back(&eintrag);
            }
        }
        std::sort(gesetzt.begin(), gesetzt.end(),
                  [](const Eintrag* a, const Eintrag* b) { return a->gesetztUm < b->gesetztUm; });
        for (Eintrag* eintrag : gesetzt) {
            eintrag->belegung->setzeAktuellenKurs(m_kurse[static_cast<size_t>(eintrag->aktuell)].kurs);
        }
        return -1;
    }
    for (Eintrag& eintrag : m_eintraege) {
        setze(eintrag, eintrag.bester);
        CPLN_O_Kurs* kurs = eintrag.bester >= 0 ? m_kurse[static_cast<size_t>(eintrag.bester)].kurs : nullptr;
        eintrag.belegung->besterKurs = kurs;
        eintrag.belegung->setzeAktuellenKurs(kurs);
    }
    return ergebnis;
}
