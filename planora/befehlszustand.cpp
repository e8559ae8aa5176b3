/*
 * Answers, from the planning data, whether a command of the command table can be chosen and
 * whether it carries its check mark. Most conditions are passed on as numbered queries to the
 * data's befehlsZustand. SucheLaeuft and all the check marks read the data's automatic phase, swap
 * mode, global settings, display, options or the frame's bar flags directly.
 */
#include "befehlszustand.h"

#include "plndaten/pln_daten.h"
#include "tools/global.h"

namespace befehlszustand {

namespace {

// The command states as the planning data numbers them.
constexpr int kBearbeitenErlaubt = 21;
constexpr int kAutomatikAktiv = 22;
constexpr int kUebernehmbar = 23;
constexpr int kStartErlaubt = 24;
constexpr int kVorschlaegeDa = 25;
constexpr int kFruehererVorschlag = 26;
constexpr int kSpaetererVorschlag = 27;

}  // namespace

bool erlaubt(Bedingung bedingung, CPLN_Daten& daten) {
    switch (bedingung) {
    case Bedingung::Immer:
        return true;
    case Bedingung::Nie:
        return false;
    case Bedingung::BearbeitenErlaubt:
        return daten.befehlsZustand(kBearbeitenErlaubt);
    case Bedingung::AutomatikAktiv:
        return daten.befehlsZustand(kAutomatikAktiv);
    case Bedingung::StartErlaubt:
        return daten.befehlsZustand(kStartErlaubt);
    case Bedingung::VorschlaegeDa:
        return daten.befehlsZustand(kVorschlaegeDa);
    case Bedingung::FruehererVorschlag:
        return daten.befehlsZustand(kFruehererVorschlag);
    case Bedingung::SpaetererVorschlag:
        return daten.befehlsZustand(kSpaetererVorschlag);
    case Bedingung::Uebernehmbar:
        return daten.befehlsZustand(kUebernehmbar);
    case Bedingung::SucheLaeuft:
        // This condition has no query number; it compares the automatic phase with kSucht instead.
        return daten.autoPhase == kSucht;
    }
    // This line is reached only for a value outside the named enumerators, and such a condition
    // disables the command.
    return false;
}

bool gehakt(Haken haken, CPLN_Daten& daten, const Rahmen& rahmen) {
    const CGlobal& global = daten.global();
    const CPLN_Daten::Anzeige& anzeige = daten.anzeige;
    const CPLN_Daten::Optionen& optionen = daten.optionen;
    switch (haken) {
    case Haken::Keiner:
        return false;
    case Haken::TauschAlle:
        return daten.tauschModus() == kTauschAlle;
    case Haken::TauschNurImFach:
        return daten.tauschModus() == kTauschNurImFach;
    case Haken::TauschVerschieben:
        return daten.tauschModus() == kTauschVerschieben;
    case Haken::KollisionenZeigen:
        return anzeige.kollisionenZeigen;
    case Haken::AuswahlModus:
        // AuswahlModus and AuswahlModusAus test the same field in opposite ways. So either Auswahl
        // anzeigen is checked, or the Übernehmen and Ende items are, never both.
        return global.auswahlModus != 0;
    case Haken::AuswahlModusAus:
        return global.auswahlModus == 0;
    case Haken::GrenzenBeachten:
        // The two factor marks never show together. With a factor below 1, neither is checked.
        return optionen.abweichungsFaktor == 1;
    case Haken::AbweichungGesetzt:
        return optionen.abweichungsFaktor > 1;
    case Haken::KeineKollisionen:
        // Both marks read the same option with opposite tests, so exactly one of Keine Kollisionen
        // and Kollisionszahl is checked.
        return optionen.keineKollisionen != 0;
    case Haken::KollisionenErlaubt:
        return optionen.keineKollisionen == 0;
    case Haken::AutomatikLaeuft:
        return daten.autoLaeuft != 0;
    case Haken::Pause:
        return global.pause != 0;
    case Haken::K12:
        // A year is checked only when it is both wanted and present. K12 stays unchecked for data
        // without K12 even if its display is switched on.
        return anzeige.k12Zeigen && anzeige.k12Da;
    case Haken::K13:
        return anzeige.k13Zeigen && anzeige.k13Da;
    case Haken::FixierteSchienen:
        return anzeige.fixeSchienenAngeheftet;
    case Haken::Symbolleiste:
        return rahmen.symbolleiste;
    case Haken::Statusleiste:
        return rahmen.statusleiste;
    }
    return false;
}

}  // namespace befehlszustand
