// Pictures of the planning program's editing windows on the demo school: course editing, the
// subject offering and the course list, the student windows and the participants window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include "bildregister.h"
#include "planora/brettdimension.h"
#include "dialoge/ansichten/fachangebotdialog.h"
#include "dialoge/ansichten/kurslistedialog.h"
#include "dialoge/hauptdialog/viewdimension.h"
#include "dialoge/kollkurse/belegungaenderndialog.h"
#include "dialoge/kollkurse/kollegiatenauswahl.h"
#include "dialoge/kollkurse/kollegiatfenster.h"
#include "dialoge/kollkurse/neuerkollegiat.h"
#include "dialoge/kursaendern/kursaendern.h"
#include "dialoge/kursaendern/neuerkurs.h"
#include "dialoge/kursmitkollegiaten/kursmitkollegiaten.h"
#include "fenster/qttext.h"
#include "plndaten/bearbeiten/fachangebot.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_dokument.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "tools/global.h"

namespace {

// The name must match `bez` exactly, with no trimming. The first match is returned, or nullptr
// when there is none.
CPLN_O_Kurs* kursNamens(CPLN_Daten& daten, const std::string& name) {
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (kurs->bez == name) {
            return kurs;
        }
    }
    return nullptr;
}

// The course with the most students: the participants window has something to show.
CPLN_O_Kurs* vollsterKurs(CPLN_Daten& daten) {
    CPLN_O_Kurs* bester = nullptr;
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        // Only a strictly larger count replaces the current best, so ties keep the earlier course.
        // An empty course list gives nullptr.
        if (bester == nullptr || kurs->zaehleTeilnehmer() > bester->zaehleTeilnehmer()) {
            bester = kurs;
        }
    }
    return bester;
}

