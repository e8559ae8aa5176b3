/*
 * Drives one automatic distribution run of CPLN_Daten through its CPLN_Automatik. Starting sets
 * the marks, options and progress receiver and then asks the automatic to start. The queries read
 * the proposal store under the distribution lock, and the end calls hand over to the automatic's
 * own end and wait. m_gestartet ties every query and end call to a run this object started.
 * Whether that run is still active is read from the data's run flag, so the run counts as over for
 * this object as soon as the automatic clears that flag.
 */
#include "automatiklauf.h"

#include <mutex>
#include <thread>

#include "automatik.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kurseautomatischverteilen.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_text.h"
#include "tools/global.h"

CAutomatikLauf::CAutomatikLauf(CPLN_Daten& daten, CAutomatikFortschritt* fortschritt)
    : m_daten(daten), m_fortschritt(fortschritt) {}

// Only a run this object started is ended and waited for. The progress pointer is cleared after
// the wait, once the notifier has stopped calling it, because the receiver only has to outlive
// this object.
CAutomatikLauf::~CAutomatikLauf() {
    if (!m_gestartet) {
        return;
    }
    if (aktiv()) {
        beende();
    }
    warteAufEnde();
    m_daten.automatik().setzeFortschritt(nullptr);
}

CAutomatikLauf::Start CAutomatikLauf::starte(const std::vector<CPLN_O_Kurs*>& kurse,
                                             const std::vector<CPLN_O_Schiene*>& schienen,
                                             const CPLN_Daten::Optionen& optionen) {
    // Checked before the marks change, so an active run keeps its marks. The marks and the
    // selection mode set below stay as set even when starteLauf then refuses the start.
    if (m_daten.autoLaeuft != 0) {
        return Start::LaeuftSchon;
    }
    for (CPLN_O_Kurs* kurs : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        kurs->setzeMarkiert(false);
    }
    for (CPLN_O_Kurs* kurs : kurse) {
        kurs->setzeMarkiert(true);
    }
    for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
        schiene->markiert = 0;
    }
    for (CPLN_O_Schiene* schiene : schienen) {
        schiene->markiert = 1;
    }
    m_daten.global().auswahlModus = 1;
    return starteMitMarkierungen(optionen);
}

CAutomatikLauf::Start CAutomatikLauf::starteMitMarkierungen(const CPLN_Daten::Optionen& optionen) {
    // The options cannot change while a run is active.
    if (m_daten.autoLaeuft != 0) {
        return Start::LaeuftSchon;
    }
    m_daten.optionen = optionen;
    return starteLauf();
}

CAutomatikLauf::Start CAutomatikLauf::starteMitMarkierungen() { return starteLauf(); }

// The refusals come in a fixed order: a running automatic, then the edit lock, then the selection
// mode. A refused start leaves m_gestartet as it was.
CAutomatikLauf::Start CAutomatikLauf::starteLauf() {
    if (m_daten.autoLaeuft != 0) {
        return Start::LaeuftSchon;
    }
    if (!m_daten.bearbeitenErlaubt()) {
        return Start::BearbeitenGesperrt;
    }
    if (m_daten.global().auswahlModus == 0) {
        return Start::OhneAuswahlModus;
    }
    CPLN_Automatik& automatik = m_daten.automatik();
    // No run is active, so the notifier of the last one has ended and reads no old pointer.
    automatik.setzeFortschritt(m_fortschritt);
    // A refusal by the automatic itself is reported as LaeuftSchon. The progress pointer set just
    // before it stays in place.
    if (!automatik.starte()) {
        return Start::LaeuftSchon;
    }
    m_gestartet = true;
    return Start::Gestartet;
}

// Both parts are needed: autoLaeuft alone is also set by a run this object did not start.
bool CAutomatikLauf::aktiv() const { return m_gestartet && m_daten.autoLaeuft != 0; }

bool CAutomatikLauf::sucheLaeuft() const { return aktiv() && m_daten.autoPhase == kSucht; }

CAutomatikStand CAutomatikLauf::stand() const { return m_daten.automatik().stand(); }

CAutomatikStand CAutomatikLauf::endStand() const { return m_daten.automatik().endStand(); }

