/*
 * Holds a whole plan: the lists of records (subjects, courses, students, enrolments, rails,
 * placements, messages and more), built by erzeugeListen and torn down by loescheListen, together
 * with lookups by identifier, counts, the sorted walk over the courses, the passes run after
 * reading, placement bookkeeping and the enabled state of commands. Most lists are made as owners
 * of their records; the sorted course list and the rail-filling list are made as non-owners over
 * courses and rails held elsewhere. Removals unlink a record from its course slot, student or rail
 * before the node that holds it in its list is deleted. The destructor stops any automatic run
 * before the lists go.
 */
#include "pln_daten.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "blockdb/zeichensatz.h"
#include "druck/pln_druck.h"
#include "oberflaeche.h"
#include "operationen/automatik.h"
#include "pln_o_belegung.h"
#include "pln_o_fach.h"
#include "pln_o_kollegiat.h"
#include "pln_o_kurs.h"
#include "pln_o_kursinschiene.h"
#include "pln_o_lehrer.h"
#include "pln_o_schiene.h"
#include "pln_o_text.h"
#include "tools/global.h"
#include "tools/inidatei/inistartdatei.h"
#include "tools/inidatei/inizugriff.h"
#include "tools/utility.h"

namespace {
// The flag given to macheKopf separates the lists that hold their records from those that only
// point at records another list holds (see erzeugeListen).
std::unique_ptr<CPLN_Zeiger> neueListe(bool besitzt) {
    auto liste = std::make_unique<CPLN_Zeiger>();
    liste->macheKopf(besitzt);
    return liste;
}
}  // namespace

CPLN_Daten::CPLN_Daten(CGlobal& global)
    : m_global(global),
      m_eigenerMeldungsBereich(std::make_unique<CTextMeldungsBereich>()),
      m_vorschlaege(global.rangSperre()),
      m_druck(std::make_unique<CPLN_Druck>(*this)) {
    // The lists exist before the start file loads its format. Without a start file nothing is
    // loaded.
    erzeugeListen();
    if (CINIStartDatei* start = iniStart()) {
        start->ladeFormat();
    }
}

