#pragma once

class CINIDatei;
class CINIStartDatei;
struct CFormatDaten;

// Program-wide access to the start-up object and its settings file. The application registers
// its object once at start (and none before destroying it); until then both answer none.
void setzeIniStart(CINIStartDatei* start);
CINIStartDatei* iniStart();
CINIDatei* iniDatei();

// The display settings of the registered start-up object; the defaults before one exists
// (tests and pictures that open a window without the program around it).
const CFormatDaten& anzeigeFormat();
