/*
 * Holds the registered start-up object in an atomic pointer, a function-local static created at
 * first use, and hands out that object or its settings file.
 */
#include "inizugriff.h"

#include <atomic>

#include "inistartdatei.h"

namespace {
std::atomic<CINIStartDatei*>& startObjekt() {
    static std::atomic<CINIStartDatei*> objekt{nullptr};
    return objekt;
}
}  // namespace

void setzeIniStart(CINIStartDatei* start) {
    startObjekt() = start;
}

CINIStartDatei* iniStart() {
    return startObjekt();
}

CINIDatei* iniDatei() {
    CINIStartDatei* start = startObjekt();
    return start != nullptr ? &start->iniDatei() : nullptr;
}
