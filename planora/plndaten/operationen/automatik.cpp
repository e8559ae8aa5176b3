/*
 * Runs the automatic distribution on two background threads that starte() launches. The search
 * thread builds the working lists of marked courses and rails, lets suche() try each course in
 * each rail depth-first, evaluates every tentative placement with bewerte() and stores each
 * complete placement as a ranked proposal. The notifier polls every kTakt for the neuesErgebnis
 * flag and passes snapshots to the view and the CAutomatikFortschritt. After the search, the
 * search thread waits for beende(), joins the notifier, restores the saved courses and, if asked,
 * takes the shown proposal over with uebernimm(). Snapshots are shared under m_standSperre;
 * working lists and tentative rails are shared under CGlobal's distribution lock.
 */
#include "automatik.h"

#include <chrono>

#include "plndaten/oberflaeche.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kurseautomatischverteilen.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_text.h"
#include "tools/global.h"
#include "umverteilung.h"

namespace {

using Eintrag = CPLN_O_KurseAutomatischVerteilen;
// The notifier's reporting interval, which is also the search thread's re-check interval while it
// waits for the end of the run.
constexpr auto kTakt = std::chrono::milliseconds(500);

// A null node yields null, which suche() and uebernimm() read as "past the last course".
Eintrag* eintragVon(const CPLN_Zeiger* knoten) { return knoten == nullptr ? nullptr : knoten->satzAls<Eintrag>(); }

}  // namespace

CPLN_Automatik::CPLN_Automatik(CPLN_Daten& daten) : m_daten(daten) {}

CPLN_Automatik::~CPLN_Automatik() {
    // Setting abbruch and waking ends the notifier loop, the search, and the search thread's final
    // wait, so the joins below return once the cleanup in suchLauf() is done.
    m_daten.abbruch = 1;
    wecke();
    if (m_suche.joinable()) {
        m_suche.join();
    }
    // Only a run that never reached its search thread leaves the notifier to us.
    if (m_notifier.joinable()) {
        m_notifier.join();
    }
}

void CPLN_Automatik::wecke() {
    { std::lock_guard<std::mutex> sperre(m_weckSperre); }
    m_wecker.notify_all();
}

bool CPLN_Automatik::starte() {
    // autoLaeuft is cleared only as the last step of suchLauf(), so a new run cannot start while
    // the previous one is still cleaning up.
    if (!m_daten.befehlsZustand(24) || m_daten.autoLaeuft != 0) {
        return false;
    }
    // Threads of an earlier run have finished their work once the run flag is clear.
    if (m_suche.joinable()) {
        m_suche.join();
    }
    // Set before either thread exists, so a second starte() is refused at once.
    m_daten.autoLaeuft = 1;
    {
        std::lock_guard<std::mutex> sperre(m_standSperre);
        m_stand = {};
        m_endStand = {};
    }
    // Resets the phase in both the planning data and the fresh snapshot.
    setzePhase(kSucht);
    m_daten.abbruch = 0;
    m_anhalten = 0;
    m_unterbrochen = false;
    m_uebernahmeGelungen = false;
    // Cleared before either thread starts: a quick search may store its first proposal before
    // the notifier runs, and that notice must not be lost.
    {
        std::lock_guard<std::mutex> sperre(m_daten.global().neuesErgebnisSperre());
        m_daten.neuesErgebnis = 0;
    }
    // Cleared by the notifier itself when its loop ends.
    m_daten.notifierLaeuft = 1;
    m_notifier = std::thread([this] { notifierLauf(); });
    m_suche = std::thread([this] { suchLauf(); });
    return true;
}

