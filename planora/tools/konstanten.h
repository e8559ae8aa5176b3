#pragma once

#include <climits>

// Record-type codes of the planning records; every record carries one for its whole life.
enum PlnTyp : int {
    kTypObjekt = 0,
    kTypText = 1,
    kTypIni = 2,
    kTypSchuldaten = 3,
    kTypFach = 4,
    kTypFachKreuzbelegung = 5,
    kTypKurs = 6,
    kTypKollegiat = 7,
    kTypBelegung = 8,
    kTypSchiene = 9,
    kTypKursInSchiene = 10,
    kTypKurseAutomatischVerteilen = 11,
    kTypStundenplan = 12,
    kTypRaum = 13,
    kTypLehrer = 14,
    kTypNamen = 15,
};

// States of the background operation and of the automatic distribution.
inline constexpr int kLeerlauf = 51;       // idle
inline constexpr int kBeschaeftigt = 52;   // a redistribution or move check runs
inline constexpr int kSucht = 53;          // the automatic search runs
inline constexpr int kFertig = 54;         // the automatic search has finished

// "Largest 32-bit integer": the start value of every search minimum and store key.
inline constexpr int kMaxWert = INT_MAX;

// Swap modes (numbering as the menu commands pass them).
inline constexpr int kTauschVerschieben = 0;
inline constexpr int kTauschNurImFach = 1;
inline constexpr int kTauschAlle = 2;

// Year-group arguments of the student counts.
inline constexpr int kJahrgang12 = 2;
inline constexpr int kJahrgang13 = 3;
inline constexpr int kJahrgangAlle = 5;

// A redistribution of several students may stop once the course-size value falls below this.
inline constexpr int kGutGenugSchwelle = 10;

// Capacities fixed by the data layout.
inline constexpr int kMaxKursPlaetzeJeFach = 10;   // per subject and kind
inline constexpr int kMaxPlatzierungen = 8;        // rails one course can be placed in
inline constexpr int kVorschlagSlots = 100;        // proposal store slots (99 used)

// Level of a course or enrolment as the counters distinguish them.
enum class Niveau { LK, GK };
