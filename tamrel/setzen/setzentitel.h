#pragma once

// Titles of the board's message boxes besides kTamrelTitel, as the system spells them.
inline constexpr const char* kSetzenTitelVerschrieben = "Kurs- und Blockbilduung";
inline constexpr const char* kSpeichernTitel = "Block- und Kursbildung";
