/*
 * Holds the planning program's command table, its tool bar layout and its menu titles. Each is a
 * static vector that is built on first use and handed out by reference. The windows build menus,
 * buttons, shortcuts and enabled and check states from these rows. Rows are grouped by menu in
 * menu order, and separators are Trenner rows inside their menu. Rows whose menu is Keins carry
 * keys or a tool bar tip but no menu item. eintrag finds a command's row by a linear search over
 * the same table.
 */
#include "befehlstabelle.h"

#include <algorithm>
#include <stdexcept>

namespace befehlstabelle {

namespace {

using B = Befehl;
using Bed = Bedingung;
using H = Haken;
using M = Menue;

// A separator row has no text, no keys and no tip. It is always enabled and never checked, and
// only its menu says where it stands.
CBefehlsEintrag trenner(Menue menue) { return CBefehlsEintrag{B::Trenner, menue, "", "", Bed::Immer, H::Keiner, ""}; }

}  // namespace

// The text after a tab is only shown, and the tasten field is what really binds keys. For example,
// the Datei item "&Neu\tStrg+N" shows Ctrl+N but has no keys and is never enabled. Ctrl+N is
// carried instead by the Neu row, which has no menu item. In the same way, Ctrl+S belongs to the
// Speichern row with no menu item. Several editing rows bind a second key after the ";", such as
// Ctrl+Ins for Kopieren, even though their items stay disabled.
const std::vector<CBefehlsEintrag>& eintraege() {
    // A function-local static is built exactly once, even with concurrent first calls, and it
    // lives until the program ends. The references handed out by eintraege and eintrag therefore
    // stay valid. Each named Befehl except Trenner occurs in exactly one row here.
    // AbweichungEingeben, KontextHilfe and Hilfe have no menu item: the first two are reached
    // through the tool bar, and Hilfe only through F1. Their tip is the only text they have.
    static const std::vector<CBefehlsEintrag> tabelle = {
        {B::NeuMenue, M::Datei, "&Neu\tStrg+N", "", Bed::Nie, H::Keiner, ""},
        {B::Oeffnen, M::Datei, "Ö&ffnen...\tStrg+O", "Ctrl+O", Bed::Immer, H::Keiner, "Block-Datenbank öffnen"},
        {B::SpeichernUnter, M::Datei, "Speichern &unter...", "", Bed::Immer, H::Keiner,
         "Block-Datenbank unter neuem Namen speichern"},
        trenner(M::Datei),
        {B::DatenAbgleichen, M::Datei, "Daten &abgleichen", "", Bed::Nie, H::Keiner, ""},
        trenner(M::Datei),
        {B::Drucken, M::Datei, "&Drucken \tStrg+P", "Ctrl+P", Bed::Immer, H::Keiner, "Planungstafel drucken"},
        {B::Seitenansicht, M::Datei, "Sei&tenansicht", "", Bed::Immer, H::Keiner, "Seitenansicht"},
        {B::Druckereinrichtung, M::Datei, "Drucker&einrichtung...", "", Bed::Immer, H::Keiner, ""},
        {B::Druckerschrift, M::Datei, "Drucker&schrift ...", "", Bed::Immer, H::Keiner, ""},
        trenner(M::Datei),
        {B::LetzteDatei, M::Datei, "Letzte Datei", "", Bed::Nie, H::Keiner, ""},
        trenner(M::Datei),
        {B::Beenden, M::Datei, "&Beenden", "", Bed::Immer, H::Keiner, ""},
        {B::Neu, M::Keins, "", "Ctrl+N", Bed::Immer, H::Keiner,
         "Block-Datenbank öffnen (Tamrel danach nicht starten)"},
        {B::Speichern, M::Keins, "", "Ctrl+S", Bed::Immer, H::Keiner, ""},

        {B::Rueckgaengig, M::Bearbeiten, "&Rückgängig\tStrg+Z", "Ctrl+Z;Alt+Backspace", Bed::Nie, H::Keiner, ""},
        trenner(M::Bearbeiten),
        {B::Ausschneiden, M::Bearbeiten, "&Ausschneiden\tStrg+X", "Ctrl+X;Shift+Del", Bed::Nie, H::Keiner,
         "Ausschneiden"},
        {B::Kopieren, M::Bearbeiten, "&Kopieren\tStrg+C", "Ctrl+C;Ctrl+Ins", Bed::Nie, H::Keiner, "Kopieren"},
        {B::Einfuegen, M::Bearbeiten, "E&infügen\tStrg+V", "Ctrl+V;Shift+Ins", Bed::Nie, H::Keiner, "Einfügen"},
        trenner(M::Bearbeiten),
        {B::AlleSchienenAufloesen, M::Bearbeiten, "Alle Schienen auflösen", "", Bed::BearbeitenErlaubt, H::Keiner, ""},
        trenner(M::Bearbeiten),
        {B::TesteDaten, M::Bearbeiten, "&Teste Daten\tStrg+Umsch+T", "Ctrl+Shift+T", Bed::Immer, H::Keiner, ""},
        {B::Fehleranzeige, M::Bearbeiten, "&Fehleranzeige\tStrg+Umsch+F", "Ctrl+Shift+F", Bed::Immer, H::Keiner, ""},

        {B::KollegiatenAnzeigen, M::Extras, "Ko&llegiaten Anzeigen", "", Bed::Immer, H::Keiner, ""},
        trenner(M::Extras),
        {B::Fachangebot, M::Extras, "&Fachangebot", "", Bed::Immer, H::Keiner, ""},
        {B::FachOhneKurse, M::Extras, "Fach &ohne Kurse", "", Bed::Immer, H::Keiner, ""},
        {B::KurseAnzeigen, M::Extras, "&Kurse anzeigen", "", Bed::Immer, H::Keiner, ""},
        trenner(M::Extras),
        {B::Formatierungen, M::Extras, "Formatierungen", "", Bed::Immer, H::Keiner, ""},

        {B::TauschAlle, M::Tauschen, "&Alle", "", Bed::BearbeitenErlaubt, H::TauschAlle,
         "Tauschen: alle Fächer"},
        {B::TauschNurImFach, M::Tauschen, "Nur im &Fach", "", Bed::BearbeitenErlaubt, H::TauschNurImFach,
         "Tauschen: nur im Fach"},
        {B::TauschVerschieben, M::Tauschen, "&Verschieben", "", Bed::BearbeitenErlaubt, H::TauschVerschieben,
         "Tauschen: nur verschieben"},
        trenner(M::Tauschen),
        {B::KollisionenAnzeigen, M::Tauschen, "&Kollisionen anzeigen", "", Bed::BearbeitenErlaubt,
         H::KollisionenZeigen, "Kollisionen anzeigen"},
        trenner(M::Tauschen),
        {B::NeuVerteilen, M::Tauschen, "&Neu verteilen", "", Bed::BearbeitenErlaubt, H::Keiner, "Neu verteilen"},

        {B::AuswahlAnzeigen, M::Automatik, "&Auswahl anzeigen", "", Bed::BearbeitenErlaubt, H::AuswahlModus,
         "Auswahl anzeigen"},
        trenner(M::Automatik),
        {B::KursgrenzenBeachten, M::Automatik, "Kursgrenzen &beachten", "", Bed::StartErlaubt, H::GrenzenBeachten,
         "Kursgrenzen beachten"},
        {B::AbweichungEingeben, M::Keins, "", "", Bed::StartErlaubt, H::AbweichungGesetzt,
         "Abweichung von der Sollstärke ..."},
        {B::KursabweichungenDoppelt, M::Automatik, "Kursabweichungen &doppelt", "", Bed::Nie, H::Keiner, ""},
        {B::KeineKollisionen, M::Automatik, "Keine &Kollsionen", "", Bed::StartErlaubt, H::KeineKollisionen,
         "Keine Kollisionen"},
        {B::Kollisionszahl, M::Automatik, "Kollisions&zahl ...", "", Bed::StartErlaubt, H::KollisionenErlaubt,
         "Kollisionszahl ..."},
        trenner(M::Automatik),
        {B::AutomatikStarten, M::Automatik, "Automatik &starten", "", Bed::StartErlaubt, H::AutomatikLaeuft,
         "Automatik starten"},
        {B::AuswahlUebernehmen, M::Automatik, "Aus&wahl übernehmen", "", Bed::Uebernehmbar, H::AuswahlModusAus,
         "Auswahl übernehmen"},
        {B::AutomatikEnde, M::Automatik, "Automatik &Ende", "", Bed::AutomatikAktiv, H::AuswahlModusAus,
         "Automatik Ende"},
        trenner(M::Automatik),
        {B::ErsterVorschlag, M::Automatik, "E&rsten Vorschlag anzeigen", "", Bed::VorschlaegeDa, H::Keiner,
         "Ersten Vorschlag anzeigen"},
        {B::VorherigerVorschlag, M::Automatik, "&Vorhergehenden Vorschlag anzeigen", "", Bed::FruehererVorschlag,
         H::Keiner, "Vorhergehenden Vorschlag anzeigen"},
        {B::Pause, M::Automatik, "&Pause", "", Bed::SucheLaeuft, H::Pause, "Pause"},
        {B::NaechsterVorschlag, M::Automatik, "&Nächsten Vorschlag anzeigen", "", Bed::SpaetererVorschlag,
         H::Keiner, "Nächsten Vorschlag anzeigen"},
        {B::LetzterVorschlag, M::Automatik, "&Letzten Vorschlag anzeigen", "", Bed::VorschlaegeDa, H::Keiner,
         "Letzten Vorschlag anzeigen"},

        {B::K12, M::Ansicht, "K12", "", Bed::BearbeitenErlaubt, H::K12, "Jahrgang K12 zeigen"},
        {B::K13, M::Ansicht, "K13", "", Bed::BearbeitenErlaubt, H::K13, "Jahrgang K13 zeigen"},
        {B::FixierteSchienen, M::Ansicht, "Fixierte Schienen", "", Bed::BearbeitenErlaubt, H::FixierteSchienen,
         "Fixierte Schienen links festhalten"},
        trenner(M::Ansicht),
        {B::Symbolleiste, M::Ansicht, "&Symbolleiste", "", Bed::Immer, H::Symbolleiste, ""},
        {B::Statusleiste, M::Ansicht, "S&tatusleiste", "", Bed::Immer, H::Statusleiste, ""},

        {B::Hilfethemen, M::Hilfe, "&Hilfethemen", "", Bed::Immer, H::Keiner, ""},
        trenner(M::Hilfe),
        {B::InfoUeberPlanora, M::Hilfe, "Inf&o über Planora...", "", Bed::Immer, H::Keiner, "Info über Planora"},
        {B::KontextHilfe, M::Keins, "", "Shift+F1", Bed::Immer, H::Keiner, "Direkthilfe"},
        {B::Hilfe, M::Keins, "", "F1", Bed::Immer, H::Keiner, ""},
    };
    return tabelle;
}

const CBefehlsEintrag& eintrag(Befehl befehl) {
    const auto& tabelle = eintraege();
    // The search walks the rows in order and stops at the first one with this command.
    const auto gefunden = std::find_if(tabelle.begin(), tabelle.end(),
                                       [befehl](const CBefehlsEintrag& zeile) { return zeile.befehl == befehl; });
    // Trenner is refused even though separator rows carry it, because none of those rows describes
    // a command. Any other throw can only come from a value outside the named enumerators, for
    // example one cast from an int.
    if (befehl == Befehl::Trenner || gefunden == tabelle.end()) {
        throw std::out_of_range("Befehl ohne Zeile in der Befehlstabelle");
    }
    return *gefunden;
}

// Every non-Trenner entry has a row, and callers look each one up with eintrag for its tip and
// state. Trenner entries here only mark gaps and must not be passed to eintrag, because it throws
// for them.
const std::vector<Befehl>& werkzeugleiste() {
    // Neu, AbweichungEingeben and KontextHilfe have no menu text, so their buttons rely on the
    // row's tip. Druckereinrichtung, Druckerschrift and Beenden appear only in the menu.
    static const std::vector<Befehl> leiste = {
        B::Neu, B::Oeffnen, B::SpeichernUnter, B::Drucken, B::Seitenansicht, B::Trenner,
        B::Ausschneiden, B::Kopieren, B::Einfuegen, B::Trenner,
        B::FixierteSchienen, B::K12, B::K13, B::Trenner,
        B::NeuVerteilen, B::Trenner,
        B::TauschAlle, B::TauschNurImFach, B::TauschVerschieben, B::Trenner,
        B::KollisionenAnzeigen, B::Trenner,
        B::AuswahlAnzeigen, B::AutomatikStarten, B::Trenner,
        B::ErsterVorschlag, B::VorherigerVorschlag, B::Trenner,
        B::Pause, B::Trenner,
        B::NaechsterVorschlag, B::LetzterVorschlag, B::Trenner,
        B::AuswahlUebernehmen, B::AutomatikEnde, B::Trenner,
        B::KursgrenzenBeachten, B::AbweichungEingeben, B::KeineKollisionen, B::Kollisionszahl, B::Trenner,
        B::InfoUeberPlanora, B::KontextHilfe,
    };
    return leiste;
}

const std::vector<MenueTitel>& menues() {
    // Menue::Keins has no title, so rows with it never reach the menu bar. The "&" marks the
    // mnemonic; for example, "E&xtras" opens with Alt+X and "A&utomatik" with Alt+U.
    static const std::vector<MenueTitel> titel = {
        {M::Datei, "&Datei"},       {M::Bearbeiten, "&Bearbeiten"}, {M::Extras, "E&xtras"},
        {M::Tauschen, "&Tauschen"}, {M::Automatik, "A&utomatik"},   {M::Ansicht, "&Ansicht"},
        {M::Hilfe, "&Hilfe"},
    };
    return titel;
}

}  // namespace befehlstabelle
