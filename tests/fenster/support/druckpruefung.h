#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Reading printed pages back and acting on modal windows, for the print tests.

// The text of every page of a PDF file as `pdftotext -layout` lays it out.
QStringList pdfSeiten(const QString& pdf);
// Lines of a page that are not empty.
QStringList zeilen(const QString& seite);
// The first line of the page that begins with `anfang` (after blanks), empty when none.
QString zeileMit(const QString& seite, const QString& anfang);
// The words of a line (pdftotext separates columns by blanks).
QStringList woerter(const QString& zeile);

// Waits (with the event loop running) for the next modal window (or popup menu) of class
// `klasse` and hands it to `handeln`. To be set up before the call that opens the window.
void beiModalemFenster(const char* klasse, std::function<void(QWidget*)> handeln);
