/*
 * Builds the "Schienenauswahl" dialog: three radio buttons in one exclusive button group, whose
 * ids are the values of CSchienenAuswahl::Art, and the "nur belegte Schienen" box. auswahl turns
 * the checked id back into the enum, and frage runs the dialog modally and returns the choice only
 * on OK.
 */
#include "schienenauswahldialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton* knopf(const QString& text, const char* name, QWidget* eltern) {
    auto* radio = new QRadioButton(text, eltern);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

}  // namespace

CSchienenAuswahlDialog::CSchienenAuswahlDialog(QWidget* eltern)
    : QDialog(eltern), m_art(new QButtonGroup(this)), m_nurBelegte(new QCheckBox(QStringLiteral("nur belegte Schienen"), this)) {
    setWindowTitle(QStringLiteral("Schienenauswahl"));
    auto* rahmen = new QGroupBox(this);
    auto* radios = new QVBoxLayout(rahmen);
    const struct {
        const char* text;
        const char* name;
        CSchienenAuswahl::Art art;
    } arten[] = {
        {"alle Schienen", "alleSchienen", CSchienenAuswahl::Art::AlleSchienen},
        {"markierte Schienen", "markierteSchienen", CSchienenAuswahl::Art::Markierte},
        {"Kursbelegung", "kursbelegung", CSchienenAuswahl::Art::KursBelegung},
    };
    for (const auto& art : arten) {
        QRadioButton* radio = knopf(QString::fromUtf8(art.text), art.name, rahmen);
        radios->addWidget(radio);
        // The enum value serves as the button id so checkedId converts back by a cast; this needs
        // each Art value used here to be non-negative, since -1 means nothing is checked.
        m_art->addButton(radio, static_cast<int>(art.art));
    }
    m_nurBelegte->setObjectName(QStringLiteral("nurBelegteSchienen"));
    m_nurBelegte->setChecked(true);

    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("abbrechen"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(ok);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(rahmen);
    spalte->addWidget(m_nurBelegte);
    spalte->addLayout(knoepfe);
    // SetFixedSize makes the dialog exactly as large as its contents and keeps it from being
    // resized.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
}

CSchienenAuswahl CSchienenAuswahlDialog::auswahl() const {
    CSchienenAuswahl auswahl;
    const int gewaehlt = m_art->checkedId();
    // No button is checked when the dialog opens, so OK without a choice gives -1 here and thus
    // Art::Keine.
    auswahl.art = gewaehlt < 0 ? CSchienenAuswahl::Art::Keine : static_cast<CSchienenAuswahl::Art>(gewaehlt);
    auswahl.nurBelegte = m_nurBelegte->isChecked();
    return auswahl;
}

std::optional<CSchienenAuswahl> CSchienenAuswahlDialog::frage(QWidget* eltern) {
    CSchienenAuswahlDialog dialog(eltern);
    // Cancel, Escape and closing the window all give nullopt.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.auswahl();
}