CPLN_Daten::~CPLN_Daten() {
    // Both stop flags are raised before the run object is released, so a worker that checks them
    // ends at its next step instead of running on into deleted lists.
    abbruch = 1;
    m_global.stopp = 1;
    // The run notices the flags at its next step and cleans up; its threads are joined here.
    m_automatik.reset();
    // autoLaeuft is polled every half second until the run reports its end; only then may the
    // lists it works on be deleted.
    while (autoLaeuft != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    loescheListen();
    // The global object drops its reference to this plan last, once nothing here is used any more.
    m_global.vergiss(this);
}

CPlanungsAnsicht* CPLN_Daten::ansicht() const { return m_global.ansicht; }

CPLN_Automatik& CPLN_Daten::automatik() {
    if (!m_automatik) {
        m_automatik = std::make_unique<CPLN_Automatik>(*this);
    }
    return *m_automatik;
}

CMeldungsBereich& CPLN_Daten::meldungsBereich() {
    // Without a view, messages go to the plan's own text area, whose text eigenerMeldungsText()
    // returns.
    return m_global.ansicht != nullptr ? m_global.ansicht->meldungsBereich() : *m_eigenerMeldungsBereich;
}

const std::string& CPLN_Daten::eigenerMeldungsText() const {
    // The cast matches how the constructor made m_eigenerMeldungsBereich: as a
    // CTextMeldungsBereich.
    return static_cast<const CTextMeldungsBereich&>(*m_eigenerMeldungsBereich).text();
}

// Called at each search step. It may yield the thread first, then answers whether the abort flag
// is set; only the flag's own value is read, so a relaxed load is enough.
bool CPLN_Daten::suchSchritt() const {
    if (ertragenJeSchritt) {
        std::this_thread::yield();
    }
    return abbruch.load(std::memory_order_relaxed) != 0;
}

void CPLN_Daten::erzeugeListen() {
    // The sorted list and the rail-filling list are made as non-owners, over courses and rails
    // that m_kurse and m_schienen hold.
    m_dateinamen = neueListe(true);
    m_schuldaten = neueListe(true);
    m_faecher = neueListe(true);
    m_kurse = neueListe(true);
    m_andereKurse = neueListe(true);
    m_sortierteKurse = neueListe(false);
    m_kollegiaten = neueListe(true);
    m_belegungen = neueListe(true);
    m_schienen = neueListe(true);
    m_kursInSchienen = neueListe(true);
    m_stundenplan = neueListe(true);
    m_raeume = neueListe(true);
    m_lehrer = neueListe(true);
    m_meldungen = neueListe(true);
    m_kurseVerteilen = neueListe(true);
    m_schienenFuellen = neueListe(false);
    // A fresh sorted list is empty, so it is marked stale and is rebuilt at the next sorted walk.
    sortiertGueltig = false;
}

void CPLN_Daten::loescheListen() {
    // Courses go before rails, so that each course takes its placement nodes out of the
    // rails' course lists itself.
    m_dateinamen.reset();
    m_schuldaten.reset();
    m_faecher.reset();
    m_kurseVerteilen.reset();
    m_kurse.reset();
    m_andereKurse.reset();
    m_sortierteKurse.reset();
    m_kollegiaten.reset();
    m_belegungen.reset();
    m_schienenFuellen.reset();
    m_schienen.reset();
    m_kursInSchienen.reset();
    m_stundenplan.reset();
    m_raeume.reset();
    m_lehrer.reset();
    m_meldungen.reset();
}

std::filesystem::path CPLN_Daten::offeneDatei() const {
    if (pfad.empty()) {
        return {};
    }
    // The stored file path is used only when it converts back to exactly pfad. Otherwise the path
    // is rebuilt from pfad, so a changed pfad is never answered with an old file.
    return !datei.empty() && zeichensatz::ausDateiPfad(datei) == pfad ? datei : zeichensatz::dateiPfad(pfad);
}

void CPLN_Daten::leeren() {
    loescheListen();
    erzeugeListen();
}

// The old message list is replaced as a whole, and its records go with it.
void CPLN_Daten::leereMeldungen() { m_meldungen = neueListe(true); }

void CPLN_Daten::meldung(std::string text) { m_meldungen->anhaengen(new CPLN_O_Text(std::move(text))); }

void CPLN_Daten::zeigeHinweis(std::string_view text) const {
    if (m_global.hinweisBox != nullptr) {
        m_global.hinweisBox->zeige(text);
    }
}

void CPLN_Daten::setzeSchuljahr(const std::string& text) {
    m_schuljahr = text;
    m_kursphase12 = text.substr(0, 4);
    // The K12 phase is the first four characters of the year text, and the K13 phase is the year
    // before: "2024/2025" gives "2024" and "2023".
    m_kursphase13 = zahlText(fuehrendeZahl(m_kursphase12) - 1);
}

void CPLN_Daten::setzeTauschModus(int modus) {
    // Any value other than the three modes is ignored and the current mode stays.
    if (modus == kTauschVerschieben || modus == kTauschNurImFach || modus == kTauschAlle) {
        m_tauschModus = modus;
    }
}

// --- Lookups -------------------------------------------------------------------------------

CPLN_O_Fach* CPLN_Daten::fachVonId(std::string_view id) {
    // Both sides are compared without trailing blanks, so "000012  " finds "000012". An empty id
    // finds nothing and leaves no message.
    const std::string gesucht = ohneEndLeer(id);
    if (gesucht.empty()) {
        return nullptr;
    }
    for (CPLN_O_Fach* fach : m_faecher->saetze<CPLN_O_Fach>()) {
        if (ohneEndLeer(fach->fachId) == gesucht) {
            return fach;
        }
    }
    return nullptr;
}

bool CPLN_Daten::kollegiatExistiert(std::string_view id) {
    const std::string gesucht = ohneEndLeer(id);
    if (gesucht.empty()) {
        return false;
    }
    for (const CPLN_O_Kollegiat* kollegiat : m_kollegiaten->saetze<CPLN_O_Kollegiat>()) {
        if (ohneEndLeer(kollegiat->koId) == gesucht) {
            return true;
        }
    }
    return false;
}

// Unlike the other lookups, this one compares the id exactly, trailing blanks included. An empty
// id gives null at once; a non-empty id that is not found leaves a message.
CPLN_O_Kollegiat* CPLN_Daten::kollegiatVonId(std::string_view id) {
    if (id.empty()) {
        return nullptr;
    }
    for (CPLN_O_Kollegiat* kollegiat : m_kollegiaten->saetze<CPLN_O_Kollegiat>()) {
        if (kollegiat->koId == id) {
            return kollegiat;
        }
    }
    meldung("Kein KollegiatenID gefunden: " + std::string(id));
    return nullptr;
}

CPLN_O_Kurs* CPLN_Daten::kursVonId(std::string_view id) {
    const std::string gesucht = ohneEndLeer(id);
    if (gesucht.empty()) {
        return nullptr;
    }
    // Courses of the planned year are searched before the other years' courses, so a match in
    // m_kurse wins.
    for (CPLN_Zeiger* liste : {m_kurse.get(), m_andereKurse.get()}) {
        for (CPLN_O_Kurs* kurs : liste->saetze<CPLN_O_Kurs>()) {
            if (ohneEndLeer(kurs->kursId) == gesucht) {
                return kurs;
            }
        }
    }
    meldung("Kein KursID gefunden: " + std::string(id));
    return nullptr;
}

CPLN_O_Schiene* CPLN_Daten::schieneVonId(std::string_view id) {
    const std::string gesucht = ohneEndLeer(id);
    if (gesucht.empty()) {
        return nullptr;
    }
    for (CPLN_O_Schiene* schiene : m_schienen->saetze<CPLN_O_Schiene>()) {
        if (ohneEndLeer(schiene->blId) == gesucht) {
            return schiene;
        }
    }
    meldung("Kein SchienenID gefunden: " + std::string(id));
    return nullptr;
}

CPLN_O_Lehrer* CPLN_Daten::lehrerVonId(std::string_view id) {
    const std::string gesucht = ohneEndLeer(id);
    if (gesucht.empty()) {
        return nullptr;
    }
    for (CPLN_O_Lehrer* lehrer : m_lehrer->saetze<CPLN_O_Lehrer>()) {
        if (ohneEndLeer(lehrer->lehrerId) == gesucht) {
            return lehrer;
        }
    }
    meldung("Kein LehrerID gefunden: " + std::string(id));
    return nullptr;
}

bool CPLN_Daten::schienenKurzNameExistiert(std::string_view kurzName) {
    for (const CPLN_O_Schiene* schiene : m_schienen->saetze<CPLN_O_Schiene>()) {
        if (schiene->bez == kurzName) {
            return true;
        }
    }
    return false;
}

// Takes the text without spaces and cuts it to six characters: "Mathematik" gives "Mathem".
std::string CPLN_Daten::kursNameGekuerzt(std::string_view name) { return ohneLeerzeichen(name).substr(0, 6); }

// The caller's name is overwritten with the shortened form, so the caller keeps exactly the name
// that was checked.
bool CPLN_Daten::pruefeKursName(std::string& name, const CPLN_O_Kurs* ausser) {
    name = kursNameGekuerzt(name);
    return kursNameFrei(name, ausser);
}

// Only courses of the planned year are compared. `ausser` lets a course being renamed keep its own
// name without counting as a clash.
bool CPLN_Daten::kursNameFrei(std::string_view name, const CPLN_O_Kurs* ausser) {
    const std::string gesucht = kursNameGekuerzt(name);
    for (const CPLN_O_Kurs* kurs : m_kurse->saetze<CPLN_O_Kurs>()) {
        if (kurs != ausser && ohneEndLeer(kurs->bez) == gesucht) {
            return false;
        }
    }
    return true;
}

// Names clash only within the same cohort, so the same family and first name may exist once in K12
// and once in K13.
bool CPLN_Daten::kollegiatNameFrei(std::string_view famName, std::string_view rufName, bool k12) {
    const std::string fam = ohneLeerzeichen(famName);
    const std::string ruf = ohneLeerzeichen(rufName);
    for (const CPLN_O_Kollegiat* kollegiat : m_kollegiaten->saetze<CPLN_O_Kollegiat>()) {
        if (ohneEndLeer(kollegiat->famName) == fam && ohneEndLeer(kollegiat->rufName) == ruf &&
            kollegiat->k12 == k12) {
            return false;
        }
    }
    return true;
}

// --- Counts ------------------------------------------------------------------------------

int CPLN_Daten::anzahlKollegiaten() const { return m_kollegiaten->anzahl(); }

int CPLN_Daten::anzahlKollegiaten(int jahrgang) {
    int anzahl = 0;
    for (const CPLN_O_Kollegiat* kollegiat : m_kollegiaten->saetze<CPLN_O_Kollegiat>()) {
        // kJahrgangAlle counts every student; a value other than the three constants counts no
        // one.
        if (jahrgang == kJahrgangAlle || (jahrgang == kJahrgang12 && kollegiat->k12) ||
            (jahrgang == kJahrgang13 && !kollegiat->k12)) {
            ++anzahl;
        }
    }
    return anzahl;
}

int CPLN_Daten::anzahlLehrer() const { return m_lehrer->anzahl(); }

int CPLN_Daten::groessteKursZahl() {
    int groesste = 0;
    for (const CPLN_O_Fach* fach : m_faecher->saetze<CPLN_O_Fach>()) {
        // The largest number of used slots at either level, taken over all subjects.
        groesste = std::max({groesste, fach->belegtePlaetze(Niveau::LK), fach->belegtePlaetze(Niveau::GK)});
    }
    return groesste;
}

void CPLN_Daten::schienenStatistik() {
    schienenAnzahl = m_schienen->anzahl();
    maxKurseInSchiene = 0;
    for (CPLN_O_Schiene* schiene : m_schienen->saetze<CPLN_O_Schiene>()) {
        maxKurseInSchiene = std::max(maxKurseInSchiene, schiene->kursListe().anzahl());
    }
}

void CPLN_Daten::zaehleKurseOhnePlatzierung() {
    kurseOhnePlatzierung = 0;
    for (CPLN_O_Kurs* kurs : m_kurse->saetze<CPLN_O_Kurs>()) {
        if (kurs->brauchtPlatzierung()) {
            ++kurseOhnePlatzierung;
        }
    }
}

int CPLN_Daten::anzahlSortierteKurse() const { return m_sortierteKurse->anzahl(); }

// --- Sorted course list ---------------------------------------------------------------------

void CPLN_Daten::baueSortierteKurse() {
    // The order of the list's sorted walk (ascending bytes of the sort text, equal texts in
    // list order), made by one stable sort: the board rebuilds this list at every refresh.
    std::vector<std::pair<std::string, CPLN_O_Kurs*>> nachText;
    for (CPLN_O_Kurs* kurs : m_kurse->saetze<CPLN_O_Kurs>()) {
        // Each course's sort text is computed before column 0 is read as its key.
        kurs->berechneSortText();
        nachText.emplace_back(kurs->spaltenText(0), kurs);
    }
    std::stable_sort(nachText.begin(), nachText.end(),
                     [](const auto& a, const auto& b) { return vergleicheBytes(a.first, b.first) < 0; });
    // The new list replaces the old one; both only point at courses held by m_kurse, so no course
    // is freed.
    m_sortierteKurse = neueListe(false);
    for (const auto& [text, kurs] : nachText) {
        m_sortierteKurse->anhaengen(kurs);
    }
    sortiertGueltig = true;
}

CPLN_O_Kurs* CPLN_Daten::sortiertErster() {
    if (!sortiertGueltig) {
        baueSortierteKurse();
    }
    CPLN_Zeiger* knoten = m_sortierteKurse->erster();
    return knoten == nullptr ? nullptr : knoten->satzAls<CPLN_O_Kurs>();
}

// The walk's position lives in the list itself. If sortiertGueltig was cleared between calls, the
// list is rebuilt here and the walk goes on in the new list.
CPLN_O_Kurs* CPLN_Daten::sortiertNaechster() {
    if (!sortiertGueltig) {
        baueSortierteKurse();
    }
    CPLN_Zeiger* knoten = m_sortierteKurse->naechster();
    return knoten == nullptr ? nullptr : knoten->satzAls<CPLN_O_Kurs>();
}

// --- Maintenance -------------------------------------------------------------------------

void CPLN_Daten::zaehleAlleTeilnehmer() {
    for (CPLN_O_Kurs* kurs : m_kurse->saetze<CPLN_O_Kurs>()) {
        kurs->zaehleTeilnehmer();
    }
}

void CPLN_Daten::zaehlePlatzierungen() {
    // Counts restart from zero in every subject. Each course then adds one per placement to every
    // subject it has, at its own level, so a course with two subjects counts in both.
    for (CPLN_O_Fach* fach : m_faecher->saetze<CPLN_O_Fach>()) {
        fach->setzePlatzierungenZurueck();
    }
    for (CPLN_O_Kurs* kurs : m_kurse->saetze<CPLN_O_Kurs>()) {
        const Niveau niveau = niveauVonKursArt(kurs->art);
        auto zaehle = [&](const CPLN_O_Schiene* schiene) {
            if (schiene == nullptr) {
                return;
            }
            for (CPLN_O_Fach* fach : kurs->fach) {
                if (fach != nullptr) {
                    fach->zaehlePlatzierung(niveau);
                }
            }
        };
        for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
            const CPLN_O_Schiene* schiene = kurs->platzierungsSchiene(platz);
            // A slot whose rail equals geraeumteSchiene is not counted. probeSchiene, when set,
            // counts in addition to the slots, and empty slots count nothing.
            if (schiene != kurs->geraeumteSchiene) {
                zaehle(schiene);
            }
        }
        zaehle(kurs->probeSchiene);
    }
}

