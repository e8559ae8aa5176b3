#include "setzenkdialoge.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>

#include "blockdb/zeichensatz.h"
#include "fenster/dateiwahl.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "frmk.h"
#include "meldungsliste.h"

namespace {

QString text(std::string_view kern) {
    return qttext::ausKern(kern);
}

}  // namespace

void SetzenKDialoge::meldung(Symbol symbol, std::string_view titel, std::string_view inhalt) {
    const QMessageBox::Icon symbole[] = {QMessageBox::Critical, QMessageBox::Warning, QMessageBox::Information};
    rueckfrage::stelle(m_eltern, {symbole[static_cast<int>(symbol)], text(titel), text(inhalt), QMessageBox::Ok,
                                  QMessageBox::Ok});
}

bool SetzenKDialoge::frage(std::string_view titel, std::string_view inhalt, bool neinVorgabe) {
    return rueckfrage::stelle(m_eltern, {QMessageBox::Question, text(titel), text(inhalt),
                                         QMessageBox::Yes | QMessageBox::No,
                                         neinVorgabe ? QMessageBox::No : QMessageBox::Yes}) == QMessageBox::Yes;
}

CSetzenDialoge::Antwort SetzenKDialoge::frageMitAbbruch(std::string_view titel, std::string_view inhalt) {
    switch (rueckfrage::jaNeinAbbrechen(m_eltern, text(inhalt), text(titel))) {
        case QMessageBox::Yes:
            return Antwort::Ja;
        case QMessageBox::No:
            return Antwort::Nein;
        default:
            return Antwort::Abbrechen;
    }
}

std::optional<std::string> SetzenKDialoge::eingabe(std::string_view titel, std::string_view inhalt,
                                                   std::string_view vorschlag) {
    QInputDialog dialog(m_eltern);
    dialog.setWindowTitle(text(titel));
    dialog.setLabelText(text(inhalt));
    dialog.setTextValue(text(vorschlag));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return qttext::inKern(dialog.textValue());
}

std::string SetzenKDialoge::waehleParallelkurs(std::string_view kursName, std::string_view kursId,
                                               const std::vector<std::string>& eintraege) {
    QStringList liste;
    for (const std::string& eintrag : eintraege) {
        liste << text(eintrag);
    }
    FrmK fenster(text(kursName), text(kursId), liste, m_eltern);
    if (fenster.exec() != QDialog::Accepted) {
        return {};
    }
    return qttext::inKern(fenster.gewaehlterKurs());
}

std::string SetzenKDialoge::waehleDatendatei(std::string_view startOrdner) {
    const QString gewaehlt = dateiwahl::waehle(
        m_eltern, {dateiwahl::Art::Speichern, QStringLiteral("Schienendaten speichern in"),
                   qttext::ausPfad(zeichensatz::dateiPfad(startOrdner)),
                   dateiwahl::filterAusListe(QStringLiteral("Alle Datendateien (*.MDB)|*.MDB")), QStringLiteral("MDB")});
    return gewaehlt.isEmpty() ? std::string() : zeichensatz::ausDateiPfad(qttext::inPfad(gewaehlt));
}

void SetzenKDialoge::meldungsListe(std::string_view titel, std::string_view inhalt) {
    Meldungsliste fenster(text(titel), text(inhalt), m_eltern);
    fenster.exec();
}

void SetzenKDialoge::statusZeile(std::string_view inhalt) {
    m_statusZeile->setText(text(inhalt));
    m_statusZeile->repaint();  // the step runs on this thread: show the text before it
}

void SetzenKDialoge::beschaeftigt(bool an) {
    if (an) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}
