// The preparation program's main window on the imported demo school, with the selection window
// over it as after a good start.
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "bildregister.h"
#include "tamrelbild.h"
#include "tamrel/fenster/frmauswahl.h"
#include "tamrel/fenster/kernpfad.h"
#include "tamrel/fenster/mdikundb.h"
#include "tamrel/glkub.h"

namespace {

// A window's picture with a plain title bar above it, as the window system would frame it.
QImage mitTitel(const QImage& inhalt, const QString& titel) {
    constexpr int kLeiste = 30;
    QImage bild(inhalt.width() + 2, inhalt.height() + kLeiste + 1, QImage::Format_ARGB32);
    bild.fill(QColor(70, 80, 95));
    QPainter maler(&bild);
    QFont schrift = maler.font();
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.setPen(Qt::white);
    maler.drawText(QRect(12, 0, bild.width() - 24, kLeiste), Qt::AlignVCenter | Qt::AlignLeft, titel);
    maler.drawImage(1, kLeiste, inhalt);
    return bild;
}

void hauptfenster(BildKontext& kontext) {
    CTamrelZustand zustand = tamrelZustandAufKopie(kontext, QStringLiteral("TAMREL_HAUPT.MDB"));
    CMDIKundB fenster(zustand);
    fenster.resize(1600, 1000);
    fenster.uebernimmSchuljahr();
    kontext.speichere(fenster, QStringLiteral("tamrel_hauptfenster_allein"));

    CFrmAuswahl* auswahl = fenster.auswahl();
    auswahl->adjustSize();
    auswahl->show();
    kontext.speichere(*auswahl, QStringLiteral("tamrel_auswahl"));
    // The selection window where the window system puts a dialog: over the middle of its owner.
    QImage bild = mitTitel(fenster.grab().toImage(), fenster.windowTitle());
    QPainter maler(&bild);
    const QImage dialog = mitTitel(auswahl->grab().toImage(), auswahl->windowTitle());
    const QPoint ort((bild.width() - dialog.width()) / 2, (bild.height() - dialog.height()) / 2);
    maler.fillRect(QRect(ort + QPoint(4, 4), dialog.size()), QColor(0, 0, 0, 60));
    maler.drawImage(ort, dialog);
    maler.end();
    if (bild.save(kontext.ausgabe.filePath(QStringLiteral("tamrel_hauptfenster.png")))) {
        kontext.merke();
    }
}

const BildEintrag eintrag("tamrel_hauptfenster", hauptfenster);

}  // namespace