void CPLN_Automatik::notifierLauf() {
    CGlobal& global = m_daten.global();
    bool endeGemeldet = false;
    auto naechsterTakt = std::chrono::steady_clock::now();
    // The lock is held only while waiting; it is dropped around the reports so that view callbacks
    // never run under m_weckSperre and wecke() never blocks on them.
    std::unique_lock<std::mutex> warten(m_weckSperre);
    while (m_daten.abbruch == 0) {
        warten.unlock();
        const auto jetzt = std::chrono::steady_clock::now();
        // naechsterTakt starts at "now", so the first pass reports at once; after that, at most
        // once per kTakt.
        const bool takt = jetzt >= naechsterTakt;
        if (takt) {
            naechsterTakt = jetzt + kTakt;
            bool melden = false;
            {
                // Test and clear happen under the same lock the setters use, so a notice set in
                // between is kept for the next tick.
                std::lock_guard<std::mutex> sperre(global.neuesErgebnisSperre());
                if (m_daten.neuesErgebnis != 0) {
                    m_daten.neuesErgebnis = 0;
                    melden = true;
                }
            }
            if (melden) {
                if (CPlanungsAnsicht* ansicht = m_daten.ansicht()) {
                    ansicht->automatikFortschritt();
                }
            }
        }
        meldeStandAnFortschritt(takt, endeGemeldet);
        warten.lock();
        // Also wakes early when the search reaches kFertig and the end is not yet reported, so the
        // final snapshot goes out without waiting for the tick; after that, only abbruch or the
        // timeout end the wait.
        m_wecker.wait_until(warten, naechsterTakt, [&] {
            return m_daten.abbruch != 0 || (!endeGemeldet && m_daten.autoPhase == kFertig);
        });
    }
    m_daten.notifierLaeuft = 0;
}

// Sends the final snapshot exactly once when the phase is kFertig, and otherwise one per tick;
// after the end has been reported, nothing more is sent.
void CPLN_Automatik::meldeStandAnFortschritt(bool takt, bool& endeGemeldet) {
    if (endeGemeldet) {
        return;
    }
    // Read once, so one call uses one object even if setzeFortschritt() runs meanwhile.
    CAutomatikFortschritt* fortschritt = m_fortschritt;
    if (m_daten.autoPhase == kFertig) {
        endeGemeldet = true;
        if (fortschritt != nullptr) {
            fortschritt->meldeStand(stand());
        }
    } else if (takt && fortschritt != nullptr) {
        fortschritt->meldeStand(stand());
        // Asked only on ticks; a yes halts the search but keeps the run and its proposals.
        if (fortschritt->abbrechen()) {
            halteSucheAn();
        }
    }
}

void CPLN_Automatik::halteSucheAn() {
    // Only m_anhalten is set, not abbruch: sucheEnde() sees it at its next check, while the run
    // itself stays open until beende().
    m_anhalten = 1;
    wecke();
}

bool CPLN_Automatik::sucheEnde() const { return m_daten.abbruch != 0 || m_anhalten != 0; }

void CPLN_Automatik::setzePhase(int phase) {
    std::lock_guard<std::mutex> sperre(m_standSperre);
    // autoPhase is read without m_standSperre by the notifier's wait predicate.
    m_daten.autoPhase = phase;
    m_stand.phase = phase;
    if (phase == kFertig) {
        // m_unterbrochen must be final before kFertig is set, as suchLauf() ensures by calling
        // this only after suche() returns.
        m_stand.vollstaendig = !m_unterbrochen;
        m_endStand = m_stand;
    }
}

CAutomatikStand CPLN_Automatik::stand() const {
    std::lock_guard<std::mutex> sperre(m_standSperre);
    return m_stand;
}

CAutomatikStand CPLN_Automatik::endStand() const {
    std::lock_guard<std::mutex> sperre(m_standSperre);
    return m_endStand;
}