void CPLN_Daten::setzeEingefroren(const CPLN_O_Kurs* kurs) {
    for (CPLN_O_Fach* fach : m_faecher->saetze<CPLN_O_Fach>()) {
        bool lkFrei = false;
        bool gkFrei = false;
        // Every subject is frozen at both levels except what the swap mode frees: everything under
        // kTauschAlle; under kTauschNurImFach only the given course's level in each of its
        // subjects; nothing under kTauschVerschieben or when no course is given.
        if (m_tauschModus == kTauschAlle) {
            lkFrei = gkFrei = true;
        } else if (m_tauschModus == kTauschNurImFach && kurs != nullptr && kurs->hatFach(fach)) {
            (niveauVonKursArt(kurs->art) == Niveau::LK ? lkFrei : gkFrei) = true;
        }
        fach->setzeEingefroren(Niveau::LK, !lkFrei);
        fach->setzeEingefroren(Niveau::GK, !gkFrei);
    }
}

void CPLN_Daten::berechneGroessenZiele() {
    // Subject targets are computed before the courses' default limits, which come next.
    for (CPLN_O_Fach* fach : m_faecher->saetze<CPLN_O_Fach>()) {
        fach->berechneGroessenZiele();
    }
    for (CPLN_O_Kurs* kurs : m_kurse->saetze<CPLN_O_Kurs>()) {
        kurs->berechneStandardGrenzen();
    }
}

