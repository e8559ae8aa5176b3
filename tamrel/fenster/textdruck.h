#pragma once

#include <QString>

class QWidget;

// Prints a plain text in the fixed-pitch font as one print job on the default printer. Where
// the system has no printer the planner names a PDF file instead (file dialog). Failures are
// told in a message box. Answers whether the pages were written.
bool druckeText(QWidget* eltern, const QString& titel, const QString& text, int punkte);