// Builds the course list in three parts. Fixed courses are inserted at the head. Courses with a
// fixed placement (also gruppe 1) go before the first gruppe-0 entry. Any other course goes after
// the run of courses for which teiltFachMit holds, so parallel courses stand side by side for the
// neighbour rule in suche(). Example: C and F share a subject, D does not; marked in the order C,
// D, F, they end up as C, F, D.
void CPLN_Automatik::baueArbeitslisten() {
    // The board may show a proposal from the lists at any moment.
    std::lock_guard<std::recursive_mutex> sperre(m_daten.global().verteilungsSperre());
    m_daten.vorschlaege().zuruecksetzen();
    CPLN_Zeiger& arbeit = m_daten.kurseVerteilen();
    arbeit.leeren(true);
    for (CPLN_O_Kurs* kurs : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (!kurs->markiert()) {
            continue;
        }
        auto* eintrag = new Eintrag(kurs);
        CPLN_Zeiger* knoten = CPLN_Zeiger::erzeugeListenKnoten(eintrag);
        if (kurs->istFixiert()) {
            eintrag->gruppe = 1;
            arbeit.einfuegenDanach(knoten);
        } else if (kurs->hatFixierteBelegung()) {
            eintrag->gruppe = 1;
            CPLN_Zeiger* position = arbeit.ersterKnoten();
            while (position != nullptr && eintragVon(position)->gruppe != 0) {
                position = position->nachbarDanach();
            }
            position != nullptr ? position->einfuegenDavor(knoten) : arbeit.anhaengen(knoten);
        } else {
            CPLN_Zeiger* position = arbeit.ersterKnoten();
            while (position != nullptr &&
                   !(eintragVon(position)->gruppe == 0 && eintragVon(position)->kurs->teiltFachMit(*kurs))) {
                position = position->nachbarDanach();
            }
            if (position == nullptr) {
                arbeit.anhaengen(knoten);
            } else {
                while (position->nachbarDanach() != nullptr &&
                       eintragVon(position->nachbarDanach())->kurs->teiltFachMit(*kurs)) {
                    position = position->nachbarDanach();
                }
                position->einfuegenDanach(knoten);
            }
        }
    }
    // Keeps the marked rails, with benutzt cleared and hatteKurse noting whether the rail had
    // courses at the start; suche() uses both flags.
    CPLN_Zeiger& schienen = m_daten.schienenFuellen();
    schienen.leeren(false);
    for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
        if (schiene->markiert != 0) {
            schiene->benutzt = 0;
            schiene->hatteKurse = schiene->istLeer() ? 0 : 1;
            schienen.anhaengen(schiene);
        }
    }
}

