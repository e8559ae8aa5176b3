#include "schnelleumverteilung.h"

#include <algorithm>
#include <cstdlib>

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "umverteilung.h"

std::unique_ptr<CUmverteiler> erzeugeUmverteiler(CPLN_Daten& daten, Maschine maschine) {
    if (maschine == Maschine::Referenz) {
        return std::make_unique<CPLN_Umverteilung>(daten);
    }
    return std::make_unique<CSchnelleUmverteilung>(daten);
}

CSchnelleUmverteilung::CSchnelleUmverteilung(CPLN_Daten& daten) : m_daten(daten) {
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        m_schienenIndex.emplace(schiene, static_cast<int>(m_schienenIndex.size()));
    }
    m_belegt.assign((m_schienenIndex.size() + 64) / 64, 0);
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        const int index = kursIndex(kurs);
        Kurs& eintrag = m_kurse[static_cast<size_t>(index)];
        eintrag.zaehlt = kurs->opt != 0 && !kurs->istFixiert() && kurs->imSpiel();
        eintrag.beitrag = beitrag(eintrag);
        m_wert += eintrag.beitrag;
    }
}

int CSchnelleUmverteilung::kursIndex(CPLN_O_Kurs* kurs) {
    if (kurs == nullptr) {
        return -1;
    }
    const auto gefunden = m_kursIndex.find(kurs);
    if (gefunden != m_kursIndex.end()) {
        return gefunden->second;
    }
    Kurs eintrag;
    eintrag.kurs = kurs;
    eintrag.teilnehmer = kurs->teilnehmerListe().anzahl();
    auto nimm = [&](CPLN_O_Schiene* schiene) {
        if (schiene == nullptr) {
            return;
        }
        // A rail outside the rail list gets an index of its own, as its own set member.
        auto [stelle, neu] = m_schienenIndex.emplace(schiene, static_cast<int>(m_schienenIndex.size()));
        if (neu && m_belegt.size() * 64 <= m_schienenIndex.size()) {
            m_belegt.push_back(0);
        }
        if (std::find(eintrag.schienen.begin(), eintrag.schienen.end(), stelle->second) != eintrag.schienen.end()) {
            eintrag.selbstKollision = true;
        }
        eintrag.schienen.push_back(stelle->second);
    };
    for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
        CPLN_O_Schiene* schiene = kurs->platzierungsSchiene(platz);
        if (schiene != kurs->geraeumteSchiene) {
            nimm(schiene);
        }
    }
    nimm(kurs->probeSchiene);
    const int index = static_cast<int>(m_kurse.size());
    m_kurse.push_back(std::move(eintrag));
    m_kursIndex.emplace(kurs, index);
    return index;
}

long long CSchnelleUmverteilung::beitrag(const Kurs& eintrag) const {
    if (!eintrag.zaehlt) {
        return 0;
    }
    const CPLN_O_Kurs& kurs = *eintrag.kurs;
    const long long n = eintrag.teilnehmer;
    const long long abweichung = n - kurs.opt;
    long long summe = abweichung * abweichung + std::llabs(abweichung) + std::llabs(n - kurs.max);
    if (n > kurs.max) {
        summe += (n - kurs.max) * (n - kurs.max);
    }
    if (n < kurs.min) {
        summe += (kurs.min - n) * (kurs.min - n);
    }
    return summe;
}

void CSchnelleUmverteilung::zaehle(int kurs, int aenderung) {
    Kurs& eintrag = m_kurse[static_cast<size_t>(kurs)];
    eintrag.teilnehmer += aenderung;
    if (eintrag.zaehlt) {
        const long long neu = beitrag(eintrag);
        m_wert += neu - eintrag.beitrag;
        eintrag.beitrag = neu;
    }
}

void CSchnelleUmverteilung::setze(Eintrag& eintrag, int kurs) {
    if (eintrag.aktuell >= 0) {
        zaehle(eintrag.aktuell, -1);
    }
    eintrag.aktuell = kurs;
    if (kurs >= 0) {
        zaehle(kurs, +1);
    }
    eintrag.gesetztUm = ++m_uhr;
}

bool CSchnelleUmverteilung::passt(int kurs) const {
    if (kurs < 0) {
        return true;
    }
    const Kurs& eintrag = m_kurse[static_cast<size_t>(kurs)];
    if (eintrag.selbstKollision) {
        return false;
    }
    for (const int schiene : eintrag.schienen) {
        if ((m_belegt[static_cast<size_t>(schiene) / 64] >> (schiene % 64)) & 1U) {
            return false;
        }
    }
    return true;
}

void CSchnelleUmverteilung::belege(int kurs, bool setzen) {
    if (kurs < 0) {
        return;
    }
    for (const int schiene : m_kurse[static_cast<size_t>(kurs)].schienen) {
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
        const int kurs = m_kandidaten[static_cast<size_t>(k)];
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

void CSchnelleUmverteilung::bereiteKollegiatVor(CPLN_O_Kollegiat& kollegiat) {
    m_kollegiat = &kollegiat;
    m_eintraege.clear();
    m_kandidaten.clear();
    std::fill(m_belegt.begin(), m_belegt.end(), 0);
    for (CPLN_O_Belegung* belegung : kollegiat.belegungen()) {
        if (!belegung->aktiv) {
            continue;
        }
        Eintrag eintrag;
        eintrag.belegung = belegung;
        eintrag.aktuell = kursIndex(belegung->aktuellerKurs());
        const CPLN_O_Fach* fach = belegung->fach;
        const Niveau niveau = belegung->niveau();
        const CPLN_O_Kurs* aktuell = belegung->aktuellerKurs();
        if (fach == nullptr) {
            eintrag.modus = Modus::OhneFach;
        } else if (!fach->imSpiel(niveau)) {
            eintrag.modus = Modus::NichtImSpiel;
        } else if (belegung->istFixiert() || (aktuell != nullptr && aktuell->istFixiert()) ||
                   fach->eingefroren(niveau)) {
            eintrag.modus = Modus::Behalten;
        } else if (fach->belegtePlaetze(niveau) == 0) {
            eintrag.modus = Modus::KeineKurse;
        } else {
            eintrag.modus = Modus::Waehlen;
            eintrag.ersterKandidat = static_cast<int>(m_kandidaten.size());
            for (int platz = 0; platz < kMaxKursPlaetzeJeFach; ++platz) {
                CPLN_O_Kurs* kurs = fach->kurs(niveau, platz);
                if (kurs != nullptr && !kurs->istFixiert()) {
                    m_kandidaten.push_back(kursIndex(kurs));
                }
            }
            eintrag.kandidatEnde = static_cast<int>(m_kandidaten.size());
        }
        m_eintraege.push_back(eintrag);
    }
}

int CSchnelleUmverteilung::verteileKollegiat(CPLN_O_Kollegiat& kollegiat) {
    if (!kollegiat.aktiv) {
        return 1;
    }
    if (kollegiat.ersteAktiveBelegung() == nullptr) {
        return wert();
    }
    bereiteKollegiatVor(kollegiat);
    kollegiat.setzeWerteZurueck();
    kollegiat.wert = kMaxWert;
    m_daten.suchSchritt();
    m_start = m_uhr;
    const int ergebnis = suche(0);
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