void CPLN_Daten::zaehleBelegungen() {
    for (CPLN_O_Fach* fach : m_faecher->saetze<CPLN_O_Fach>()) {
        fach->setzeBelegungenZurueck();
    }
    for (const CPLN_O_Kollegiat* kollegiat : m_kollegiaten->saetze<CPLN_O_Kollegiat>()) {
        for (const CPLN_O_Belegung* belegung : kollegiat->belegungen()) {
            // Only active enrolments with a subject are counted, at the enrolment's own level.
            if (belegung->aktiv && belegung->fach != nullptr) {
                belegung->fach->zaehleBelegung(belegung->niveau());
            }
        }
    }
}

void CPLN_Daten::verknuepfeBelegungen() {
    for (CPLN_O_Belegung* belegung : m_belegungen->saetze<CPLN_O_Belegung>()) {
        if (belegung->aktiv) {
            belegung->verknuepfeMitAktuellemKurs();
        }
    }
    // Linking changes course membership, so every course's participants are counted again
    // afterwards.
    zaehleAlleTeilnehmer();
}

void CPLN_Daten::nachDemLesen() {
    // Enrolments are counted and linked to their courses before the tests and statistics run; the
    // size targets are computed last.
    zaehleBelegungen();
    verknuepfeBelegungen();
    testeFaecherAufKurse();
    testeKollegiatenAufKollisionen();
    schienenStatistik();
    zaehleKurseOhnePlatzierung();
    berechneGroessenZiele();
}