void CPLN_Automatik::suchLauf() {
    CGlobal& global = m_daten.global();
    baueArbeitslisten();
    // Held for the rest of the thread's work, through the take-over.
    std::unique_lock<std::mutex> lauf(global.laufSperre());
    m_daten.vorschlagAngezeigt = -1;
    m_daten.vorschlaegeGeaendert = 0;
    m_daten.uebernahme = 0;
    // Saves every student's courses; the evaluations change them, and stelleAlleKurseWiederHer()
    // below brings them back.
    m_daten.sichereAlleKurse();

    m_umverteiler.reset();
    // Every student's courses are restored below before anything reads a participant list.
    m_sucheLaeuft = true;
    suche(m_daten.kurseVerteilen().ersterKnoten());
    m_sucheLaeuft = false;
    // The take-over below changes the plan by other operations: their engines are their own.
    m_umverteiler.reset();
    setzePhase(kFertig);
    wecke();

    // vorschlagAngezeigt is still -1 only if no proposal was ever stored, because
    // speichereVorschlag() switches it from -1 to 0.
    if (m_daten.abbruch == 0 && m_daten.vorschlagAngezeigt == -1) {
        // The view shows the message and ends the run on its own thread after OK; without a
        // view the run ends here.
        if (CPlanungsAnsicht* ansicht = m_daten.ansicht()) {
            ansicht->keineVerteilungGefunden();
        } else {
            beende(false);
        }
    }
    {
        std::unique_lock<std::mutex> warten(m_weckSperre);
        // Waits for beende() or the destructor; the timeout re-checks abbruch in case a wake-up is
        // missed.
        while (m_daten.abbruch == 0) {
            m_wecker.wait_for(warten, kTakt);
        }
    }
    // The notifier is joined here only, by this thread.
    if (m_notifier.joinable()) {
        m_notifier.join();
    }

    // Restores the plan before any take-over, so the take-over starts from the students' saved
    // courses.
    setzePhase(kLeerlauf);
    m_daten.stelleAlleKurseWiederHer();
    if (global.stopp == 0) {
        if (m_daten.uebernahme != 0) {
            // Cleared again because bewerte() returns -1 while abbruch is set, which would make
            // every take-over fail.
            m_daten.abbruch = 0;
            m_daten.sichereAlleKurse();
            // Exactly the proposal on display: a better one may have come in after it was shown.
            const int slot = m_daten.vorschlaege().angezeigterSlot();
            m_uebernahmeGelungen = uebernimm(slot, m_daten.kurseVerteilen().ersterKnoten());
            if (!m_uebernahmeGelungen) {
                // The evaluation may have changed the students' courses even when it failed, so
                // the saved state is restored.
                m_daten.stelleAlleKurseWiederHer();
            }
            m_daten.aktualisiereTafel();
            if (CPlanungsAnsicht* ansicht = m_daten.ansicht()) {
                ansicht->meldungenAusListe();
            }
            m_daten.schreibeKurswertBericht(m_daten.meldungsBereich());
        } else {
            m_daten.aktualisiereTafel();
        }
    }
    m_umverteiler.reset();
    // Also when the program ends: whoever waits for the run must see it finish.
    loescheArbeitslisten();
    if (CAutomatikFortschritt* fortschritt = m_fortschritt) {
        fortschritt->laufBeendet(m_uebernahmeGelungen);
    }
    // Cleared last, so starte() stays refused until all the cleanup above has finished.
    m_daten.autoLaeuft = 0;
}

void CPLN_Automatik::loescheArbeitslisten() {
    std::lock_guard<std::recursive_mutex> sperre(m_daten.global().verteilungsSperre());
    m_daten.schienenFuellen().leeren(false);
    m_daten.kurseVerteilen().leeren(true);
}

