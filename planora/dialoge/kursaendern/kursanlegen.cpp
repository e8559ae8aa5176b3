/*
 * The refusal text is checked first, so only a subject and kind that CKursAnlage accepts reach
 * creation and the change dialog.
 */
#include "kursanlegen.h"

#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "kursaendern.h"
#include "neuerkurs.h"
#include "plndaten/bearbeiten/kursanlage.h"

CPLN_O_Kurs* legeKursAn(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Fach* fach, char jahrgang, char art) {
    const std::string verweigerung = CKursAnlage::verweigerung(fach, art);
    if (!verweigerung.empty()) {
        rueckfrage::fehler(eltern, qttext::ausKern(verweigerung), QStringLiteral("Hinweis"));
        return nullptr;
    }
    // Each call of the callback opens a fresh CNeuerKurs with the given title and name and writes
    // the typed name back even on cancel; it answers whether OK was pressed.
    CPLN_O_Kurs* kurs = CKursAnlage(daten).legeAn(fach, jahrgang, art, [eltern](const std::string& titel, std::string& name) {
        CNeuerKurs dialog(eltern);
        dialog.setzeTitel(qttext::ausKern(titel));
        dialog.setzeName(qttext::ausKern(name));
        const bool ok = dialog.exec() == QDialog::Accepted;
        name = qttext::inKern(dialog.name());
        return ok;
    });
    if (kurs != nullptr) {
        CKursAendern::bearbeite(eltern, daten, *kurs);
    }
    return kurs;
}
