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

namespace {

// Exchanges tried from the present courses before a solution from scratch: after one student
// moved, the others' choices change by one or two.
constexpr int kTauschSchritte = 8;
// A row with a course of several rails is tried course by course when it has at most this many
// (a course of two rails among two or three parallel ones is common); with more, one solution
// from scratch is cheaper than an exchange search per course.
constexpr int kZweigeHoechstens = 3;

}  // namespace

std::unique_ptr<CUmverteiler> erzeugeUmverteiler(CPLN_Daten& daten, Maschine maschine) {
    if (maschine == Maschine::Referenz) {
        return std::make_unique<CPLN_Umverteilung>(daten);
    }
    return std::make_unique<CSchnelleUmverteilung>(daten);
}

namespace {

void zaehleUndFriere(CPLN_Daten& daten, const CPLN_O_Kurs* kursImTest) {
    daten.zaehleAlleTeilnehmer();
    daten.zaehlePlatzierungen();
    daten.setzeEingefroren(kursImTest);
}

}  // namespace

std::unique_ptr<CUmverteiler> bereiteVerteilungVor(CPLN_Daten& daten, const CPLN_O_Kurs* kursImTest) {
    zaehleUndFriere(daten, kursImTest);
    return erzeugeUmverteiler(daten, daten.maschine);
}

CUmverteiler& bereiteVerteilungVor(CPLN_Daten& daten, const CPLN_O_Kurs* kursImTest,
                                   std::unique_ptr<CUmverteiler>& umverteiler) {
    zaehleUndFriere(daten, kursImTest);
    if (umverteiler != nullptr && umverteiler->maschine() == daten.maschine) {
        umverteiler->liesPlanNeu();
    } else {
        umverteiler = erzeugeUmverteiler(daten, daten.maschine);
    }
    return *umverteiler;
}

void aktiviereTeilnehmer(const CPLN_O_Kurs& kurs) {
    for (const CPLN_O_Belegung* belegung : kurs.teilnehmerListe().saetze<CPLN_O_Belegung>()) {
        if (belegung->kollegiat != nullptr) {
            belegung->kollegiat->aktiv = true;
        }
    }
}

CSchnelleUmverteilung::CSchnelleUmverteilung(CPLN_Daten& daten) : m_daten(daten) { liesPlanNeu(); }

bool CSchnelleUmverteilung::gleicheKursListe() const {
    if (m_planKurse != m_daten.kurse().anzahl()) {
        return false;
    }
    size_t index = 0;
    for (const CPLN_O_Kurs* kurs : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (m_kurse[index++].kurs != kurs) {
            return false;
        }
    }
    return true;
}

void CSchnelleUmverteilung::liesPlanNeu() {
    ++m_leseNummer;
    m_alteSchienen.swap(m_schienen);
    m_schienen.clear();
    for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
        schiene->maschinenIndex = static_cast<int>(m_schienen.size());
        m_schienen.push_back(schiene);
    }
    // Rows and columns of the kept problems stay while only courses' rails changed (their
    // stamps tell whom that concerns); anything else makes them anew.
    m_strukturGeaendert = m_schienen != m_alteSchienen;
    m_belegt.assign(m_schienen.size() / 64 + 1, 0);
    m_einWort = true;
    // The courses of the plan keep their places (and their tables while their limits stay);
    // courses of other school years come again when a student names them.
    const bool gleicheKurse = gleicheKursListe();
    const auto planKurse = static_cast<size_t>(m_daten.kurse().anzahl());
    if (!gleicheKurse) {
        m_kurse.clear();
        m_kurz.clear();
        m_tabelle.clear();
        m_kurse.reserve(planKurse);
        m_tabelle.reserve(planKurse * 64);
    }
    m_kurse.resize(gleicheKurse ? planKurse : 0);
    m_kurz.resize(m_kurse.size());
    m_jetzt.resize(m_kurse.size());
    m_wert = 0;
    size_t index = 0;
    for (CPLN_O_Kurs* kurs : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (gleicheKurse) {
            liesKurs(index);
        } else {
            neuerKurs(kurs);
        }
        Kurs& eintrag = m_kurse[index];
        eintrag.zaehlt = kurs->opt != 0 && !kurs->istFixiert() && kurs->imSpiel();
        if (eintrag.zaehlt && eintrag.tabellenLaenge == 0) {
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
        merkeZuwaechse(static_cast<int>(index));
        ++index;
    }
    m_planKurse = static_cast<int>(m_kurse.size());
    m_strukturGeaendert = m_strukturGeaendert || !gleicheKurse;
    liesFaecherNeu();
    if (m_strukturGeaendert) {
        ++m_lesung;
    }
    // Nothing a student's last choice rested on is known to hold any more.
    for (size_t nummer = 0; nummer < m_gedaechtnisse.size(); ++nummer) {
        Gedaechtnis& gedaechtnis = m_gedaechtnisse[nummer];
        gedaechtnis.gueltig = false;
        gedaechtnis.kollegiat->maschinenIndex = static_cast<int>(nummer);
    }
}

int CSchnelleUmverteilung::schienenIndex(const CPLN_O_Schiene* schiene) {
    const int gemerkt = schiene->maschinenIndex;
    if (gemerkt >= 0 && static_cast<size_t>(gemerkt) < m_schienen.size() &&
        m_schienen[static_cast<size_t>(gemerkt)] == schiene) {
        return gemerkt;
    }
    // A rail outside the rail list gets an index of its own, as its own set member.
    schiene->maschinenIndex = static_cast<int>(m_schienen.size());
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
    m_kurse.push_back(eintrag);
    m_kurz.emplace_back();
    m_jetzt.push_back(0);
    const int index = static_cast<int>(m_kurse.size()) - 1;
    liesKurs(static_cast<size_t>(index));
    return index;
}

