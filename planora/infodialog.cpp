/*
 * Builds the about box: the program icon at 32 by 32 pixels on the left, the description on the
 * right and one OK button that accepts.
 */
#include "infodialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "symbole.h"

CInfoDialog::CInfoDialog(QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Info über Planora"));
    auto* bild = new QLabel(this);
    bild->setPixmap(symbole::programm().pixmap(32, 32));
    bild->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(this);
    text->setTextFormat(Qt::RichText);
    // The version number comes from the BLOCKPLANUNG_VERSION build macro and goes in at %1.
    text->setText(QStringLiteral(
        "<p><b>Planora</b> Version %1</p>"
        "<p>Kurs- und Blockplanung für die Kollegstufe: Kurse in Schienen setzen, Kollegiaten auf "
        "Parallelkurse verteilen, automatisch verteilen lassen und die Planung in der Block-Datenbank "
        "speichern.</p>"
        "<p>Die Block-Datenbank bereitet Tamrel vor; nach dem Speichern liest Tamrel sie wieder.</p>")
                      .arg(QStringLiteral(BLOCKPLANUNG_VERSION)));
    // Word wrap with 340 pixels as the least width keeps the text from being squeezed into a tall,
    // narrow column.
    text->setWordWrap(true);
    text->setMinimumWidth(340);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* oben = new QHBoxLayout;
    oben->addWidget(bild);
    // Stretch 1 gives the text all the width the icon does not need.
    oben->addWidget(text, 1);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(oben);
    aufbau->addWidget(knoepfe);
}
