/*
 * Shows a message text read-only in a fixed-pitch font, with a button that prints the whole text
 * and a button that closes the window. Callers normally use zeigeWennNichtLeer, which opens the
 * window modally only when the text contains more than whitespace.
 */
#include "frmfmld.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "tamrelschrift.h"
#include "textdruck.h"

namespace {

constexpr int kSchriftGroesse = 10;
constexpr int kDruckGroesse = 10;

}  // namespace

QString CFrmFMld::standardTitel() { return QStringLiteral("Kurszuweisung nicht möglich:"); }

CFrmFMld::CFrmFMld(QWidget* eltern, const QString& text, const QString& titel)
    : QDialog(eltern),
      m_text(new QPlainTextEdit(this)),
      m_drucken(new QPushButton(QStringLiteral("&drucken"), this)),
      m_gelesen(new QPushButton(QStringLiteral("&gelesen"), this)) {
    setWindowTitle(titel);
    m_text->setReadOnly(true);
    m_text->setFont(festbreitenSchrift(kSchriftGroesse));
    // With no line wrapping, column-aligned lines stay intact, and long lines scroll sideways
    // instead.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QString zeilen = text;
    // Windows line ends are turned into single newlines. The print button later prints this
    // normalised text from the field.
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(zeilen);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_drucken);
    knoepfe->addWidget(m_gelesen);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(m_text);
    anordnung->addLayout(knoepfe);
    m_gelesen->setDefault(true);

    const QFontMetrics masse(m_text->font());
    // Sizes the window for about 60 'M' widths and 24 lines, plus room for the frame and the
    // buttons. For example, an 8-pixel M and a 15-pixel line spacing give 540 by 440.
    resize(masse.horizontalAdvance(QLatin1Char('M')) * 60 + 60, masse.lineSpacing() * 24 + 80);

    connect(m_drucken, &QPushButton::clicked, this,
            [this] { druckeText(this, windowTitle(), m_text->toPlainText(), kDruckGroesse); });
    connect(m_gelesen, &QPushButton::clicked, this, &QDialog::accept);
}

void CFrmFMld::zeigeWennNichtLeer(QWidget* eltern, const QString& text, const QString& titel) {
    // A text made only of whitespace counts as empty, and no window is shown for it.
    if (text.trimmed().isEmpty()) {
        return;
    }
    CFrmFMld fenster(eltern, text, titel);
    fenster.exec();
}
