#pragma once

#include <vector>

#include "befehl.h"

// When a command can be chosen; the planning data answers (see befehlszustand.h).
enum class Bedingung {
    Immer,
    Nie,                 // no part of the program handles it
    BearbeitenErlaubt,   // no automatic phase, no background operation
    AutomatikAktiv,      // the negation of BearbeitenErlaubt
    StartErlaubt,        // editing allowed and the selection mode on
    VorschlaegeDa,       // searching or finished, with at least one proposal
    FruehererVorschlag,  // proposals, and the one shown is not the first
    SpaetererVorschlag,  // proposals, and the one shown is not the last
    Uebernehmbar,        // proposals, and the one shown leaves no student in collision
    SucheLaeuft,         // the automatic search is running
};

// When a command carries its check mark.
enum class Haken {
    Keiner,
    TauschAlle,
    TauschNurImFach,
    TauschVerschieben,
    KollisionenZeigen,
    AuswahlModus,
    AuswahlModusAus,
    GrenzenBeachten,     // deviation factor 1
    AbweichungGesetzt,   // deviation factor above 1
    KeineKollisionen,
    KollisionenErlaubt,  // the no-collisions option off
    AutomatikLaeuft,
    Pause,
    K12,
    K13,
    FixierteSchienen,
    Symbolleiste,
    Statusleiste,
};

enum class Menue { Keins, Datei, Bearbeiten, Extras, Tauschen, Automatik, Ansicht, Hilfe };

// One row of the command table: where the command stands, its exact menu text (with "&"
// before the mnemonic and a tab before the key text), the keys that really carry it, when it
// is enabled and when it carries its check mark.
struct CBefehlsEintrag {
    Befehl befehl = Befehl::Trenner;
    Menue menue = Menue::Keins;
    const char* text = "";    // UTF-8; empty: the command has no menu item
    const char* tasten = "";  // key sequences separated by ";", in Qt's portable form
    Bedingung bedingung = Bedingung::Immer;
    Haken haken = Haken::Keiner;
    const char* tipp = "";    // the tool bar button's tip (empty: the menu text)
};

namespace befehlstabelle {

// Every command, menu by menu in menu order; separators as Befehl::Trenner in their menu.
const std::vector<CBefehlsEintrag>& eintraege();
// The row of a command (every Befehl but Trenner has one).
const CBefehlsEintrag& eintrag(Befehl befehl);
// The tool bar from left to right, separators as Befehl::Trenner.
const std::vector<Befehl>& werkzeugleiste();
// The menus in menu bar order with their titles.
struct MenueTitel {
    Menue menue;
    const char* titel;
};
const std::vector<MenueTitel>& menues();

}  // namespace befehlstabelle