void CPLN_Daten::aktualisiereSchienenKoepfe() {
    const int slot = m_vorschlaege.angezeigterSlot();
    for (CPLN_O_Schiene* schiene : m_schienen->saetze<CPLN_O_Schiene>()) {
        // Each rail head is drawn for the current phase and the proposal slot on display.
        schiene->aktualisiereKopf(autoPhase, slot, m_global.auswahlModus != 0);
    }
}

void CPLN_Daten::aktualisiereTafel() {
    if (CPlanungsAnsicht* sicht = ansicht()) {
        sicht->aktualisiereSchienen();
        sicht->aktualisiereKurse();
    }
}

void CPLN_Daten::sichereAlleKurse() {
    for (CPLN_O_Kollegiat* kollegiat : m_kollegiaten->saetze<CPLN_O_Kollegiat>()) {
        // Each student's courses are saved and the student is marked inactive.
        // stelleAlleKurseWiederHer brings the courses back but leaves aktiv as it is.
        kollegiat->sichereKurse();
        kollegiat->aktiv = false;
    }
}

void CPLN_Daten::stelleAlleKurseWiederHer() {
    for (CPLN_O_Kollegiat* kollegiat : m_kollegiaten->saetze<CPLN_O_Kollegiat>()) {
        kollegiat->stelleKurseWiederHer();
    }
}