// Depth-first over the course list: a null node means every course has a rail, so the path is
// stored as a proposal. Rails are tried in list order. The search stops at the first rail whose
// predecessor is unused and was empty at the start. Example: with R1 (had courses), R2 and R3
// (both empty), only R1 and R2 are tried until a deeper course uses R2.
void CPLN_Automatik::suche(CPLN_Zeiger* knoten) {
    if (sucheEnde()) {
        m_unterbrochen = true;
        return;
    }
    CGlobal& global = m_daten.global();
    Eintrag* eintrag = eintragVon(knoten);
    if (eintrag == nullptr) {
        speichereVorschlag();
        std::lock_guard<std::mutex> sperre(global.neuesErgebnisSperre());
        return;
    }
    CPLN_O_Kurs& kurs = *eintrag->kurs;
    Eintrag* vorgaenger = eintragVon(knoten->nachbarDavor());
    eintrag->schienenZaehler = 0;
    for (CPLN_Zeiger* schienenKnoten = m_daten.schienenFuellen().ersterKnoten(); schienenKnoten != nullptr;
         schienenKnoten = schienenKnoten->nachbarDanach()) {
        auto* schiene = schienenKnoten->satzAls<CPLN_O_Schiene>();
        // Of the rails empty at the start only the first not yet used is ever tried.
        if (const CPLN_Zeiger* davor = schienenKnoten->nachbarDavor()) {
            const auto* vorige = davor->satzAls<CPLN_O_Schiene>();
            if (vorige->benutzt == 0 && vorige->hatteKurse == 0) {
                break;
            }
        }
        // Rails the course already lies in are skipped and are not counted in schienenZaehler.
        if (kurs.platziertIn(schiene)) {
            continue;
        }
        ++eintrag->schienenZaehler;
        // Of two neighbouring parallel courses the later never goes where the earlier has not
        // been yet.
        if (eintrag->gruppe == 0 && vorgaenger != nullptr && vorgaenger->gruppe == 0 &&
            vorgaenger->kurs->teiltFachMit(kurs) && vorgaenger->schienenZaehler > eintrag->schienenZaehler) {
            // Example: if the predecessor sits in its third counted rail, this course skips its
            // first and second and starts at its third, so swapped pairs are not tried twice.
            continue;
        }
        unsigned char warBenutzt = 0;
        bool angenommen = false;
        {
            std::lock_guard<std::recursive_mutex> sperre(global.verteilungsSperre());
            eintrag->aktuelleSchiene = schiene;
            kurs.probeSchiene = schiene;
            kurs.geraeumteSchiene = nullptr;
            // The old flag is kept so that backtracking leaves the rail exactly as it was.
            warBenutzt = schiene->benutzt;
            schiene->benutzt = 1;
            const int wert = bewerte(kurs);
            angenommen = !abgelehnt(wert);
            if (angenommen) {
                // Set only on acceptance, so speichereVorschlag() stores the value of the accepted
                // path.
                m_daten.aktuellerWert = wert;
            }
        }
        if (angenommen) {
            // Before the first proposal exists, each accepted step raises a notice; after that,
            // notices come from speichereVorschlag().
            if (m_daten.vorschlagAngezeigt == -1) {
                std::lock_guard<std::mutex> sperre(global.neuesErgebnisSperre());
                m_daten.neuesErgebnis = 1;
            }
            suche(knoten->nachbarDanach());
        }
        {
            std::lock_guard<std::recursive_mutex> sperre(global.verteilungsSperre());
            kurs.probeSchiene = nullptr;
            schiene->benutzt = warBenutzt;
        }
        if (sucheEnde()) {
            // Counts as interrupted only if rails remain untried at this level; a halt after the
            // last rail keeps the earlier state.
            m_unterbrochen = m_unterbrochen || schienenKnoten->nachbarDanach() != nullptr;
            return;
        }
    }
}

// Rejects a failed evaluation, any course in play outside its allowed size, and, once the proposal
// list is full, a placement with more collisions than the worst kept one or a value above the
// worst kept value.
bool CPLN_Automatik::abgelehnt(int wert) {
    if (wert == -1) {
        return true;
    }
    for (CPLN_O_Kurs* kurs : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (kurs->imSpiel() && !kurs->innerhalbErlaubterGroesse(m_daten.optionen.abweichungsFaktor)) {
            return true;
        }
    }
    CAssoziativLongText& vorschlaege = m_daten.vorschlaege();
    if (vorschlaege.voll()) {
        if (m_daten.aktuelleKollisionen > vorschlaege.schlechtesterPrimaer()) {
            // The limit is tightened to the worst kept count, so later evaluations stop earlier in
            // bewerte().
            m_daten.optionen.kollisionsGrenze = vorschlaege.schlechtesterPrimaer();
            return true;
        }
        if (wert > vorschlaege.schlechtesterSekundaer()) {
            return true;
        }
    }
    return false;
}

