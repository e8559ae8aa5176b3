/*
 * Builds the help window on the bundled help page and keeps at most one open: zeige creates it
 * only when none exists, then shows, raises and activates it. The window deletes itself on close,
 * which empties the guarding pointer, so the next call builds a new one.
 */
#include "hilfe.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

CHilfe::CHilfe(QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Planora – Hilfethemen"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser = new QTextBrowser(this);
    m_browser->setOpenLinks(true);
    m_browser->setSource(QUrl(QStringLiteral("qrc:/hilfe/planora.html")));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(m_browser);
    aufbau->addWidget(knoepfe);
    resize(640, 560);
}

CHilfe* CHilfe::zeige(QWidget* eltern) {
    static QPointer<CHilfe> offen;
    if (offen.isNull()) {
        offen = new CHilfe(eltern);
    }
    offen->show();
    offen->raise();
    offen->activateWindow();
    return offen;
}
