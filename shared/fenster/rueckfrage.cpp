/*
 * Every message box goes through stelle. If an answerer is installed, it receives the Anfrage and
 * its button is the answer, with no box shown. Otherwise a modal QMessageBox is built from the
 * request and its exec result returned. The helpers only choose icon, buttons and default; an
 * empty title becomes the application's display name. setzeAntwortgeber swaps the answerer and
 * returns the previous one.
 */
#include "rueckfrage.h"

#include <QApplication>
#include <utility>

namespace rueckfrage {

namespace {

Antwortgeber& antwortgeber() {
    static Antwortgeber eingesetzt;
    return eingesetzt;
}

// An empty title gives the application's display name.
QString titelOder(const QString& titel) {
    return titel.isEmpty() ? QApplication::applicationDisplayName() : titel;
}

}  // namespace

QMessageBox::StandardButton stelle(QWidget* eltern, const Anfrage& anfrage) {
    if (antwortgeber()) {
        return antwortgeber()(anfrage);
    }
    QMessageBox box(anfrage.symbol, titelOder(anfrage.titel), anfrage.text, anfrage.knoepfe, eltern);
    // NoButton leaves the default choice to QMessageBox.
    if (anfrage.standard != QMessageBox::NoButton) {
        box.setDefaultButton(anfrage.standard);
    }
    // With standard buttons, exec returns the chosen button's value, hence the cast.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void hinweis(QWidget* eltern, const QString& text, const QString& titel) {
    stelle(eltern, {QMessageBox::Information, titel, text, QMessageBox::Ok, QMessageBox::Ok});
}

void warnung(QWidget* eltern, const QString& text, const QString& titel) {
    stelle(eltern, {QMessageBox::Warning, titel, text, QMessageBox::Ok, QMessageBox::Ok});
}

void fehler(QWidget* eltern, const QString& text, const QString& titel) {
    stelle(eltern, {QMessageBox::Critical, titel, text, QMessageBox::Ok, QMessageBox::Ok});
}

// Only Yes gives true; any other button, also one an answerer returns, counts as no.
bool jaNein(QWidget* eltern, const QString& text, const QString& titel) {
    return stelle(eltern, {QMessageBox::Question, titel, text, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::Yes}) == QMessageBox::Yes;
}

QMessageBox::StandardButton jaNeinAbbrechen(QWidget* eltern, const QString& text, const QString& titel) {
    return stelle(eltern, {QMessageBox::Question, titel, text,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes});
}

Antwortgeber setzeAntwortgeber(Antwortgeber neu) {
    return std::exchange(antwortgeber(), std::move(neu));
}

}  // namespace rueckfrage