// Two passes. The first runs over all students; each failure counts as a collision. With
// keineKollisionen, any failure rejects; otherwise the count must stay within kollisionsGrenze
// (limit 2: the third failing student gives -1). The second pass runs over the students of the
// course's year only, and the result is the value of the last student that succeeded.
int CPLN_Automatik::bewerte(CPLN_O_Kurs& kurs) {
    {
        std::lock_guard<std::mutex> sperre(m_standSperre);
        ++m_stand.bewertungen;
    }
    const CPLN_Daten::Optionen& optionen = m_daten.optionen;
    m_daten.aktuelleKollisionen = 0;
    // Only the messages of this evaluation remain, and speichereVorschlag() copies them into the
    // proposal.
    m_daten.leereMeldungen();
    CUmverteiler& umverteilung = bereiteVerteilungVor(m_daten, &kurs, m_umverteiler);
    umverteilung.setzeTeilnehmerFolgeOffen(m_sucheLaeuft);
    aktiviereTeilnehmer(kurs);
    m_daten.kollisionGefunden = 0;

    // Would one more student in collision be too many?
    auto kollisionZuviel = [&] {
        m_daten.kollisionGefunden = 1;
        ++m_daten.aktuelleKollisionen;
        return m_daten.aktuelleKollisionen > optionen.kollisionsGrenze;
    };
    for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        if (m_daten.suchSchritt() || umverteilung.verteileKollegiat(*kollegiat) == -1) {
            if (optionen.keineKollisionen != 0 || kollisionZuviel()) {
                return -1;
            }
        }
    }

    // Reset, so the count that is stored with a proposal reflects the second pass only.
    m_daten.aktuelleKollisionen = 0;
    int ergebnis = kMaxWert;
    // With abbruch set or in kTauschVerschieben mode, this pass is skipped; ergebnis stays
    // kMaxWert and the result is -1.
    if (m_daten.abbruch == 0 && m_daten.tauschModus() != kTauschVerschieben) {
        const bool k12Kurs = kurs.istK12Kurs();
        const bool k13Kurs = kurs.istK13Kurs();
        for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            kollegiat->aktiv = kollegiat->k12 ? k12Kurs : k13Kurs;
        }
        m_daten.kollisionGefunden = 0;
        for (CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            if (!kollegiat->aktiv) {
                continue;
            }
            const int wert = umverteilung.verteileKollegiat(*kollegiat);
            if (m_daten.abbruch != 0 || wert == -1) {
                if (optionen.keineKollisionen != 0) {
                    return -1;
                }
                if (m_daten.kollisionGefunden == 0) {
                    m_daten.meldung("Kollisionen!");
                }
                if (kollisionZuviel()) {
                    return -1;
                }
                if (m_daten.anzeige.kollisionenZeigen) {
                    m_daten.meldung(kollegiat->spaltenText(0));
                }
            }
            if (wert != -1) {
                ergebnis = wert;
                // Under keineKollisionen, a value below gutGenugSchwelle ends the pass early.
                if (optionen.keineKollisionen != 0 && ergebnis < m_daten.gutGenugSchwelle) {
                    break;
                }
            }
        }
    }
    return ergebnis == kMaxWert ? -1 : ergebnis;
}

// Resets the engine, so it is built anew as for a run's first evaluation.
int CPLN_Automatik::bewerteProbe(CPLN_O_Kurs& kurs, CPLN_O_Schiene& schiene) {
    m_umverteiler.reset();
    kurs.probeSchiene = &schiene;
    kurs.geraeumteSchiene = nullptr;
    const int wert = bewerte(kurs);
    kurs.probeSchiene = nullptr;
    return wert;
}

