/*
 * Builds the read-only message window and prints its text. The constructor fills a fixed-pitch
 * text field that does not wrap lines and adds two buttons, and drucke copies the field's current
 * text into a text document that goes to the default printer.
 */
#include "meldungsliste.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "fenster/rueckfrage.h"
#include "festeschrift.h"

Meldungsliste::Meldungsliste(const QString& titel, const QString& text, QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(titel);
    auto* layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setFont(festeSchrift());
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Carriage returns are stripped so that CRLF line ends become single line breaks.
    m_text->setPlainText(QString(text).remove(QLatin1Char('\r')));
    layout->addWidget(m_text);
    auto* knoepfe = new QHBoxLayout;
    auto* drucken = new QPushButton(QStringLiteral("&drucken"), this);
    auto* gelesen = new QPushButton(QStringLiteral("&gelesen"), this);
    gelesen->setDefault(true);
    knoepfe->addStretch();
    knoepfe->addWidget(drucken);
    knoepfe->addWidget(gelesen);
    layout->addLayout(knoepfe);
    connect(drucken, &QPushButton::clicked, this, &Meldungsliste::drucke);
    connect(gelesen, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 480);
}

void Meldungsliste::drucke() {
    // Without a default printer the window only warns and prints nothing; no printer choice is
    // offered.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        rueckfrage::warnung(this, QStringLiteral("Es ist kein Standarddrucker eingerichtet."), windowTitle());
        return;
    }
    QPrinter drucker(QPrinterInfo::defaultPrinter());
    drucker.setDocName(windowTitle());
    QTextDocument dokument;
    dokument.setDefaultFont(festeSchrift());
    // Printing takes the field's text at the moment of the click, in the same fixed-pitch font as
    // on screen.
    dokument.setPlainText(m_text->toPlainText());
    dokument.print(&drucker);
}
