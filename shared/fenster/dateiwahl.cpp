/*
 * Shows Qt dialogs for opening, saving or picking a folder, or hands the request to a chooser
 * installed with setzeWaehler. It also converts Windows filter lists into Qt's filter form. The
 * chooser lives in a function-local static, so it stays installed until replaced.
 */
#include "dateiwahl.h"

#include <QFileDialog>
#include <QStringList>
#include <utility>

namespace dateiwahl {

namespace {

Waehler& eingesetzt() {
    static Waehler waehler;
    return waehler;
}

QString musterMitSchreibweisen(const QString& muster) {
    QStringList alle;
    // Each pattern is added trimmed, in upper case and in lower case, skipping repeats and joining
    // with spaces: "*.Mdb" gives "*.Mdb *.MDB *.mdb".
    for (const QString& teil : muster.split(';', Qt::SkipEmptyParts)) {
        const QString t = teil.trimmed();
        for (const QString& form : {t, t.toUpper(), t.toLower()}) {
            if (!alle.contains(form)) {
                alle << form;
            }
        }
    }
    return alle.join(' ');
}

}  // namespace

QString filterAusListe(const QString& liste) {
    const QStringList teile = liste.split('|');
    QStringList filter;
    // Reads text/pattern pairs and ignores an unpaired last piece; the first empty text or pattern
    // ends the list. "PDF-Dateien (*.pdf)|*.pdf||" yields one pair, then its empty third piece
    // stops the loop.
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        const QString text = teile[i].trimmed();
        const QString muster = teile[i + 1].trimmed();
        if (text.isEmpty() || muster.isEmpty()) {
            break;
        }
        QString name = text;
        // The parenthesised part of the text is dropped so that the label carries only the
        // converted patterns added below.
        const qsizetype klammer = name.indexOf('(');
        if (klammer >= 0) {
            name = name.left(klammer).trimmed();
        }
        // "*.*" is Windows' "every file"; on other systems it misses names without a dot.
        const QString qtMuster = muster == "*.*" ? QStringLiteral("*") : musterMitSchreibweisen(muster);
        filter << QStringLiteral("%1 (%2)").arg(name, qtMuster);
    }
    return filter.join(QStringLiteral(";;"));
}

QString waehle(QWidget* eltern, const Anfrage& anfrage) {
    if (eingesetzt()) {
        return eingesetzt()(anfrage);
    }
    QFileDialog dialog(eltern, anfrage.titel, anfrage.startPfad, anfrage.filter);
    switch (anfrage.art) {
    case Art::Oeffnen:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case Art::Speichern:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(anfrage.standardEndung);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !anfrage.ueberschreibenBestaetigen);
        break;
    case Art::Ordner:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    // Cancelling or selecting nothing gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

Waehler setzeWaehler(Waehler waehler) {
    // Returns the previous chooser so a test can restore it; an empty Waehler brings back the
    // dialog.
    return std::exchange(eingesetzt(), std::move(waehler));
}

}  // namespace dateiwahl
