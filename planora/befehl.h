#pragma once

// The commands of the planning program, named by what they do. The values are the command
// numbers the program has always used, so that a command keeps its number in every listing.
enum class Befehl : int {
    Trenner = 0,  // a separator in a menu or the tool bar

    // Datei
    NeuMenue = 32806,  // "&Neu" of the menu: never enabled (there is no empty document)
    Oeffnen = 57601,
    SpeichernUnter = 57604,
    DatenAbgleichen = 32772,
    Drucken = 57607,
    Seitenansicht = 57609,
    Druckereinrichtung = 57606,
    Druckerschrift = 32803,
    LetzteDatei = 57616,
    Beenden = 57665,
    Neu = 57600,        // Ctrl+N and the first button: the open dialog, without restarting Tamrel
    Speichern = 57603,  // Ctrl+S

    // Bearbeiten
    Rueckgaengig = 57643,
    Ausschneiden = 57635,
    Kopieren = 57634,
    Einfuegen = 57637,
    AlleSchienenAufloesen = 32796,
    TesteDaten = 32775,
    Fehleranzeige = 32776,

    // Extras
    KollegiatenAnzeigen = 32845,
    Fachangebot = 32777,
    FachOhneKurse = 32778,
    KurseAnzeigen = 32779,
    Formatierungen = 32781,

    // Tauschen
    TauschAlle = 32813,
    TauschNurImFach = 32814,
    TauschVerschieben = 32815,
    KollisionenAnzeigen = 32812,
    NeuVerteilen = 32839,

    // Automatik
    AuswahlAnzeigen = 32817,
    KursgrenzenBeachten = 32818,
    AbweichungEingeben = 32846,
    KursabweichungenDoppelt = 32821,
    KeineKollisionen = 32819,
    Kollisionszahl = 32820,
    AutomatikStarten = 32822,
    AuswahlUebernehmen = 32838,
    AutomatikEnde = 32830,
    ErsterVorschlag = 32833,
    VorherigerVorschlag = 32834,
    Pause = 32841,
    NaechsterVorschlag = 32835,
    LetzterVorschlag = 32836,

    // Ansicht
    K12 = 32792,
    K13 = 32793,
    FixierteSchienen = 32784,
    Symbolleiste = 59392,
    Statusleiste = 59393,

    // Hilfe
    Hilfethemen = 57667,
    InfoUeberPlanora = 57664,
    KontextHilfe = 57669,
    Hilfe = 57670,
};
