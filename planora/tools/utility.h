#pragma once

#include <string>
#include <string_view>

#include "blockdb/textteile.h"
#include "konstanten.h"

// Small text and number helpers. Texts are Windows-1252 bytes throughout the core.

// Course kinds: "L" advanced, "M" mixed (counts as advanced), "G" basic.
bool istLkArt(std::string_view art);
bool istGkArt(std::string_view art);
Niveau niveauVonKursArt(std::string_view art);
// Enrolment kinds: only "L" counts as an advanced enrolment.
Niveau niveauVonBelegungsArt(std::string_view art);

// Weekly hours of an advanced course of a subject: music has 4, every other subject 5.
int lkStundenFach(std::string_view fachKurzname);

std::string zahlText(long long zahl);
// Decimal text padded with leading zeros to `breite` digits (at most 34). When the number is
// longer, only its last `breite` digits remain: 12345 with width 3 gives "345".
std::string nullGefuellt(long long zahl, int breite);
// The leading decimal number as the C runtime reads it (blanks, sign, digits); 0 without one.
int fuehrendeZahl(std::string_view text);

std::string inGrossbuchstaben(std::string_view text);  // ASCII and Windows-1252 letters

// Byte-wise comparison as unsigned characters (the order of the sorted walk).
int vergleicheBytes(std::string_view a, std::string_view b);

bool dateiExistiert(const std::string& pfad);

// The screen position two board dialogs share; main thread only.
struct GemerktePosition {
    int x = 0;
    int y = 0;
};
GemerktePosition gemerktePosition();
void merkePosition(GemerktePosition position);