CPLN_O_Belegung* CPLN_Daten::neueBelegung(CPLN_O_Kollegiat& kollegiat) {
    // A placeholder enrolment: kind and fixed mark "-", inactive, with no subject and no course,
    // yet already in both the student's list and the plan's list.
    auto* belegung = new CPLN_O_Belegung();
    belegung->kollegiat = &kollegiat;
    belegung->koId = kollegiat.koId;
    belegung->art = "-";
    belegung->aktiv = false;
    belegung->fix = "-";
    kollegiat.fuegeBelegungHinzu(belegung);
    m_belegungen->anhaengen(belegung);
    return belegung;
}

void CPLN_Daten::entferneBelegung(CPLN_O_Kollegiat& kollegiat, CPLN_O_Belegung* belegung) {
    // Does nothing for null, or for an enrolment that belongs to another student.
    if (belegung == nullptr || belegung->kollegiat != &kollegiat) {
        return;
    }
    // An active enrolment leaves its course first, then its student's list; only after that is its
    // node in the plan's list deleted.
    if (belegung->aktiv) {
        belegung->setzeAktuellenKurs(nullptr);
    }
    belegung->kollegiatKnoten().ausketten();
    for (CPLN_Zeiger* knoten = m_belegungen->ersterKnoten(); knoten != nullptr; knoten = knoten->nachbarDanach()) {
        if (knoten->satz() == belegung) {
            CPLN_Zeiger::loescheKnoten(knoten, true);
            return;
        }
    }
}

// --- Placements --------------------------------------------------------------------------

CPLN_O_KursInSchiene* CPLN_Daten::platziereKurs(CPLN_O_Kurs& kurs, CPLN_O_Schiene& schiene) {
    // A second placement in the same rail, or one more than kMaxPlatzierungen, is refused with
    // null.
    if (kurs.platziertIn(&schiene) || kurs.anzahlPlatzierungen() >= kMaxPlatzierungen) {
        return nullptr;
    }
    auto* kis = new CPLN_O_KursInSchiene();
    kis->blId = schiene.blId;
    kis->schiene = &schiene;
    kis->ksId = kurs.kursId;
    kis->kurs = &kurs;
    // A new placement starts with ckId "0" and the unfixed mark " "; CPLN_Aufbau::platziere sets
    // "F" afterwards when asked to.
    kis->ckId = "0";
    kis->fix = " ";
    kurs.platziereInSchiene(kis);
    m_kursInSchienen->anhaengen(kis);
    return kis;
}

