// Tamrel, the preparation program: the main window on the command line's folder of TCLASSK.
#include <QApplication>
#include <QTimer>

#include "fenster/qtuebersetzung.h"
#include "tamrel/fenster/mdikundb.h"
#include "tamrel/glkub.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tamrel"));
    qtuebersetzung::ladeDeutsch();
    CMDIKundB fenster(tamrelZustand());
    QObject::connect(&fenster, &CMDIKundB::beendet, &app, &QApplication::quit, Qt::QueuedConnection);
    const QString befehlszeile = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    QTimer::singleShot(0, &fenster, [&] { fenster.starte(befehlszeile, QApplication::applicationDirPath()); });
    return QApplication::exec();
}
