#pragma once

#include <QElapsedTimer>
#include <QPointer>

#include "tamrel/glkub.h"

class QLabel;
class QWidget;

// The preparation program's boxes and status line for the core: message boxes through
// rueckfrage (so that tests answer them), the status line as a label of the main window.
// While long work runs on the main thread, each new status text is painted at once and the
// window is kept painted (pending paint events are run, input is not).
class CFensterDialoge : public CTamrelDialoge {
public:
    CFensterDialoge(QWidget* eltern, QLabel* statusZeile);

    void hinweis(std::string_view titel, std::string_view text) override;
    int dateiFehler(std::string_view text, bool wiederholenVorgabe) override;
    void statusZeile(std::string_view text) override;

    // The window the boxes belong to for a while (a modal window of the moment).
    void setzeEltern(QWidget* eltern) { m_eltern = eltern; }
    QWidget* eltern() const { return m_eltern; }

private:
    QPointer<QWidget> m_eltern;
    QPointer<QLabel> m_statusZeile;
    QElapsedTimer m_seitFenster;
};
