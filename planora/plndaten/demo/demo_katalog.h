#pragma once

#include <string_view>
#include <vector>

// The fixed material of the demo school: its subject offering, its staff and the name
// pools of its students. Texts are Windows-1252 bytes like every text of the core.

enum class DemoFachGruppe {
    Deutsch,
    Mathematik,
    Sprache,
    Naturwissenschaft,
    Gesellschaft,
    Religion,
    Kunst,
    Sport,
    Sonstige
};

struct DemoFach {
    const char* bez;     // short name, at most three characters
    bool lkMoeglich;     // may be taken as an advanced course
    char gkStunden;      // weekly hours of a GK course, '2' or '3'
    int lkGewicht;       // weight among the advanced-course choices
    int pflichtGewicht;  // weight when the subject fills a required area (language, science,
                         // religion)
    int wahlGewicht;     // weight as a free GK choice
    DemoFachGruppe gruppe;
};

struct DemoLehrer {
    const char* name;     // as shown, at most 30 characters
    const char* kuerzel;  // 2 to 4 letters, unique
    const char* fach1;    // short names of the subjects taught
    const char* fach2;
};

const std::vector<DemoFach>& demoFaecher();
// Index of a subject in demoFaecher() by its short name, -1 when unknown.
int demoFachIndex(std::string_view bez);
const std::vector<DemoLehrer>& demoLehrer();

const std::vector<const char*>& demoFamilienNamen();
const std::vector<const char*>& demoVornamenWeiblich();
const std::vector<const char*>& demoVornamenMaennlich();

struct DemoSchulDaten {
    const char* nummer;
    const char* amtlBez1;
    const char* amtlBez2;
    const char* kurzBez;
};
const DemoSchulDaten& demoSchulDaten();
