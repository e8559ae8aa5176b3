/*
 * Builds the window shown when the start folder has no TCLASSK. After exec, the caller reads the
 * outcome from the result code and from ordner(). "Suchen nach ..." and the import button both
 * accept the window. Searching keeps the folder only if WaehleDatendatei succeeds. The import
 * button always empties the folder. "Abbrechen" rejects the window and leaves the folder as it was
 * passed in.
 */
#include "frmhinwfehlt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "datendateiwahl.h"
#include "kernpfad.h"
#include "tamrelhilfe.h"

CFrmHinwFehlt::CFrmHinwFehlt(QWidget* eltern, CTamrelZustand& zustand, std::string ordner)
    : QDialog(eltern),
      m_zustand(zustand),
      m_ordner(std::move(ordner)),
      m_suchen(new QPushButton(QStringLiteral("Suchen nach ..."), this)),
      m_import(new QPushButton(QStringLiteral("Neu importieren aus Sekura"), this)),
      m_abbrechen(new QPushButton(QStringLiteral("Abbrechen"), this)),
      m_hilfe(new QPushButton(QStringLiteral("Hilfe"), this)) {
    setWindowTitle(QStringLiteral("TCLASSK fehlt!"));
    auto* hinweis = new QLabel(QStringLiteral("Hinweis auf eine bestehende Kurs- und Blockbildungsdatei fehlt!."), this);
    hinweis->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    QFont schrift = hinweis->font();
    // The notice is drawn at 1.2 times the label's normal point size.
    schrift.setPointSizeF(schrift.pointSizeF() * 1.2);
    hinweis->setFont(schrift);
    hinweis->setWordWrap(true);
    auto* ort = new QLabel(QStringLiteral("Gesucht in: %1").arg(ausKernPfad(m_ordner)), this);
    ort->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ort->setWordWrap(true);

    auto* anordnung = new QGridLayout(this);
    anordnung->setContentsMargins(20, 20, 20, 20);
    anordnung->setVerticalSpacing(14);
    anordnung->addWidget(hinweis, 0, 0, 1, 2);
    anordnung->addWidget(ort, 1, 0, 1, 2);
    anordnung->addWidget(m_suchen, 2, 0);
    anordnung->addWidget(m_import, 2, 1);
    anordnung->addWidget(m_abbrechen, 3, 0);
    anordnung->addWidget(m_hilfe, 3, 1);
    // Turning off auto-default keeps Enter from pressing whichever of the four buttons has the
    // focus.
    for (QPushButton* knopf : {m_suchen, m_import, m_abbrechen, m_hilfe}) {
        knopf->setMinimumHeight(40);
        knopf->setAutoDefault(false);
    }
    setMinimumWidth(520);

    connect(m_suchen, &QPushButton::clicked, this, &CFrmHinwFehlt::suchen);
    connect(m_import, &QPushButton::clicked, this, [this] {
        // An empty folder tells the caller to run a new import.
        m_ordner.clear();
        accept();
    });
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_hilfe, &QPushButton::clicked, this, [this] { CTamrelHilfe::zeige(this, QStringLiteral("Starten")); });
}

void CFrmHinwFehlt::suchen() {
    // If the choice fails or is cancelled, the folder is cleared, so the caller treats it like a
    // new import. The window is accepted in both cases.
    if (!WaehleDatendatei(this, m_zustand, m_ordner, {})) {
        m_ordner.clear();
    }
    accept();
}
