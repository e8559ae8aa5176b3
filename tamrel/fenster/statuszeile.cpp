/*
 * Sends progress texts either to a display function put in through setzeAnzeige or to the status
 * bar of the nearest enclosing QMainWindow. The function lives in one function-local static, so
 * setting it affects every window; the old one is returned so the caller can put it back.
 */
#include "statuszeile.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <utility>

namespace statuszeile {

namespace {

Anzeige& eingesetzt() {
    static Anzeige anzeige;
    return anzeige;
}

QMainWindow* hauptfenster(QWidget* fenster) {
    for (QWidget* w = fenster; w != nullptr; w = w->parentWidget()) {
        if (auto* haupt = qobject_cast<QMainWindow*>(w)) {
            return haupt;
        }
    }
    return nullptr;
}

}  // namespace

Anzeige setzeAnzeige(Anzeige anzeige) { return std::exchange(eingesetzt(), std::move(anzeige)); }

void zeige(QWidget* fenster, const QString& text) {
    if (eingesetzt()) {
        eingesetzt()(text);
    } else if (QMainWindow* haupt = hauptfenster(fenster)) {
        haupt->statusBar()->showMessage(text);
    }
    // The text is seen before the long step that follows it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace statuszeile
