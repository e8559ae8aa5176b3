#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// Every message box of both programs goes through here, so that a test can read each question
// and answer it instead of leaving a modal box waiting. Without an answerer the box is shown
// as usual. Main thread only.
namespace rueckfrage {

struct Anfrage {
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QString titel;
    QString text;
    QMessageBox::StandardButtons knoepfe = QMessageBox::Ok;
    QMessageBox::StandardButton standard = QMessageBox::NoButton;
};

using Antwortgeber = std::function<QMessageBox::StandardButton(const Anfrage&)>;

// Shows the box (or asks the answerer) and returns the button chosen.
QMessageBox::StandardButton stelle(QWidget* eltern, const Anfrage& anfrage);

// The common forms. The title defaults to the application's display name.
void hinweis(QWidget* eltern, const QString& text, const QString& titel = {});
void warnung(QWidget* eltern, const QString& text, const QString& titel = {});
void fehler(QWidget* eltern, const QString& text, const QString& titel = {});
bool jaNein(QWidget* eltern, const QString& text, const QString& titel = {});
// Yes, No or Cancel.
QMessageBox::StandardButton jaNeinAbbrechen(QWidget* eltern, const QString& text, const QString& titel = {});

// Installs an answerer (an empty one restores the real boxes); returns the one it replaces.
Antwortgeber setzeAntwortgeber(Antwortgeber antwortgeber);

}  // namespace rueckfrage