void CSchnelleUmverteilung::liesKurs(size_t index) {
    Kurs& eintrag = m_kurse[index];
    const CPLN_O_Kurs* kurs = eintrag.kurs;
    const Kurs alt = eintrag;
    const long long altUm = m_kurz[index].schienenUm;
    eintrag.teilnehmer = kurs->teilnehmerListe().anzahl();
    eintrag.fixiert = kurs->istFixiert();
    m_strukturGeaendert = m_strukturGeaendert || eintrag.fixiert != alt.fixiert;
    eintrag.zaehlt = false;
    eintrag.beitrag = 0;
    eintrag.geaendertUm = 0;
    if (eintrag.opt != kurs->opt || eintrag.max != kurs->max || eintrag.min != kurs->min) {
        eintrag.tabellenLaenge = 0;  // made again for the new limits when it counts
    }
    eintrag.opt = kurs->opt;
    eintrag.max = kurs->max;
    eintrag.min = kurs->min;
    eintrag.schienenAnzahl = 0;
    eintrag.maske = 0;
    eintrag.selbstKollision = false;
    auto nimm = [&](const CPLN_O_Schiene* schiene) {
        if (schiene == nullptr) {
            return;
        }
        const int rail = schienenIndex(schiene);
        const auto ende = eintrag.schienen.begin() + eintrag.schienenAnzahl;
        eintrag.selbstKollision = eintrag.selbstKollision || std::find(eintrag.schienen.begin(), ende, rail) != ende;
        eintrag.schienen[static_cast<size_t>(eintrag.schienenAnzahl++)] = rail;
        if (rail < 64) {
            eintrag.maske |= std::uint64_t{1} << rail;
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
    KursKurz& kurz = m_kurz[index];
    kurz = KursKurz{};
    kurz.schiene = eintrag.selbstKollision     ? kSelbstKollision
                   : eintrag.schienenAnzahl == 0 ? kOhneSchiene
                   : eintrag.schienenAnzahl == 1 ? eintrag.schienen[0]
                                                 : kMehrereSchienen;
    const bool gleicheSchienen = altUm > 0 && alt.schienenAnzahl == eintrag.schienenAnzahl &&
                                 alt.selbstKollision == eintrag.selbstKollision &&
                                 std::equal(eintrag.schienen.begin(), eintrag.schienen.begin() + eintrag.schienenAnzahl,
                                            alt.schienen.begin());
    kurz.schienenUm = gleicheSchienen ? altUm : ++m_aufbauUhr;
    eintrag.kurs->maschinenIndex = static_cast<int>(index);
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
    eintrag.geaendertUm = ++m_aenderungen;
    if (eintrag.zaehlt) {
        const long long neu = beitrag(eintrag);
        m_wert += neu - eintrag.beitrag;
        eintrag.beitrag = neu;
        merkeZuwaechse(kurs);
    }
}

SCHNELL_INLINE void CSchnelleUmverteilung::setze(Eintrag& eintrag, int kurs) {
    if (eintrag.aktuell != kurs) {
        if (eintrag.aktuell >= 0) {
            zaehle(eintrag.aktuell, -1);
        }
        eintrag.aktuell = kurs;
        if (kurs >= 0) {
            zaehle(kurs, +1);
        }
    }
    eintrag.gesetztUm = ++m_uhr;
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

SCHNELL_INLINE long long CSchnelleUmverteilung::beitragBei(const Kurs& eintrag, int teilnehmer) const {
    if (!eintrag.zaehlt) {
        return 0;
    }
    if (teilnehmer >= 0 && teilnehmer < eintrag.tabellenLaenge) {
        return m_tabelle[static_cast<size_t>(eintrag.tabellenAnfang + teilnehmer)];
    }
    return beitrag(eintrag, teilnehmer);
}

CSchnelleUmverteilung::FachNiveau CSchnelleUmverteilung::liesFachNiveau(CPLN_O_Fach& fach, Niveau art) {
    FachNiveau info;
    info.fach = &fach;
    info.imSpiel = fach.imSpiel(art);
    info.eingefroren = fach.eingefroren(art);
    info.hatKurse = fach.belegtePlaetze(art) > 0;
    info.kandidatAnfang = static_cast<int>(m_fachKandidaten.size());
    for (int platz = 0; platz < kMaxKursPlaetzeJeFach; ++platz) {
        CPLN_O_Kurs* kurs = fach.kurs(art, platz);
        if (kurs != nullptr && !kurs->istFixiert()) {
            const int index = kursIndex(kurs);
            m_fachKandidaten.push_back(index);
            info.mehrereSchienen = info.mehrereSchienen || m_kurz[static_cast<size_t>(index)].schiene == kMehrereSchienen;
            info.aufbauUm = std::max(info.aufbauUm, m_kurz[static_cast<size_t>(index)].schienenUm);
        }
    }
    info.kandidatEnde = static_cast<int>(m_fachKandidaten.size());
    return info;
}

int CSchnelleUmverteilung::fachNiveau(CPLN_O_Fach& fach, Niveau niveau) {
    const int stufe = niveau == Niveau::LK ? 0 : 1;
    const int gemerkt = fach.maschinenIndex;
    if (gemerkt >= 0 && static_cast<size_t>(gemerkt) + 1 < m_faecher.size() &&
        m_faecher[static_cast<size_t>(gemerkt)].fach == &fach) {
        return gemerkt + stufe;
    }
    fach.maschinenIndex = static_cast<int>(m_faecher.size());
    for (const Niveau art : {Niveau::LK, Niveau::GK}) {
        m_faecher.push_back(liesFachNiveau(fach, art));
    }
    return fach.maschinenIndex + stufe;
}

void CSchnelleUmverteilung::liesFaecherNeu() {
    // The subjects keep their places while their candidate courses stay (their flags follow
    // the plan); otherwise they and the students' enrolments are found anew.
    bool gleich = true;
    const size_t ende = m_fachKandidaten.size();
    for (size_t index = 0; index < m_faecher.size() && gleich; ++index) {
        FachNiveau& alt = m_faecher[index];
        const FachNiveau neu = liesFachNiveau(*alt.fach, index % 2 == 0 ? Niveau::LK : Niveau::GK);
        gleich = std::equal(m_fachKandidaten.begin() + alt.kandidatAnfang, m_fachKandidaten.begin() + alt.kandidatEnde,
                            m_fachKandidaten.begin() + neu.kandidatAnfang, m_fachKandidaten.begin() + neu.kandidatEnde);
        m_fachKandidaten.resize(ende);
        // Other flags change the modes of its students' entries: their problems are made anew.
        if (alt.imSpiel != neu.imSpiel || alt.eingefroren != neu.eingefroren || alt.hatKurse != neu.hatKurse ||
            alt.mehrereSchienen != neu.mehrereSchienen) {
            alt.flaggenUm = ++m_aufbauUhr;
        }
        alt.imSpiel = neu.imSpiel;
        alt.eingefroren = neu.eingefroren;
        alt.hatKurse = neu.hatKurse;
        alt.mehrereSchienen = neu.mehrereSchienen;
        alt.aufbauUm = std::max(neu.aufbauUm, alt.flaggenUm);
        alt.fach->maschinenIndex = static_cast<int>(index - index % 2);
    }
    if (!gleich) {
        m_strukturGeaendert = true;
        m_faecher.clear();
        m_fachKandidaten.clear();
        m_vorlagen.clear();
        ++m_faecherEpoche;
    }
}

void CSchnelleUmverteilung::findeBelegungen(Gedaechtnis& gedaechtnis) {
    // Appended to the engine's one list: a student's earlier ones are left behind.
    gedaechtnis.vorlagenAnfang = static_cast<int>(m_vorlagen.size());
    for (CPLN_O_Belegung* belegung : gedaechtnis.kollegiat->belegungen()) {
        if (belegung->aktiv) {
            const int fach = belegung->fach == nullptr ? -1 : fachNiveau(*belegung->fach, belegung->niveau());
            m_vorlagen.push_back({belegung, fach, belegung->istFixiert()});
        }
    }
    gedaechtnis.vorlagenAnzahl = static_cast<int>(m_vorlagen.size()) - gedaechtnis.vorlagenAnfang;
    gedaechtnis.epoche = m_faecherEpoche;
}

void CSchnelleUmverteilung::bereiteKollegiatVor(Gedaechtnis& gedaechtnis) {
    m_kollegiat = gedaechtnis.kollegiat;
    if (gedaechtnis.epoche != m_faecherEpoche) {
        findeBelegungen(gedaechtnis);
    }
    const auto anzahl = static_cast<size_t>(gedaechtnis.vorlagenAnzahl);
    if (gedaechtnis.eintraegeGelesen == m_leseNummer && m_eintraege.size() == anzahl) {
        // Its entries as the last visit left them: their courses are those it set.
        for (Eintrag& eintrag : m_eintraege) {
            beginneBesuch(eintrag);
        }
        return;
    }
    if (gedaechtnis.besucht && m_eintraege.size() == anzahl && frischeAuf(gedaechtnis)) {
        gedaechtnis.eintraegeGelesen = m_leseNummer;
        return;
    }
    gedaechtnis.eintraegeGelesen = gedaechtnis.besucht ? m_leseNummer : -1;
    gedaechtnis.eintraegeLesung = m_lesung;
    gedaechtnis.eintraegeEpoche = m_faecherEpoche;
    const Vorlage* vorlagen = m_vorlagen.data() + gedaechtnis.vorlagenAnfang;
    m_eintraege.resize(anzahl);
    for (size_t i = 0; i < anzahl; ++i) {
        const Vorlage& vorlage = vorlagen[i];
        vorlage.belegung->besterWert = kMaxWert;
        Eintrag& eintrag = m_eintraege[i];
        eintrag = Eintrag{};
        eintrag.belegung = vorlage.belegung;
        eintrag.aktuell = kursIndex(vorlage.belegung->aktuellerKurs());
        if (vorlage.fach < 0) {
            eintrag.modus = Modus::OhneFach;
            continue;
        }
        const FachNiveau& fach = m_faecher[static_cast<size_t>(vorlage.fach)];
        eintrag.fach = vorlage.fach;
        eintrag.aufbauUm = fach.aufbauUm;
        eintrag.flaggenUm = fach.flaggenUm;
        const bool aktuellFixiert = eintrag.aktuell >= 0 && m_kurse[static_cast<size_t>(eintrag.aktuell)].fixiert;
        if (!fach.imSpiel) {
            eintrag.modus = Modus::NichtImSpiel;
        } else if (vorlage.fixiert || aktuellFixiert || fach.eingefroren) {
            eintrag.modus = Modus::Behalten;
        } else if (!fach.hatKurse) {
            eintrag.modus = Modus::KeineKurse;
        } else {
            eintrag.modus = Modus::Waehlen;
            eintrag.ersterKandidat = fach.kandidatAnfang;
            eintrag.kandidatEnde = fach.kandidatEnde;
            eintrag.mehrereSchienen = fach.mehrereSchienen;
        }
    }
    ordneZeilen(gedaechtnis);
}

bool CSchnelleUmverteilung::frischeAuf(const Gedaechtnis& gedaechtnis) {
    // The modes rest on the subjects' flags, the fixed marks and the present courses; the
    // candidate ranges on the subjects' lists. An automatic run reads the plan before every
    // evaluation, where mostly one course's rails changed.
    if (gedaechtnis.eintraegeLesung != m_lesung || gedaechtnis.eintraegeEpoche != m_faecherEpoche) {
        return false;
    }
    for (Eintrag& eintrag : m_eintraege) {
        const CPLN_O_Kurs* kurs = eintrag.belegung->aktuellerKurs();
        const bool gleicherKurs = eintrag.aktuell < 0 ? kurs == nullptr
                                                      : static_cast<size_t>(eintrag.aktuell) < m_kurse.size() &&
                                                            m_kurse[static_cast<size_t>(eintrag.aktuell)].kurs == kurs;
        if (!gleicherKurs) {
            return false;
        }
        if (eintrag.fach >= 0) {
            const FachNiveau& fach = m_faecher[static_cast<size_t>(eintrag.fach)];
            if (fach.flaggenUm != eintrag.flaggenUm) {
                return false;
            }
            eintrag.aufbauUm = fach.aufbauUm;
        }
        beginneBesuch(eintrag);
    }
    return true;
}

void CSchnelleUmverteilung::beginneBesuch(Eintrag& eintrag) {
    eintrag.belegung->besterWert = kMaxWert;
    eintrag.bester = -1;
    eintrag.gesetztUm = 0;
    eintrag.zeile = -1;
}

void CSchnelleUmverteilung::ordneZeilen(Gedaechtnis& gedaechtnis) {
    std::vector<int>& waehlende = gedaechtnis.besucht ? gedaechtnis.waehlende : m_waehlendeEinmalig;
    waehlende.clear();
    gedaechtnis.verzweigung = -1;
    gedaechtnis.ohneTausch = false;
    for (size_t i = 0; i < m_eintraege.size(); ++i) {
        const Eintrag& eintrag = m_eintraege[i];
        if (eintrag.modus == Modus::OhneFach) {
            gedaechtnis.ohneTausch = true;
        }
        if (eintrag.modus != Modus::Waehlen) {
            continue;
        }
        waehlende.push_back(static_cast<int>(i));
        // A row with a course of several rails is tried course by course, one such row of few
        // courses at most.
        if (eintrag.mehrereSchienen) {
            if (gedaechtnis.verzweigung >= 0 || eintrag.kandidatEnde - eintrag.ersterKandidat > kZweigeHoechstens) {
                gedaechtnis.ohneTausch = true;
            }
            gedaechtnis.verzweigung = static_cast<int>(i);
        }
    }
}

std::uint64_t CSchnelleUmverteilung::lokaleSchienen(const Kurs& kurs) {
    // The student's rails get bits of their own: few, whatever the plan's number of rails.
    std::uint64_t maske = 0;
    for (int i = 0; i < kurs.schienenAnzahl; ++i) {
        const auto schiene = static_cast<size_t>(kurs.schienen[static_cast<size_t>(i)]);
        if (m_lokalUm[schiene] != m_kollegiatNummer) {
            m_lokalUm[schiene] = m_kollegiatNummer;
            m_lokaleSchiene[schiene] = m_lokaleAnzahl++;
            m_lokalZuSchiene.push_back(static_cast<int>(schiene));
        }
        if (m_lokaleSchiene[schiene] < 64) {
            maske |= std::uint64_t{1} << m_lokaleSchiene[schiene];
        }
    }
    return maske;
}

void CSchnelleUmverteilung::zaehleEigene() {
    m_eigeneUm.resize(m_kurse.size(), 0);
    m_eigene.resize(m_kurse.size(), 0);
    m_eigeneKurse.clear();
    for (const int i : waehlende()) {
        const Eintrag& eintrag = m_eintraege[static_cast<size_t>(i)];
        if (eintrag.aktuell >= 0) {
            const auto kurs = static_cast<size_t>(eintrag.aktuell);
            if (m_eigeneUm[kurs] != m_kollegiatNummer) {
                m_eigeneUm[kurs] = m_kollegiatNummer;
                m_eigene[kurs] = 0;
                m_eigeneKurse.push_back(eintrag.aktuell);
            }
            ++m_eigene[kurs];
        }
    }
}

SCHNELL_INLINE int CSchnelleUmverteilung::ohneEigene(int index) const {
    const auto kurs = static_cast<size_t>(index);
    return m_kurse[kurs].teilnehmer - (m_eigeneUm[kurs] == m_kollegiatNummer ? m_eigene[kurs] : 0);
}

SCHNELL_INLINE long long CSchnelleUmverteilung::zuwachs(int index) const {
    const auto i = static_cast<size_t>(index);
    // Without branches: whether a candidate is one of the student's own courses is hard to
    // guess (one in four or five).
    const int eigene = m_eigene[i] & -static_cast<int>(m_eigeneUm[i] == m_kollegiatNummer);
    if (eigene <= 1) {
        // The amounts kept beside the course: for joining it, or for staying in it.
        const KursKurz& kurz = m_kurz[i];
        const long long eigen = -static_cast<long long>(eigene);
        return (kurz.zuwachs & ~eigen) | (kurz.abgang & eigen);
    }
    const Kurs& kurs = m_kurse[i];
    const int ohne = kurs.teilnehmer - eigene;
    return beitragBei(kurs, ohne + 1) - beitragBei(kurs, ohne);
}

void CSchnelleUmverteilung::merkeZuwaechse(int index) {
    const Kurs& kurs = m_kurse[static_cast<size_t>(index)];
    KursKurz& kurz = m_kurz[static_cast<size_t>(index)];
    kurz.zuwachs = beitragBei(kurs, kurs.teilnehmer + 1) - beitragBei(kurs, kurs.teilnehmer);
    m_jetzt[static_cast<size_t>(index)] = kurz.zuwachs;
    kurz.abgang = beitragBei(kurs, kurs.teilnehmer) - beitragBei(kurs, kurs.teilnehmer - 1);
}

bool CSchnelleUmverteilung::verbessereAktuelleWahl() {
    // At the cap every choice ties: the order of trials alone decides, which the exchanges do
    // not model.
    if (m_wert >= kMaxWert - 1) {
        return false;
    }
    ++m_kollegiatNummer;
    zaehleEigene();
    // The exchanges model courses of one rail (or none). A row with a course of several rails
    // is tried course by course instead (see ordneZeilen()).
    if (m_gemerkt->ohneTausch) {
        return false;
    }
    const int verzweigung = m_gemerkt->verzweigung;
    if (verzweigung < 0) {
        if (pruefeZweig(-1, -1) != Ergebnis::Erreicht) {
            return false;
        }
        uebernimmZweig(aufgabeFuer(0));
        return true;
    }
    // The branches' answers compare by cost, then by rank (the later the better): the rows and
    // their lengths are the same in all of them.
    const Eintrag& zweigEintrag = m_eintraege[static_cast<size_t>(verzweigung)];
    bool gefunden = false;
    std::pair<long long, long long> beste{0, 0};
    for (int nummer = 0; nummer < zweigEintrag.kandidatEnde - zweigEintrag.ersterKandidat; ++nummer) {
        const Ergebnis ergebnis = pruefeZweig(verzweigung, nummer);
        if (ergebnis == Ergebnis::Aufgegeben) {
            return false;
        }
        if (ergebnis == Ergebnis::KeineWahl) {
            continue;
        }
        const Aufgabe& aufgabe = aufgabeFuer(static_cast<size_t>(nummer) + 1);
        const std::pair<long long, long long> summe = aufgabe.pruefung.summe();
        if (!gefunden || summe.first < beste.first || (summe.first == beste.first && summe.second > beste.second)) {
            gefunden = true;
            beste = summe;
            uebernimmZweig(aufgabe);
        }
    }
    return gefunden;
}

bool CSchnelleUmverteilung::belegeFest(const Kurs& kurs) {
    for (int i = 0; i < kurs.schienenAnzahl; ++i) {
        int& um = m_festUm[static_cast<size_t>(kurs.schienen[static_cast<size_t>(i)])];
        if (um == m_zweigNummer) {
            return false;
        }
        um = m_zweigNummer;
    }
    return true;
}

CSchnelleUmverteilung::Ergebnis CSchnelleUmverteilung::pruefeZweig(int verzweigung, int nummer) {
    Aufgabe& aufgabe = aufgabeFuer(static_cast<size_t>(verzweigung < 0 ? 0 : nummer + 1));
    aufgabe.pruefung.teileArbeitsraum(&m_arbeitsraum);
    const bool behalten = aufgabe.lesung == m_lesung && aufgabe.verzweigung == verzweigung &&
                          (gleicherAufbauSeit(aufgabe.gebautUm, true) || passeSpaltenAn(aufgabe)) &&
                          erneuereAufgabe(aufgabe, nummer);
    if (!behalten) {
        aufgabe.lesung = -1;
        const Ergebnis ergebnis = baueZweig(verzweigung, nummer, aufgabe);
        if (ergebnis != Ergebnis::Erreicht) {
            return ergebnis;
        }
        if (m_gemerkt->besucht) {
            merkeAufbau(aufgabe, verzweigung);
        }
    }
    return aufgabe.pruefung.verbessere(aufgabe.spalten, kTauschSchritte);
}

void CSchnelleUmverteilung::merkeAufbau(Aufgabe& aufgabe, int verzweigung) {
    aufgabe.lesung = m_lesung;
    aufgabe.verzweigung = verzweigung;
    aufgabe.gebautUm = m_aufbauUhr;
    // The columns baueZweig() numbered, by rail (and by row's "no rail" place).
    aufgabe.spalteVon.assign(m_knotenUm.size(), -1);
    for (size_t schluessel = 0; schluessel < m_knotenUm.size(); ++schluessel) {
        if (m_knotenUm[schluessel] == m_zweigNummer) {
            aufgabe.spalteVon[schluessel] = m_knotenDerSchiene[schluessel];
        }
    }
}

bool CSchnelleUmverteilung::passeSpaltenAn(Aufgabe& aufgabe) {
    // Only candidates' rails may have changed: the subjects' flags and the kept courses' rails
    // must be as they were (their rails map to the blocked column), and so must a branch's
    // course's, which takes its rails from the others.
    if (!gleicherAufbauSeit(aufgabe.gebautUm, false)) {
        return false;
    }
    const int ohneSchieneAb = static_cast<int>(m_schienen.size());
    const std::vector<int>& waehlende = this->waehlende();
    if (static_cast<int>(waehlende.size()) != aufgabe.pruefung.zeilen()) {
        return false;
    }
    for (int nummer = 0; nummer < aufgabe.pruefung.zeilen(); ++nummer) {
        const int i = waehlende[static_cast<size_t>(nummer)];
        const Eintrag& eintrag = m_eintraege[static_cast<size_t>(i)];
        const auto [anfang, ende] = aufgabe.pruefung.zeilenBereich(nummer);
        if (i == aufgabe.verzweigung) {
            if (m_kurz[static_cast<size_t>(aufgabe.kurse[static_cast<size_t>(anfang)])].schienenUm > aufgabe.gebautUm) {
                return false;
            }
            continue;
        }
        // The rows of changed subjects: the same candidates, in the same order. What was set
        // before a row fails does not matter: the problem is built anew then.
        if (eintrag.aufbauUm <= aufgabe.gebautUm) {
            continue;
        }
        if (ende - anfang != eintrag.kandidatEnde - eintrag.ersterKandidat) {
            return false;
        }
        for (int platz = anfang; platz < ende; ++platz) {
            const int index = m_fachKandidaten[static_cast<size_t>(eintrag.ersterKandidat + platz - anfang)];
            if (aufgabe.kurse[static_cast<size_t>(platz)] != index) {
                return false;
            }
            const int schiene = m_kurz[static_cast<size_t>(index)].schiene;
            int spalte = -1;
            if (schiene >= 0) {
                spalte = spalteFuer(aufgabe, schiene);
            } else if (schiene == kSelbstKollision) {
                spalte = gesperrteSpalte(aufgabe);
            } else if (schiene == kOhneSchiene && !inAndererZeile(aufgabe, index, anfang, ende)) {
                spalte = spalteFuer(aufgabe, ohneSchieneAb + nummer);
            }
            if (spalte < 0) {
                return false;  // several rails, or a railless course two rows may take
            }
            aufgabe.pruefung.setzeSpalte(platz, spalte);
        }
    }
    aufgabe.gebautUm = m_aufbauUhr;
    return true;
}

int CSchnelleUmverteilung::spalteFuer(Aufgabe& aufgabe, int schluessel) {
    if (static_cast<size_t>(schluessel) >= aufgabe.spalteVon.size()) {
        return -1;
    }
    int& spalte = aufgabe.spalteVon[static_cast<size_t>(schluessel)];
    if (spalte < 0) {
        spalte = aufgabe.spalten++;
    }
    return spalte;
}

int CSchnelleUmverteilung::gesperrteSpalte(Aufgabe& aufgabe) {
    if (aufgabe.gesperrt < 0) {
        aufgabe.gesperrt = aufgabe.spalten++;
        aufgabe.pruefung.sperreSpalte(aufgabe.gesperrt);
    }
    return aufgabe.gesperrt;
}

bool CSchnelleUmverteilung::inAndererZeile(const Aufgabe& aufgabe, int kurs, int anfang, int ende) const {
    const int gegeben = aufgabe.pruefung.zeilenBereich(aufgabe.pruefung.zeilen() - 1).second;
    for (int platz = 0; platz < gegeben; ++platz) {
        if ((platz < anfang || platz >= ende) && aufgabe.kurse[static_cast<size_t>(platz)] == kurs) {
            return true;
        }
    }
    return false;
}

bool CSchnelleUmverteilung::gleicherAufbauSeit(long long stand, bool mitKandidaten) const {
    for (const Eintrag& eintrag : m_eintraege) {
        const bool fest = eintrag.modus == Modus::Behalten && eintrag.aktuell >= 0;
        const long long fachUm = mitKandidaten ? eintrag.aufbauUm : eintrag.flaggenUm;
        if (fachUm > stand || (fest && m_kurz[static_cast<size_t>(eintrag.aktuell)].schienenUm > stand)) {
            return false;
        }
    }
    return true;
}

CSchnelleUmverteilung::Aufgabe& CSchnelleUmverteilung::aufgabeFuer(size_t platz) {
    // A student seen once only (a single pass) keeps nothing: its problems are built in the
    // engine's own.
    std::vector<Aufgabe>& aufgaben = m_gemerkt->besucht ? m_gemerkt->aufgaben : m_einmalig;
    if (aufgaben.size() <= platz) {
        aufgaben.resize(platz + 1);
    }
    return aufgaben[platz];
}

bool CSchnelleUmverteilung::erneuereAufgabe(Aufgabe& aufgabe, int nummer) {
    // The rows are the choosing entries in their order; the branch's row sits on its one
    // candidate.
    const std::vector<int>& waehlende = this->waehlende();
    if (static_cast<int>(waehlende.size()) != aufgabe.pruefung.zeilen()) {
        return false;  // not the same rows: never while the plan's lists stay, but cheap to know
    }
    m_zeilenAktuell.resize(waehlende.size());
    for (size_t zeile = 0; zeile < waehlende.size(); ++zeile) {
        const Eintrag& eintrag = m_eintraege[static_cast<size_t>(waehlende[zeile])];
        m_zeilenAktuell[zeile] = waehlende[zeile] == aufgabe.verzweigung ? kandidat(eintrag, nummer) : eintrag.aktuell;
    }
    // The student's own courses take what staying in them adds for the time of the pass: every
    // other candidate adds its course's zuwachs, one number to read.
    long long* jetzt = m_jetzt.data();
    for (const int kurs : m_eigeneKurse) {
        jetzt[kurs] = zuwachs(kurs);
    }
    aufgabe.pruefung.erneuere(aufgabe.kurse.data(), jetzt, m_zeilenAktuell.data());
    for (const int kurs : m_eigeneKurse) {
        jetzt[kurs] = m_kurz[static_cast<size_t>(kurs)].zuwachs;
    }
    return true;
}

CSchnelleUmverteilung::Ergebnis CSchnelleUmverteilung::baueZweig(int verzweigung, int nummer, Aufgabe& aufgabe) {
    CWahlBestaetigung& pruefung = aufgabe.pruefung;
    std::vector<int>& kurse = aufgabe.kurse;
    ++m_zweigNummer;
    m_festUm.resize(m_schienen.size(), 0);
    m_zweigGesehenUm.resize(m_kurse.size(), 0);
    int zeilen = 0;
    int laengste = 1;
    int kandidaten = 0;
    for (const Eintrag& eintrag : m_eintraege) {
        // Kept courses on one rail: left to the full search, which reports it as the
        // reference does.
        if (eintrag.modus == Modus::Behalten && eintrag.aktuell >= 0 &&
            !belegeFest(m_kurse[static_cast<size_t>(eintrag.aktuell)])) {
            return Ergebnis::Aufgegeben;
        }
        if (eintrag.modus == Modus::Waehlen) {
            ++zeilen;
            laengste = std::max(laengste, eintrag.kandidatEnde - eintrag.ersterKandidat);
            kandidaten += eintrag.kandidatEnde - eintrag.ersterKandidat;
        }
    }
    // The branch's course takes its rails from the others; the row itself sits alone on its own
    // column.
    int zweigKurs = -1;
    if (verzweigung >= 0) {
        zweigKurs = kandidat(m_eintraege[static_cast<size_t>(verzweigung)], nummer);
        const Kurs& kurs = m_kurse[static_cast<size_t>(zweigKurs)];
        if (kurs.selbstKollision || !belegeFest(kurs)) {
            return Ergebnis::KeineWahl;
        }
    }
    // Rails are columns numbered as they come; each row's "no rail" column follows them.
    const int ohneSchieneAb = static_cast<int>(m_schienen.size());
    pruefung.leere(zeilen, laengste, kandidaten);
    aufgabe.gesperrt = -1;
    // The course of each candidate given, at its index (never more than the rows' candidates).
    if (kurse.size() < static_cast<size_t>(kandidaten)) {
        kurse.resize(static_cast<size_t>(kandidaten));
    }
    size_t gegeben = 0;
    m_knotenUm.resize(m_schienen.size() + static_cast<size_t>(zeilen), 0);
    m_knotenDerSchiene.resize(m_knotenUm.size(), 0);
    // A railless course that two rows may take: the amounts would not add up.
    auto ohneSchieneFrei = [&](int index) {
        int& gesehen = m_zweigGesehenUm[static_cast<size_t>(index)];
        const bool frei = gesehen != m_zweigNummer;
        gesehen = m_zweigNummer;
        return frei;
    };
    // The candidates run millions of times per automatic run: read through plain pointers
    // (the compiler cannot tell the vectors' own fields apart from the numbers written).
    const int* fachKandidaten = m_fachKandidaten.data();
    const KursKurz* kurz = m_kurz.data();
    const int* festUm = m_festUm.data();
    int* knotenUm = m_knotenUm.data();
    int* knotenDerSchiene = m_knotenDerSchiene.data();
    int* pruefKurse = kurse.data();
    const int problem = m_zweigNummer;
    int& knotenAnzahl = aufgabe.spalten;
    knotenAnzahl = 0;
    // The column of a rail or of a "no rail" place, numbered as they come.
    auto knotenVon = [&](int schluessel) {
        const auto i = static_cast<size_t>(schluessel);
        const bool neu = knotenUm[i] != problem;
        const int knoten = neu ? knotenAnzahl : knotenDerSchiene[i];
        knotenUm[i] = problem;
        knotenDerSchiene[i] = knoten;
        knotenAnzahl += neu ? 1 : 0;
        return knoten;
    };
    // Every rail the others take maps to the blocked column, also those no candidate is on yet:
    // a candidate moving there later finds it blocked.
    for (size_t schiene = 0; schiene < m_festUm.size(); ++schiene) {
        if (festUm[schiene] == problem) {
            knotenUm[schiene] = problem;
            knotenDerSchiene[schiene] = gesperrteSpalte(aufgabe);
        }
    }
    int zeile = 0;
    for (size_t i = 0; i < m_eintraege.size(); ++i) {
        const Eintrag& eintrag = m_eintraege[i];
        if (eintrag.modus != Modus::Waehlen) {
            continue;
        }
        CWahlBestaetigung::Kandidat* platz = pruefung.neueZeile(eintrag.kandidatEnde - eintrag.ersterKandidat);
        if (static_cast<int>(i) == verzweigung) {
            if (kurz[static_cast<size_t>(zweigKurs)].schiene == kOhneSchiene && !ohneSchieneFrei(zweigKurs)) {
                return Ergebnis::Aufgegeben;
            }
            platz[0].spalte = knotenVon(ohneSchieneAb + zeile);
            platz[0].nummer = nummer;
            platz[0].kosten = zuwachs(zweigKurs);
            pruefKurse[gegeben++] = zweigKurs;
            pruefung.schliesseZeile(1, 0);
            ++zeile;
            continue;
        }
        int anzahl = 0;
        int gewaehlt = -1;
        for (int k = eintrag.ersterKandidat; k < eintrag.kandidatEnde; ++k) {
            const int index = fachKandidaten[k];
            const int schiene = kurz[static_cast<size_t>(index)].schiene;
            int knoten = -1;
            if (schiene >= 0) {
                knoten = knotenVon(schiene);
            } else if (schiene == kSelbstKollision) {
                knoten = gesperrteSpalte(aufgabe);
            } else if (schiene == kMehrereSchienen) {
                return Ergebnis::Aufgegeben;  // only the branch's row has such courses
            } else {
                if (!ohneSchieneFrei(index)) {
                    return Ergebnis::Aufgegeben;
                }
                knoten = knotenVon(ohneSchieneAb + zeile);
            }
            platz[anzahl].spalte = knoten;
            platz[anzahl].nummer = k - eintrag.ersterKandidat;
            platz[anzahl].kosten = zuwachs(index);
            gewaehlt = index == eintrag.aktuell ? anzahl : gewaehlt;
            pruefKurse[gegeben++] = index;
            ++anzahl;
        }
        pruefung.schliesseZeile(anzahl, gewaehlt);
        ++zeile;
    }
    return Ergebnis::Erreicht;
}

void CSchnelleUmverteilung::uebernimmZweig(const Aufgabe& aufgabe) {
    int zeile = 0;
    for (Eintrag& eintrag : m_eintraege) {
        eintrag.bester = eintrag.modus == Modus::Waehlen
                             ? aufgabe.kurse[static_cast<size_t>(aufgabe.pruefung.gewaehlt(zeile++))]
                             : eintrag.aktuell;
    }
}

bool CSchnelleUmverteilung::stelleWahlAuf() {
    ++m_kollegiatNummer;
    m_lokaleAnzahl = 0;
    m_lokalZuSchiene.clear();
    m_lokalUm.resize(m_schienen.size(), 0);
    m_lokaleSchiene.resize(m_schienen.size(), 0);
    m_gesehenUm.resize(m_kurse.size(), 0);
    m_besitzer.resize(m_kurse.size(), -1);
    m_wahl.leere();
    m_zeilenEintrag.clear();
    // The amounts are counted from the participants without the student's choosing entries,
    // and the basis is the value without them.
    zaehleEigene();
    m_basis = m_wert;
    for (const int index : m_eigeneKurse) {
        const Kurs& kurs = m_kurse[static_cast<size_t>(index)];
        m_basis -= beitragBei(kurs, kurs.teilnehmer) - beitragBei(kurs, ohneEigene(index));
    }
    bool moeglich = true;
    for (size_t i = 0; i < m_eintraege.size() && moeglich; ++i) {
        Eintrag& eintrag = m_eintraege[i];
        eintrag.zeile = -1;
        if (eintrag.modus == Modus::OhneFach) {
            moeglich = false;
        } else if (eintrag.modus == Modus::Behalten && eintrag.aktuell >= 0) {
            const Kurs& kurs = m_kurse[static_cast<size_t>(eintrag.aktuell)];
            m_wahl.fest(lokaleSchienen(kurs), kurs.selbstKollision);
        } else if (eintrag.modus == Modus::Waehlen) {
            eintrag.zeile = m_wahl.zeilen();
            m_zeilenEintrag.push_back(static_cast<int>(i));
            m_wahl.neueZeile();
            for (int k = eintrag.ersterKandidat; k < eintrag.kandidatEnde && moeglich; ++k) {
                const int index = m_fachKandidaten[static_cast<size_t>(k)];
                const Kurs& kurs = m_kurse[static_cast<size_t>(index)];
                if (kurs.schienenAnzahl == 0) {
                    // A course without rails that two entries may both take: their amounts
                    // would not add up.
                    moeglich = m_gesehenUm[static_cast<size_t>(index)] != m_kollegiatNummer ||
                               m_besitzer[static_cast<size_t>(index)] == eintrag.zeile;
                    m_gesehenUm[static_cast<size_t>(index)] = m_kollegiatNummer;
                    m_besitzer[static_cast<size_t>(index)] = eintrag.zeile;
                }
                m_wahl.kandidat(lokaleSchienen(kurs), zuwachs(index), kurs.selbstKollision);
            }
        }
    }
    return moeglich && m_lokaleAnzahl <= 64;
}

void CSchnelleUmverteilung::vermuteAktuelleWahl() {
    const std::vector<long long>& schienen = m_kollegiat->maschinenSchienenPotentiale;
    const std::vector<long long>& ohne = m_kollegiat->maschinenOhneSchienePotentiale;
    if (static_cast<int>(ohne.size()) != m_wahl.zeilen() || m_lokaleAnzahl > 64) {
        return;
    }
    m_vermutung.clear();
    for (const Eintrag& eintrag : m_eintraege) {
        if (eintrag.zeile < 0) {
            continue;
        }
        int nummer = -1;
        for (int k = eintrag.ersterKandidat; k < eintrag.kandidatEnde && nummer < 0; ++k) {
            if (m_fachKandidaten[static_cast<size_t>(k)] == eintrag.aktuell) {
                nummer = k - eintrag.ersterKandidat;
            }
        }
        m_vermutung.push_back(nummer);
    }
    for (int bit = 0; bit < m_lokaleAnzahl; ++bit) {
        const auto schiene = static_cast<size_t>(m_lokalZuSchiene[static_cast<size_t>(bit)]);
        m_potentialSchiene[static_cast<size_t>(bit)] = schiene < schienen.size() ? schienen[schiene] : 0;
    }
    m_wahl.vermute(m_vermutung, m_potentialSchiene, ohne);
}

void CSchnelleUmverteilung::merkePotentiale() {
    std::vector<long long>& schienen = m_kollegiat->maschinenSchienenPotentiale;
    std::vector<long long>& ohne = m_kollegiat->maschinenOhneSchienePotentiale;
    if (!m_wahl.potentialeBekannt()) {
        ohne.clear();
        return;
    }
    schienen.assign(m_schienen.size(), 0);
    for (int bit = 0; bit < m_lokaleAnzahl; ++bit) {
        schienen[static_cast<size_t>(m_lokalZuSchiene[static_cast<size_t>(bit)])] = m_wahl.potentialSchiene(bit);
    }
    ohne.resize(static_cast<size_t>(m_wahl.zeilen()));
    for (int zeile = 0; zeile < m_wahl.zeilen(); ++zeile) {
        ohne[static_cast<size_t>(zeile)] = m_wahl.potentialOhneSchiene(zeile);
    }
}

void CSchnelleUmverteilung::setzeGewaehlt() {
    for (Eintrag& eintrag : m_eintraege) {
        eintrag.bester = eintrag.zeile >= 0 ? kandidat(eintrag, m_wahl.wahl(eintrag.zeile)) : eintrag.aktuell;
    }
    setzeBeste();
}

void CSchnelleUmverteilung::setzeBeste() {
    for (Eintrag& eintrag : m_eintraege) {
        setze(eintrag, eintrag.bester);
        CPLN_O_Kurs* kurs = eintrag.bester >= 0 ? m_kurse[static_cast<size_t>(eintrag.bester)].kurs : nullptr;
        CPLN_O_Belegung& belegung = *eintrag.belegung;
        belegung.besterKurs = kurs;
        // Compared with the plan's course: a full search leaves its last trial in the entry.
        if (!m_folgeOffen || belegung.aktuellerKurs() != kurs) {
            belegung.setzeAktuellenKurs(kurs);
        }
    }
}

void CSchnelleUmverteilung::setzeLetzteProben() {
    for (const auto& [zeile, nummer] : m_wahl.letzteProben()) {
        Eintrag& eintrag = m_eintraege[static_cast<size_t>(m_zeilenEintrag[static_cast<size_t>(zeile)])];
        const int kurs = kandidat(eintrag, nummer);
        setze(eintrag, kurs);
        eintrag.belegung->setzeAktuellenKurs(m_kurse[static_cast<size_t>(kurs)].kurs);
    }
}

int CSchnelleUmverteilung::sucheVoll(CPLN_O_Kollegiat& kollegiat) {
    // Only the full search marks the rails it takes.
    std::fill(m_belegt.begin(), m_belegt.end(), 0);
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
    setzeBeste();
    return ergebnis;
}

CSchnelleUmverteilung::Gedaechtnis& CSchnelleUmverteilung::gedaechtnis(CPLN_O_Kollegiat& kollegiat) {
    const int gemerkt = kollegiat.maschinenIndex;
    if (gemerkt >= 0 && static_cast<size_t>(gemerkt) < m_gedaechtnisse.size() &&
        m_gedaechtnisse[static_cast<size_t>(gemerkt)].kollegiat == &kollegiat) {
        return m_gedaechtnisse[static_cast<size_t>(gemerkt)];
    }
    kollegiat.maschinenIndex = static_cast<int>(m_gedaechtnisse.size());
    m_gedaechtnisse.emplace_back();
    m_gedaechtnisse.back().kollegiat = &kollegiat;
    return m_gedaechtnisse.back();
}

bool CSchnelleUmverteilung::unveraendertSeit(long long stand) const {
    for (const Eintrag& eintrag : m_eintraege) {
        if (eintrag.modus != Modus::Waehlen) {
            continue;
        }
        for (int k = eintrag.ersterKandidat; k < eintrag.kandidatEnde; ++k) {
            if (m_kurse[static_cast<size_t>(m_fachKandidaten[static_cast<size_t>(k)])].geaendertUm > stand) {
                return false;
            }
        }
    }
    return true;
}

int CSchnelleUmverteilung::verteileKollegiat(CPLN_O_Kollegiat& kollegiat) {
    if (!kollegiat.aktiv) {
        return 1;
    }
    Gedaechtnis& gemerkt = gedaechtnis(kollegiat);
    m_gemerkt = &gemerkt;
    // From its second visit on, the student's entries are its own: worked on in place.
    if (!gemerkt.besucht) {
        const int ergebnis = verteile(kollegiat, gemerkt);
        gemerkt.besucht = true;
        return ergebnis;
    }
    struct Leihe {
        std::vector<Eintrag>& hier;
        std::vector<Eintrag>& dort;
        Leihe(std::vector<Eintrag>& a, std::vector<Eintrag>& b) : hier(a), dort(b) { hier.swap(dort); }
        ~Leihe() { hier.swap(dort); }
        Leihe(const Leihe&) = delete;
        Leihe& operator=(const Leihe&) = delete;
    } leihe(m_eintraege, gemerkt.eintraege);
    return verteile(kollegiat, gemerkt);
}

int CSchnelleUmverteilung::verteile(CPLN_O_Kollegiat& kollegiat, Gedaechtnis& gemerkt) {
    // The active enrolments become entries, their values reset.
    bereiteKollegiatVor(gemerkt);
    if (m_eintraege.empty()) {
        return wert();
    }
    kollegiat.wert = kMaxWert;
    // The reference stops at its first step once the abort flag is set.
    if (m_daten.suchSchritt()) {
        kollegiat.wert = -1;
        return -1;
    }
    // The choice depends on the participants of its candidate courses (the rails and fixed
    // marks do not change while an engine lives) and, at the cap, on the value: when none of
    // them changed since the last choice, it is chosen again. The courses are set once more
    // all the same, as the reference sets them, which orders the participant lists.
    if (gemerkt.gueltig && m_wert < kMaxWert - 1 && unveraendertSeit(gemerkt.stand)) {
        for (Eintrag& eintrag : m_eintraege) {
            eintrag.zeile = -1;
        }
        setzeGewaehlt();
        gemerkt.stand = m_aenderungen;
        kollegiat.wert = wert();
        return kollegiat.wert;
    }
    if (verbessereAktuelleWahl()) {
        setzeBeste();
        gemerkt.gueltig = true;
        gemerkt.stand = m_aenderungen;
        kollegiat.wert = wert();
        return kollegiat.wert;
    }
    gemerkt.gueltig = false;
    if (!stelleWahlAuf()) {
        return sucheVoll(kollegiat);
    }
    vermuteAktuelleWahl();
    switch (m_wahl.loese(m_basis, kMaxWert - 1)) {
        case CExakteWahl::Ergebnis::Gewaehlt:
            merkePotentiale();
            setzeGewaehlt();
            kollegiat.wert = wert();
            gemerkt.gueltig = !m_wahl.amDeckel();
            gemerkt.stand = m_aenderungen;
            return kollegiat.wert;
        case CExakteWahl::Ergebnis::KeineWahl:
            m_kollegiat->maschinenOhneSchienePotentiale.clear();
            setzeLetzteProben();
            kollegiat.wert = -1;
            return -1;
        case CExakteWahl::Ergebnis::ZuVerzweigt:
            break;
    }
    return sucheVoll(kollegiat);
}
