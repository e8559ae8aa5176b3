// Planora, the planning program: the Block database named on the command line, or one chosen
// in the open dialog, on the planning board.
#include <QApplication>

#include "planora.h"
#include "symbole.h"

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Planora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Planora"));
    QApplication::setWindowIcon(symbole::programm());
    CPlanoraApp planora(QApplication::arguments());
    if (!planora.starte()) {
        return 0;
    }
    return QApplication::exec();
}
