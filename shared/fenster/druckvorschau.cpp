/*
 * Shows the document's pages in a QPrintPreviewWidget that renders on the program's shared
 * printer. The widget's paintRequested signal has maleAlles paint the pages. Its previewChanged
 * signal refreshes the "Seite x von y" label. Toolbar actions page through, zoom, print through
 * druckausgabe::drucke or save through speichereAlsPdf. The dialog closes with accept only when
 * that result is Gedruckt, so a cancelled, empty or failed output leaves the preview open. The
 * document is held by reference and must outlive the dialog.
 */
#include "druckvorschau.h"

#include <QAction>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Adds a text-only action to the toolbar. Its object name (e.g. "drucken") allows a lookup with
// findChild, and the shortcut is set only when one is given.
QAction* aktion(QToolBar* leiste, const QString& text, const char* name, const QKeySequence& taste = {}) {
    QAction* neu = leiste->addAction(text);
    neu->setObjectName(QString::fromLatin1(name));
    if (!taste.isEmpty()) {
        neu->setShortcut(taste);
    }
    return neu;
}

}  // namespace

// The preview renders on druckausgabe::drucker(), so a page setup made elsewhere in the run
// already shapes these pages.
CDruckVorschau::CDruckVorschau(druckausgabe::Dokument& dokument, const QString& dateiVorschlag, QWidget* eltern)
    : QDialog(eltern),
      m_dokument(dokument),
      m_dateiVorschlag(dateiVorschlag),
      m_vorschau(new QPrintPreviewWidget(&druckausgabe::drucker(), this)),
      m_seite(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Seitenansicht"));
    auto* leiste = new QToolBar(this);
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(aktion(leiste, QStringLiteral("&Drucken …"), "drucken", QKeySequence::Print), &QAction::triggered, this,
            &CDruckVorschau::drucken);
    connect(aktion(leiste, QStringLiteral("Als &PDF speichern …"), "pdf"), &QAction::triggered, this,
            &CDruckVorschau::alsPdf);
    leiste->addSeparator();
    connect(aktion(leiste, QStringLiteral("◀ Vorige Seite"), "vorige", QKeySequence::MoveToPreviousPage),
            &QAction::triggered, this, [this] { m_vorschau->setCurrentPage(m_vorschau->currentPage() - 1); });
    leiste->addWidget(m_seite);
    connect(aktion(leiste, QStringLiteral("Nächste Seite ▶"), "naechste", QKeySequence::MoveToNextPage),
            &QAction::triggered, this, [this] { m_vorschau->setCurrentPage(m_vorschau->currentPage() + 1); });
    leiste->addSeparator();
    connect(aktion(leiste, QStringLiteral("Ganze Seite"), "ganzeSeite"), &QAction::triggered, m_vorschau,
            &QPrintPreviewWidget::fitInView);
    connect(aktion(leiste, QStringLiteral("Seitenbreite"), "seitenbreite"), &QAction::triggered, m_vorschau,
            &QPrintPreviewWidget::fitToWidth);
    // zoomIn and zoomOut take a zoom factor with a default, so lambdas call them. A direct
    // connection would pass triggered's bool as that factor.
    connect(aktion(leiste, QStringLiteral("Vergrößern"), "groesser", QKeySequence::ZoomIn), &QAction::triggered,
            m_vorschau, [this] { m_vorschau->zoomIn(); });
    connect(aktion(leiste, QStringLiteral("Verkleinern"), "kleiner", QKeySequence::ZoomOut), &QAction::triggered,
            m_vorschau, [this] { m_vorschau->zoomOut(); });
    leiste->addSeparator();
    connect(aktion(leiste, QStringLiteral("&Schließen"), "schliessen"), &QAction::triggered, this, &QDialog::reject);

    // Called on every re-render with the widget's printer, already set up for painting. All pages
    // are painted on each call.
    connect(m_vorschau, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* drucker) {
        druckausgabe::maleAlles(m_dokument, *drucker);
    });
    // Nothing else sets the label's text, so without this connection it stays empty.
    connect(m_vorschau, &QPrintPreviewWidget::previewChanged, this, &CDruckVorschau::zeigeSeitenZahl);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(leiste);
    spalte->addWidget(m_vorschau, 1);
    // Zoom is set before the first render. updatePreview then emits paintRequested and
    // previewChanged, which fills the page label.
    m_vorschau->fitToWidth();
    m_vorschau->updatePreview();
    resize(1000, 800);
}

// Both answers come from the widget and reflect its last render.
int CDruckVorschau::seitenAnzahl() const { return m_vorschau->pageCount(); }

int CDruckVorschau::aktuelleSeite() const { return m_vorschau->currentPage(); }

void CDruckVorschau::zeigeSeitenZahl() {
    // currentPage counts from 1. For example, page 2 of 5 gives "  Seite 2 von 5  "; the spaces
    // pad the label between the actions.
    m_seite->setText(QStringLiteral("  Seite %1 von %2  ").arg(m_vorschau->currentPage()).arg(m_vorschau->pageCount()));
}

// Abgebrochen, KeineSeiten and Fehler keep the preview open.
void CDruckVorschau::drucken() {
    if (druckausgabe::drucke(this, m_dokument, m_dateiVorschlag) == druckausgabe::Ergebnis::Gedruckt) {
        accept();
    }
}

void CDruckVorschau::alsPdf() {
    if (druckausgabe::speichereAlsPdf(this, m_dokument, m_dateiVorschlag) == druckausgabe::Ergebnis::Gedruckt) {
        accept();
    }
}
