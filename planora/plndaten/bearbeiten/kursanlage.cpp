#include "kursanlage.h"

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kurs.h"

std::string CKursAnlage::verweigerung(const CPLN_O_Fach* fach, char art) {
    if (fach == nullptr) {
        return {};
    }
    if (art == 'L') {
        return fach->kannLkSein() ? std::string() : "Kein LK nach Fachbelegung möglich";
    }
    return fach->kannGkSein() ? std::string() : "Kein Grundkurs nach Fachbelegung möglich";
}

CPLN_O_Kurs* CKursAnlage::legeAn(CPLN_O_Fach* fach, char jahrgang, char art, const NamensFrage& frage) {
    if (!verweigerung(fach, art).empty()) {
        return nullptr;
    }
    std::string titel = "Neuen Kursnamen eingeben";
    std::string name = art == 'L' ? "LK" : "GK";
    while (frage(titel, name)) {
        const bool frei = m_daten.pruefeKursName(name);
        if (name.empty()) {
            // A course without a name could not be told apart on the board or in the lists.
            titel = "Kursname leer!";
        } else if (!frei) {
            titel = "Kursname schon vorhanden!";
        } else {
            return erzeuge(name, fach, jahrgang, art);
        }
    }
    return nullptr;
}

CPLN_O_Kurs* CKursAnlage::erzeuge(const std::string& name, CPLN_O_Fach* fach, char jahrgang, char art) {
    auto* kurs = new CPLN_O_Kurs();
    // The stored letter of a basic course is "K"; every other letter makes an advanced course.
    kurs->erzeugeNeu(name, jahrgang, art == 'L' ? "L" : "K", fach, m_daten.schuljahrId);
    kurs->stdvl = "-";
    m_daten.kurse().anhaengen(kurs);
    m_daten.sortiertGueltig = false;
    return kurs;
}