void CPLN_Automatik::speichereVorschlag() {
    CGlobal& global = m_daten.global();
    std::lock_guard<std::recursive_mutex> sperre(global.verteilungsSperre());
    CAssoziativLongText& vorschlaege = m_daten.vorschlaege();
    int slot = -1;
    {
        std::lock_guard<std::mutex> standSperre(m_standSperre);
        // A negative slot means the proposal was not kept; the snapshot is updated in either case.
        slot = vorschlaege.einfuegen(m_daten.aktuelleKollisionen, m_daten.aktuellerWert);
        m_stand.vorschlaege = vorschlaege.anzahl();
        m_stand.besteKollisionen = vorschlaege.primaerAnRang(0);
        m_stand.besterWert = vorschlaege.sekundaerAnRang(0);
    }
    if (slot < 0 || m_daten.abbruch != 0) {
        return;
    }
    for (Eintrag* eintrag : m_daten.kurseVerteilen().saetze<Eintrag>()) {
        eintrag->schieneJeSlot[static_cast<size_t>(slot)] = eintrag->aktuelleSchiene;
    }
    m_daten.kurswertBerichtInMeldungen(m_daten.aktuelleKollisionen, m_daten.aktuellerWert);
    for (const CPLN_O_Text* zeile : m_daten.meldungen().saetze<CPLN_O_Text>()) {
        vorschlaege.zeileHinzu(slot, zeile->text());
    }
    for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
        schiene->teilnehmerSumme = 0;
    }
    // Sums participants per rail: the tentative rail plus every placement except the rail being
    // vacated (geraeumteSchiene).
    for (CPLN_O_Kurs* kurs : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        const int teilnehmer = kurs->zaehleTeilnehmer();
        if (kurs->probeSchiene != nullptr) {
            kurs->probeSchiene->teilnehmerSumme += teilnehmer;
        }
        for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
            CPLN_O_Schiene* schiene = kurs->platzierungsSchiene(platz);
            if (schiene != nullptr && schiene != kurs->geraeumteSchiene) {
                schiene->teilnehmerSumme += teilnehmer;
            }
        }
    }
    for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
        schiene->teilnehmerJeVorschlag[static_cast<size_t>(slot)] = schiene->teilnehmerSumme;
    }
    int keiner = -1;
    // Only the first proposal sets the shown rank to 0; a rank the view already chose is left
    // unchanged.
    m_daten.vorschlagAngezeigt.compare_exchange_strong(keiner, 0);
    {
        std::lock_guard<std::mutex> ergebnisSperre(global.neuesErgebnisSperre());
        m_daten.neuesErgebnis = 1;
    }
    m_daten.vorschlaegeGeaendert = 1;
}

// Replaces the shown placements with those of the chosen rank. Each course's anzeigeKnoten carries
// its one displayed placement, and entferneAngezeigte() finds it through the same node. With no
// proposals, the current tentative rails are shown together with the message list.
void CPLN_Automatik::zeigeVorschlag() {
    std::lock_guard<std::recursive_mutex> sperre(m_daten.global().verteilungsSperre());
    entferneAngezeigte();
    CAssoziativLongText& vorschlaege = m_daten.vorschlaege();
    const bool leer = vorschlaege.anzahl() == 0;
    const int slot = leer ? -1 : vorschlaege.waehleRang(m_daten.vorschlagAngezeigt);
    for (Eintrag* eintrag : m_daten.kurseVerteilen().saetze<Eintrag>()) {
        CPLN_O_Schiene* schiene =
            leer ? eintrag->aktuelleSchiene : (slot < 0 ? nullptr : eintrag->schieneJeSlot[static_cast<size_t>(slot)]);
        if (schiene == nullptr) {
            continue;
        }
        auto* kis = new CPLN_O_KursInSchiene();
        kis->blId = schiene->blId;
        kis->schiene = schiene;
        kis->ksId = eintrag->kurs->kursId;
        kis->kurs = eintrag->kurs;
        kis->ckId = "0";
        kis->fix = "a";
        CPLN_Zeiger& knoten = eintrag->kurs->anzeigeKnoten();
        knoten.setzeSatz(kis);
        schiene->kursListe().anhaengen(&knoten);
        m_daten.kursInSchienen().anhaengen(kis);
    }
    CPlanungsAnsicht* ansicht = m_daten.ansicht();
    if (leer) {
        if (ansicht != nullptr) {
            ansicht->meldungenAusListe();
        }
        return;
    }
    CMeldungsBereich& bereich = m_daten.meldungsBereich();
    bereich.leeren();
    // A blank line, then the lines stored with the slot.
    bereich.anhaengenZeile("");
    if (CPLN_Zeiger* zeilen = vorschlaege.zeilenVonSlot(slot)) {
        for (const CPLN_O_Text* zeile : zeilen->saetze<CPLN_O_Text>()) {
            bereich.anhaengenZeile(zeile->text());
        }
    }
}