void bilderDialoge(BildKontext& kontext) {
    CGlobal global;
    CPLN_Daten daten(global);
    const QString datei = kontext.kopie(kontext.demoDatei, QStringLiteral("DIALOGE.MDB"));
    // The temporary document loads the copied file into `daten`, with the work folder as its
    // folder. Both paths are converted to core form first.
    CPLN_Dokument(daten, qttext::inPfad(kontext.arbeit.path()).string()).oeffne(qttext::inPfad(datei).string());
    // The sorted course list is built before any window that lists courses is created.
    daten.baueSortierteKurse();
    const CViewDimension dimension = brettDimension();

    // Without a course named "2M1", this picture is skipped.
    if (CPLN_O_Kurs* kurs = kursNamens(daten, "2M1")) {
        CKursAendern aendern(daten, *kurs);
        kontext.speichere(aendern, QStringLiteral("planora_kurs_aendern"));
    }
    {
        CNeuerKurs neu;
        neu.setzeTitel(QStringLiteral("Kursname schon vorhanden!"));
        neu.setzeName(QStringLiteral("2d1"));
        kontext.speichere(neu, QStringLiteral("planora_neuer_kurs"));
    }
    {
        CFachangebotDialog angebot(daten, CFachangebot::AlleFaecher, '2');
        for (int i = 0; i < angebot.fachListe()->count(); ++i) {
            // When several rows read "M", the last one stays selected.
            if (angebot.fachListe()->item(i)->text() == QStringLiteral("M")) {
                angebot.fachListe()->setCurrentRow(i);
            }
        }
        kontext.speichere(angebot, QStringLiteral("planora_fachangebot"));
        CFachangebotDialog ohneKurse(daten, CFachangebot::FaecherOhneKurse, '2');
        kontext.speichere(ohneKurse, QStringLiteral("planora_fach_ohne_kurse_keine"));
    }
    {
        CKurslisteDialog liste(daten);
        liste.kursListe()->setCurrentRow(5);
        kontext.speichere(liste, QStringLiteral("planora_kursliste"));
    }
    {
        CKollegiatenAuswahl auswahl(daten, dimension);
        kontext.speichere(auswahl, QStringLiteral("planora_kollegiatenauswahl"));
        CNeuerKollegiat neu;
        neu.setzeTitel(QStringLiteral("Neuer Kollegiat"));
        // setzeEingabe takes core strings, so the surname with its umlaut is converted to the core
        // encoding first.
        neu.setzeEingabe({qttext::inKern(QStringLiteral("Özdemir")), "Elif", "b"});
        kontext.speichere(neu, QStringLiteral("planora_neuer_kollegiat"));
    }
    {
        // Early in the planning: the courses of a subject not yet created.
        for (CPLN_O_Fach* fach : daten.faecher().saetze<CPLN_O_Fach>()) {
            // Only the subjects PH and PSY of the 12 course phase lose their GK courses.
            if (fach->kursphase == daten.kursphase12() && (fach->bez == "PH" || fach->bez == "PSY")) {
                for (CPLN_O_Kurs* kurs : CFachangebot::kurse(*fach, Niveau::GK)) {
                    fach->entferneKurs(kurs);
                }
            }
        }
        CFachangebotDialog ohneKurse(daten, CFachangebot::FaecherOhneKurse, '2');
        kontext.speichere(ohneKurse, QStringLiteral("planora_fach_ohne_kurse"));
        // The data is emptied and loaded again from the copied file, so the later pictures start
        // from freshly loaded data.
        daten.leeren();
        CPLN_Dokument(daten, qttext::inPfad(kontext.arbeit.path()).string()).oeffne(qttext::inPfad(datei).string());
    }
    CPLN_O_Kollegiat* kollegiat = nullptr;
    for (CPLN_O_Kollegiat* kandidat : daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        // The first 12 student with at least nine enrolments is used. Without one, all student
        // pictures are skipped.
        if (kandidat->k12 && kandidat->belegungsListe().anzahl() >= 9) {
            kollegiat = kandidat;
            break;
        }
    }
    if (kollegiat != nullptr) {
        CKollegiatFenster fenster(daten, *kollegiat, dimension);
        // A fixed size keeps the picture the same from run to run.
        fenster.resize(1400, 560);
        kontext.speichere(fenster, QStringLiteral("planora_kollegiat"));
        // Holding a course's box lights up its rails in the strip.
        CPLN_O_Belegung* erste = kollegiat->ersteAktiveBelegung();
        if (erste != nullptr && erste->aktuellerKurs() != nullptr) {
            erste->aktuellerKurs()->faerbeSchienenFenster(true);
            kontext.speichere(fenster, QStringLiteral("planora_kollegiat_schienen"));
            // The colouring is switched off again so that it does not carry over.
            erste->aktuellerKurs()->faerbeSchienenFenster(false);
        }
        // With at least nine enrolments, the enrolment list has a first node. The callback does
        // nothing.
        CBelegungAendernDialog aendern(daten, *kollegiat->belegungsListe().ersterKnoten()->satzAls<CPLN_O_Belegung>(), [] {});
        kontext.speichere(aendern, QStringLiteral("planora_belegung_aendern"));
        // reject closes the dialog without applying anything.
        aendern.reject();
    }
    if (CPLN_O_Kurs* kurs = vollsterKurs(daten)) {
        CKursMitKollegiaten teilnehmer(daten, *kurs, dimension);
        teilnehmer.setGeometry(20, 20, 1400, 700);
        kontext.speichere(teilnehmer, QStringLiteral("planora_kurs_mit_kollegiaten"));
        if (CPLN_O_Belegung* belegung = kurs->teilnehmerListe().ersterKnoten()->satzAls<CPLN_O_Belegung>()) {
            QMenu* menu = teilnehmer.erzeugeMenu(*belegung);
            // The menu is shown before its picture is taken and closed afterwards.
            menu->popup(QPoint(300, 200));
            kontext.speichere(*menu, QStringLiteral("planora_kurs_mit_kollegiaten_menu"));
            menu->close();
        }
    }
}

const BildEintrag eintrag("planora_dialoge", bilderDialoge);

}  // namespace