// Polls every 2 ms. With frist 100 ms it gives up after about 50 polls and answers false while the
// search still runs. When no search runs, it answers true at once.
bool CAutomatikLauf::warteAufSuchende(std::chrono::milliseconds frist) const {
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (sucheLaeuft()) {
        if (std::chrono::steady_clock::now() >= ende) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void CAutomatikLauf::halteSucheAn() { m_daten.automatik().halteSucheAn(); }

// Callers hold the distribution lock. Each course entry of the distribution list keeps one rail
// per slot, so the slot number indexes schieneJeSlot. Report lines are only added when the slot
// has a line list.
CAutomatikLauf::Vorschlag CAutomatikLauf::vorschlagAusSlot(int slot, int rang) const {
    CAssoziativLongText& speicher = m_daten.vorschlaege();
    Vorschlag vorschlag;
    vorschlag.rang = rang;
    vorschlag.kollisionen = speicher.primaerVonSlot(slot);
    vorschlag.wert = speicher.sekundaerVonSlot(slot);
    for (auto* eintrag : m_daten.kurseVerteilen().saetze<CPLN_O_KurseAutomatischVerteilen>()) {
        vorschlag.platzierungen.push_back({eintrag->kurs, eintrag->schieneJeSlot[static_cast<size_t>(slot)]});
    }
    if (CPLN_Zeiger* zeilen = speicher.zeilenVonSlot(slot)) {
        for (const CPLN_O_Text* zeile : zeilen->saetze<CPLN_O_Text>()) {
            vorschlag.bericht.push_back(zeile->text());
        }
    }
    return vorschlag;
}

std::vector<CAutomatikLauf::Vorschlag> CAutomatikLauf::vorschlaege() const {
    std::vector<Vorschlag> liste;
    // The search stores no proposal and the run's lists stay while this lock is held.
    std::lock_guard<std::recursive_mutex> sperre(m_daten.global().verteilungsSperre());
    if (!aktiv()) {
        return liste;
    }
    CAssoziativLongText& speicher = m_daten.vorschlaege();
    // slotAnRang maps each rank to the slot holding it, so the list comes out in rank order from
    // 0.
    for (int rang = 0; rang < speicher.anzahl(); ++rang) {
        liste.push_back(vorschlagAusSlot(speicher.slotAnRang(rang), rang));
    }
    return liste;
}

bool CAutomatikLauf::zeigeVorschlag(int rang) {
    if (!aktiv()) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> sperre(m_daten.global().verteilungsSperre());
    const int anzahl = m_daten.vorschlaege().anzahl();
    // When proposals exist, a rank outside 0..anzahl-1 is refused without touching the display.
    // When the store is empty, any rank is passed on and the answer is false.
    if (anzahl > 0 && (rang < 0 || rang >= anzahl)) {
        return false;
    }
    m_daten.vorschlagAngezeigt = rang;
    m_daten.automatik().zeigeVorschlag();
    return anzahl > 0;
}

std::optional<CAutomatikLauf::Vorschlag> CAutomatikLauf::angezeigterVorschlag() const {
    std::lock_guard<std::recursive_mutex> sperre(m_daten.global().verteilungsSperre());
    if (!aktiv()) {
        return std::nullopt;
    }
    const int slot = m_daten.vorschlaege().angezeigterSlot();
    // A rank below zero means the shown slot holds no ranked proposal, so nothing counts as shown.
    const int rang = m_daten.vorschlaege().rangVonSlot(slot);
    if (rang < 0) {
        return std::nullopt;
    }
    return vorschlagAusSlot(slot, rang);
}

CAutomatikLauf::Uebernahme CAutomatikLauf::uebernimmAngezeigten() {
    if (!aktiv()) {
        return Uebernahme::KeinLauf;
    }
    std::lock_guard<std::recursive_mutex> sperre(m_daten.global().verteilungsSperre());
    if (m_daten.vorschlaege().rangVonSlot(m_daten.vorschlaege().angezeigterSlot()) < 0) {
        return Uebernahme::KeinVorschlagAngezeigt;
    }
    // A false command state is reported as MitKollisionen and leaves the run going. Only past this
    // check is the end with take-over requested.
    if (!m_daten.befehlsZustand(23)) {
        return Uebernahme::MitKollisionen;
    }
    m_daten.automatik().beende(true);
    return Uebernahme::Beendet;
}

void CAutomatikLauf::beende() {
    if (aktiv()) {
        m_daten.automatik().beende(false);
    }
}

void CAutomatikLauf::warteAufEnde() {
    if (m_gestartet) {
        m_daten.automatik().warteAufEnde();
    }
}

// Tells something only after warteAufEnde. Without a start it is false.
bool CAutomatikLauf::uebernommen() const { return m_gestartet && m_daten.automatik().uebernahmeGelungen(); }
