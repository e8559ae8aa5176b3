#pragma once

// The options of the rail selection dialog "Schienenauswahl". The dialog opens with no choice
// made and "nur belegte Schienen" ticked; without a choice no rail is printed.
struct CSchienenAuswahl {
    enum class Art {
        Keine,          // no radio button chosen
        AlleSchienen,   // "alle Schienen"
        Markierte,      // "markierte Schienen": rails with the fixed mark "X"
        KursBelegung,   // "Kursbelegung": each student's courses, one per column
    };
    Art art = Art::Keine;
    bool nurBelegte = true;  // "nur belegte Schienen": rails without courses are left out
};
