/*
 * Converts core path strings to and from QString by way of std::filesystem::path, chaining
 * zeichensatz and qttext.
 */
#include "kernpfad.h"

#include "blockdb/zeichensatz.h"
#include "qttext.h"

QString ausKernPfad(const std::string& pfad) { return qttext::ausPfad(zeichensatz::dateiPfad(pfad)); }

std::string inKernPfad(const QString& pfad) { return zeichensatz::ausDateiPfad(qttext::inPfad(pfad)); }
