/*
 * Reads printed and shown output back for checks: pdfSeiten runs pdftotext in layout mode and
 * splits its text into pages, zeilen, zeileMit and woerter cut a page into non-blank lines, one
 * line by its start, and words. beiModalemFenster polls for a modal window or popup of a class
 * name.
 */
#include "druckpruefung.h"

#include <QApplication>
#include <QWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <memory>

QStringList pdfSeiten(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A timeout or a nonzero exit gives an empty list, the same as a PDF with no pages.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
        return {};
    }
    QStringList seiten = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) {
        seiten.removeLast();
    }
    return seiten;
}

QStringList zeilen(const QString& seite) {
    QStringList ergebnis;
    for (const QString& zeile : seite.split(QLatin1Char('\n'))) {
        if (!zeile.trimmed().isEmpty()) {
            ergebnis << zeile;
        }
    }
    return ergebnis;
}

// Compares the trimmed start but returns the untrimmed line, or an empty string if none matches.
QString zeileMit(const QString& seite, const QString& anfang) {
    for (const QString& zeile : zeilen(seite)) {
        if (zeile.trimmed().startsWith(anfang)) {
            return zeile;
        }
    }
    return {};
}

QStringList woerter(const QString& zeile) {
    return zeile.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The parentless timer deletes itself after acting or after 400 tries, about ten seconds at 25 ms;
// klasse must stay valid that long.
void beiModalemFenster(const char* klasse, std::function<void(QWidget*)> handeln) {
    auto* uhr = new QTimer;
    auto versuche = std::make_shared<int>(0);
    QObject::connect(uhr, &QTimer::timeout, uhr, [uhr, klasse, handeln, versuche] {
        // A popup menu opened by exec() counts too (the context menus).
        QWidget* fenster = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                        : QApplication::activeModalWidget();
        if (fenster != nullptr && fenster->inherits(klasse)) {
            // Stopping first keeps the timer from firing again while handeln runs.
            uhr->stop();
            uhr->deleteLater();
            handeln(fenster);
        } else if (++*versuche > 400) {
            uhr->stop();
            uhr->deleteLater();
        }
    });
    uhr->start(25);
}