void CPLN_Daten::loescheKursInSchiene(CPLN_O_KursInSchiene* kis) {
    if (kis == nullptr) {
        return;
    }
    // The link to the display cell is dropped before the record goes.
    kis->zelle = nullptr;
    // A record still held by its course's placement slot leaves the course first, so that
    // no slot keeps pointing at a deleted record.
    if (kis->kurs != nullptr && kis->schiene != nullptr) {
        for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
            if (kis->kurs->platzierung(platz) == kis) {
                kis->kurs->entfernePlatzierung(kis->schiene);
                break;
            }
        }
    }
    for (CPLN_Zeiger* knoten = m_kursInSchienen->ersterKnoten(); knoten != nullptr;
         knoten = knoten->nachbarDanach()) {
        if (knoten->satz() == kis) {
            CPLN_Zeiger::loescheKnoten(knoten, true);
            return;
        }
    }
}

void CPLN_Daten::entferneKursAusSchiene(CPLN_O_KursInSchiene* kis) {
    if (kis == nullptr) {
        return;
    }
    // The course first gives up its slot in this rail, so the slot search in loescheKursInSchiene
    // then finds nothing and only the list node is deleted.
    if (kis->kurs != nullptr) {
        kis->kurs->entfernePlatzierung(kis->schiene);
    }
    loescheKursInSchiene(kis);
}

void CPLN_Daten::leereSchiene(CPLN_O_Schiene& schiene) {
    // The first node is taken each time until the rail is empty; each node is unlinked before its
    // record is handled, so the loop always moves on.
    while (!schiene.istLeer()) {
        CPLN_Zeiger* knoten = schiene.kursListe().ersterKnoten();
        auto* kis = knoten->satzAls<CPLN_O_KursInSchiene>();
        // A node that is no placement of its course (a shown proposal) only leaves the rail.
        knoten->ausketten();
        if (kis != nullptr) {
            entferneKursAusSchiene(kis);
        }
    }
}

void CPLN_Daten::loescheSchiene(CPLN_O_Schiene* schiene) {
    if (schiene == nullptr) {
        return;
    }
    // The rail is emptied first, so no placement is left pointing at it when its node is deleted.
    leereSchiene(*schiene);
    for (CPLN_Zeiger* knoten = m_schienen->ersterKnoten(); knoten != nullptr; knoten = knoten->nachbarDanach()) {
        if (knoten->satz() == schiene) {
            CPLN_Zeiger::loescheKnoten(knoten, true);
            return;
        }
    }
}

void CPLN_Daten::loeseAlleSchienen() {
    for (CPLN_O_Schiene* schiene : m_schienen->saetze<CPLN_O_Schiene>()) {
        leereSchiene(*schiene);
    }
}

// --- Command states ------------------------------------------------------------------------

bool CPLN_Daten::bearbeitenErlaubt() const { return autoPhase == kLeerlauf && hintergrund == kLeerlauf; }

bool CPLN_Daten::befehlsZustand(int nummer) {
    // Proposals count only while a search runs or after it has finished, and only when at least
    // one is held.
    const bool automatikAktiv = autoPhase == kSucht || autoPhase == kFertig;
    const bool vorschlaegeDa = automatikAktiv && m_vorschlaege.anzahl() > 0;
    const int angezeigt = vorschlagAngezeigt;
    // Command numbers not listed below are always enabled.
    switch (nummer) {
        case 21:
            return bearbeitenErlaubt();
        case 22:
            return !bearbeitenErlaubt();
        case 23:
            // The proposal on display, which need not be the one at the shown rank any more
            // when a better one has come in since.
            return vorschlaegeDa && m_vorschlaege.primaerVonSlot(m_vorschlaege.angezeigterSlot()) == 0;
        case 24:
            return bearbeitenErlaubt() && m_global.auswahlModus != 0;
        case 25:
        case 28:
            return vorschlaegeDa;
        case 26:
            // Command 26 needs the shown rank not to be the first (0), and command 27 needs it not
            // to be the last rank.
            return vorschlaegeDa && angezeigt != 0;
        case 27:
            return vorschlaegeDa && angezeigt != m_vorschlaege.letzterRang();
        default:
            return true;
    }
}
