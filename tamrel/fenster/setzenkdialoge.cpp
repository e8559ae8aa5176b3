/*
 * Implements the board's CSetzenDialoge calls with Qt windows parented to the board, so each one
 * is modal over it. Core texts are turned into QString with qttext::ausKern, and entered text goes
 * back with qttext::inKern. A cancelled window becomes nullopt or an empty string, depending on
 * what the call returns.
 */
#include "setzenkdialoge.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>

#include "fenster/dateiwahl.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "frmk.h"
#include "frmfmld.h"
#include "kernpfad.h"

namespace {

QString text(std::string_view kern) {
    return qttext::ausKern(kern);
}

}  // namespace

void CSetzenKDialoge::meldung(Symbol symbol, std::string_view titel, std::string_view inhalt) {
    // Indexed by the Symbol value cast to int, so this order has to follow the order of Symbol's
    // enumerators.
    const QMessageBox::Icon symbole[] = {QMessageBox::Critical, QMessageBox::Warning, QMessageBox::Information};
    rueckfrage::stelle(m_eltern, {symbole[static_cast<int>(symbol)], text(titel), text(inhalt), QMessageBox::Ok,
                                  QMessageBox::Ok});
}

bool CSetzenKDialoge::frage(std::string_view titel, std::string_view inhalt, bool neinVorgabe) {
    // With neinVorgabe, No is the default button, so pressing Enter declines.
    return rueckfrage::stelle(m_eltern, {QMessageBox::Question, text(titel), text(inhalt),
                                         QMessageBox::Yes | QMessageBox::No,
                                         neinVorgabe ? QMessageBox::No : QMessageBox::Yes}) == QMessageBox::Yes;
}

CSetzenDialoge::Antwort CSetzenKDialoge::frageMitAbbruch(std::string_view titel, std::string_view inhalt) {
    // jaNeinAbbrechen takes the text before the title. Yes and No map directly; anything else,
    // including closing the box, counts as Abbrechen.
    switch (rueckfrage::jaNeinAbbrechen(m_eltern, text(inhalt), text(titel))) {
        case QMessageBox::Yes:
            return Antwort::Ja;
        case QMessageBox::No:
            return Antwort::Nein;
        default:
            return Antwort::Abbrechen;
    }
}

std::optional<std::string> CSetzenKDialoge::eingabe(std::string_view titel, std::string_view inhalt,
                                                   std::string_view vorschlag) {
    QInputDialog dialog(m_eltern);
    dialog.setWindowTitle(text(titel));
    dialog.setLabelText(text(inhalt));
    dialog.setTextValue(text(vorschlag));
    // Cancel gives nullopt, while an accepted empty field gives an empty string, so the caller can
    // tell the two apart.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return qttext::inKern(dialog.textValue());
}

std::string CSetzenKDialoge::waehleParallelkurs(std::string_view kursName, std::string_view kursId,
                                               const std::vector<std::string>& eintraege) {
    QStringList liste;
    for (const std::string& eintrag : eintraege) {
        liste << text(eintrag);
    }
    CFrmK fenster(text(kursName), text(kursId), liste, m_eltern);
    // An empty string is the answer for a course choice that was not accepted.
    if (fenster.exec() != QDialog::Accepted) {
        return {};
    }
    return qttext::inKern(fenster.gewaehlterKurs());
}

std::string CSetzenKDialoge::waehleDatendatei(std::string_view startOrdner) {
    // The filter is written as "label|pattern" and converted by filterAusListe. Saving adds the
    // MDB suffix, and a cancelled dialog gives an empty path.
    const QString gewaehlt = dateiwahl::waehle(
        m_eltern, {dateiwahl::Art::Speichern, QStringLiteral("Schienendaten speichern in"),
                   ausKernPfad(std::string(startOrdner)),
                   dateiwahl::filterAusListe(QStringLiteral("Alle Datendateien (*.MDB)|*.MDB")), QStringLiteral("MDB")});
    return gewaehlt.isEmpty() ? std::string() : inKernPfad(gewaehlt);
}

void CSetzenKDialoge::meldungsListe(std::string_view titel, std::string_view inhalt) {
    CFrmFMld::zeigeWennNichtLeer(m_eltern, text(inhalt), text(titel));
}

void CSetzenKDialoge::statusZeile(std::string_view inhalt) {
    m_statusZeile->setText(text(inhalt));
    m_statusZeile->repaint();  // the step runs on this thread: show the text before it
}

void CSetzenKDialoge::beschaeftigt(bool an) {
    if (an) {
        // Override cursors stack, so every beschaeftigt(true) needs a matching beschaeftigt(false)
        // to get the normal cursor back.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}
