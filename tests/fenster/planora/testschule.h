#pragma once

#include <QApplication>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "brettdimension.h"
#include "support/druckpruefung.h"
#include "dialoge/hauptdialog/viewdimension.h"
#include "fenster/qttext.h"
#include "plndaten/bearbeiten/kurswechsel.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_dokument.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "tools/global.h"
#include "tools/inidatei/formatdaten.h"

// A school opened as the planning program opens it: the demo school (`blockplan demo`) or the
// real school's course-choice export (`blockplan import-csv`), made fresh in a temporary folder.
class TestSchule {
public:
    enum class Art { Demo, Echt };

    explicit TestSchule(Art art) {
        const QString blockplan = qEnvironmentVariable("BLOCKPLAN");
        m_pfad = m_ordner.filePath(art == Art::Demo ? QStringLiteral("DEMO.MDB") : QStringLiteral("ECHT.MDB"));
        const QStringList argumente =
            art == Art::Demo
                ? QStringList{QStringLiteral("demo"), m_pfad}
                : QStringList{QStringLiteral("import-csv"), qEnvironmentVariable("ECHTE_SCHULE"), m_pfad,
                              QStringLiteral("--year"), QStringLiteral("2024/2025")};
        QProcess programm;
        programm.start(blockplan, argumente);
        if (!programm.waitForFinished(120000) || programm.exitCode() != 0) {
            qFatal("blockplan %s ging schief: %s", qPrintable(argumente.join(u' ')),
                   programm.readAllStandardError().constData());
        }
        CPLN_Dokument(daten, qttext::inPfad(m_ordner.path()).string()).oeffne(qttext::inPfad(m_pfad).string());
        daten.baueSortierteKurse();
    }

    CViewDimension dimension() const {
        return brettDimension();
    }

    CPLN_O_Kurs* kurs(const std::string& name) {
        for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
            if (kurs->bez == name) {
                return kurs;
            }
        }
        return nullptr;
    }

    CGlobal global;
    CPLN_Daten daten{global};

private:
    QTemporaryDir m_ordner;
    QString m_pfad;
};

// A first-year student's enrolment that could change to another parallel course.
struct Wechselfall {
    CPLN_O_Kollegiat* kollegiat = nullptr;
    CPLN_O_Belegung* belegung = nullptr;
    CPLN_O_Kurs* kurs = nullptr;  // the enrolment's course now
    CPLN_O_Kurs* ziel = nullptr;  // a parallel course the student could attend instead
};

inline Wechselfall findeWechsel(CPLN_Daten& daten) {
    for (CPLN_O_Belegung* belegung : daten.belegungen().saetze<CPLN_O_Belegung>()) {
        if (!belegung->aktiv || belegung->aktuellerKurs() == nullptr || belegung->istFixiert()) {
            continue;
        }
        for (const auto& parallel : CKurswechsel(daten).parallelkurse(*belegung)) {
            if (parallel.moeglich && !parallel.besucht) {
                return {belegung->kollegiat, belegung, belegung->aktuellerKurs(), parallel.kurs};
            }
        }
    }
    return {};
}

// Acts on the next modal window or popup menu of type T as soon as it is shown (a window opened
// by exec() from the code under test).
template <class T>
void beimNaechstenModal(std::function<void(T*)> aktion) {
    beiModalemFenster(T::staticMetaObject.className(),
                      [aktion = std::move(aktion)](QWidget* fenster) { aktion(qobject_cast<T*>(fenster)); });
}
