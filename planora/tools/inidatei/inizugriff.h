#pragma once

class CINIDatei;
class CINIStartDatei;

// Program-wide access to the start-up object and its settings file. The application registers
// its object once at start (and none before destroying it); until then both answer none.
void setzeIniStart(CINIStartDatei* start);
CINIStartDatei* iniStart();
CINIDatei* iniDatei();