// The node is unlinked from the rail before its record is deleted, and the cell pointer is cleared
// first.
void CPLN_Automatik::entferneAngezeigte() {
    std::lock_guard<std::recursive_mutex> sperre(m_daten.global().verteilungsSperre());
    for (Eintrag* eintrag : m_daten.kurseVerteilen().saetze<Eintrag>()) {
        CPLN_Zeiger& knoten = eintrag->kurs->anzeigeKnoten();
        if (!knoten.inListe()) {
            continue;
        }
        auto* kis = knoten.satzAls<CPLN_O_KursInSchiene>();
        knoten.ausketten();
        knoten.setzeSatz(nullptr);
        if (kis != nullptr) {
            kis->zelle = nullptr;
            m_daten.loescheKursInSchiene(kis);
        }
    }
}

void CPLN_Automatik::beende(bool uebernehmen) {
    entferneAngezeigte();
    // Setting abbruch ends suche(), the notifier and the search thread's final wait.
    m_daten.abbruch = 1;
    {
        std::lock_guard<std::mutex> sperre(m_daten.global().pauseSperre());
        m_daten.global().pause = 0;
    }
    entferneAngezeigte();
    m_daten.meldungsBereich().leeren();
    // Read by the search thread after it wakes, to decide on the take-over.
    m_daten.uebernahme = uebernehmen ? 1 : 0;
    // Woken last, so the search thread sees every flag set above.
    wecke();
}

void CPLN_Automatik::warteAufEnde() {
    // Joining the calling thread itself is an error for std::thread, so the search thread never
    // joins itself here.
    if (m_suche.joinable() && std::this_thread::get_id() != m_suche.get_id()) {
        m_suche.join();
    }
}

// Walks to the last entry, setting each earlier course's probeSchiene to its rail in the slot, so
// that the evaluation of the last course sees the whole proposal. The evaluation runs with
// keineKollisionen forced on. Only if it succeeds are courses placed, last first, while the
// recursion unwinds. Example: for A, B, C, C is placed and neuVerteilen() runs, then B, then A.
bool CPLN_Automatik::uebernimm(int slot, CPLN_Zeiger* knoten) {
    Eintrag* eintrag = eintragVon(knoten);
    if (eintrag == nullptr || slot < 0) {
        return false;
    }
    CPLN_O_Kurs& kurs = *eintrag->kurs;
    CPLN_O_Schiene* schiene = eintrag->schieneJeSlot[static_cast<size_t>(slot)];
    if (knoten->nachbarDanach() == nullptr) {
        kurs.probeSchiene = schiene;
        kurs.geraeumteSchiene = nullptr;
        const int keineKollisionen = m_daten.optionen.keineKollisionen;
        m_daten.optionen.keineKollisionen = 1;
        const int wert = bewerte(kurs);
        m_daten.optionen.keineKollisionen = keineKollisionen;
        kurs.probeSchiene = nullptr;
        if (wert == -1 || schiene == nullptr) {
            return false;
        }
        m_daten.platziereKurs(kurs, *schiene);
        CPLN_Umverteilung(m_daten).neuVerteilen();
        return true;
    }
    // A missing rail, or a course already lying in its rail, fails the whole take-over before
    // anything is placed.
    if (schiene == nullptr || kurs.platziertIn(schiene)) {
        return false;
    }
    kurs.probeSchiene = schiene;
    const bool ja = uebernimm(slot, knoten->nachbarDanach());
    if (ja) {
        kurs.probeSchiene = nullptr;
        m_daten.platziereKurs(kurs, *schiene);
    }
    kurs.probeSchiene = nullptr;
    return ja;
}
