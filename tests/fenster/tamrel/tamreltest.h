#pragma once

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "tamrel/fenster/kernpfad.h"
#include "tamrel/glkub.h"

// Helpers of the preparation program's window tests.
namespace tamreltest {

// Runs the command-line program (BLOCKPLAN); answers whether it ended with 0.
inline bool blockplan(const QStringList& argumente) {
    QProcess prozess;
    prozess.start(qEnvironmentVariable("BLOCKPLAN"), argumente);
    if (!prozess.waitForFinished(120000)) {
        return false;
    }
    if (prozess.exitCode() != 0) {
        qWarning().noquote() << "blockplan" << argumente.join(' ') << ":" << prozess.readAllStandardError();
    }
    return prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0;
}

// The demo administration container and its import (both cohorts of 2024/2025), made by the
// command-line program in a folder of their own.
struct Demo {
    QTemporaryDir ordner;
    QString verwaltung;  // MR.DBC, MERAT.INI and the tables
    QString datei;       // the imported Block database

    bool erzeuge() {
        verwaltung = ordner.filePath(QStringLiteral("verwaltung"));
        datei = ordner.filePath(QStringLiteral("TAMREL.MDB"));
        return ordner.isValid() && blockplan({QStringLiteral("demo-admin"), verwaltung, QStringLiteral("--seed"), QStringLiteral("7")}) &&
               blockplan({QStringLiteral("import"), QStringLiteral("-"), datei, QStringLiteral("--year"),
                          QStringLiteral("2024/2025"), QStringLiteral("--cohorts"), QStringLiteral("2024,2023"),
                          QStringLiteral("--merat-ini"), meratIni(), QStringLiteral("--tclassk"), ordner.path()});
    }
    QString meratIni() const { return QDir(verwaltung).filePath(QStringLiteral("MERAT.INI")); }
    QString container() const { return QDir(verwaltung).filePath(QStringLiteral("MR.DBC")); }
};

// A state on a Block database with its school year read, as after a good start.
inline CTamrelZustand zustandAuf(const QString& datei) {
    CTamrelZustand zustand;
    const PfadTeile teile = TrennePfad(inKernPfad(datei));
    zustand.datenOrdner = teile.ordner;
    zustand.datenDatei = teile.datei;
    LiesSchj(zustand);
    zustand.meratIni = inKernPfad(QStringLiteral("/nicht/vorhanden/MERAT.INI"));
    return zustand;
}

// Runs `aktion` on the next modal window of type T once it is open (polled; the window is
// run by exec() further down the stack). Fails the test when none opens within the time.
template <class T>
class WennModal {
public:
    explicit WennModal(std::function<void(T*)> aktion, int zeitMs = 20000) : m_aktion(std::move(aktion)) {
        m_uhr.setInterval(10);
        QObject::connect(&m_uhr, &QTimer::timeout, [this, zeitMs] {
            m_gewartet += 10;
            if (auto* fenster = qobject_cast<T*>(QApplication::activeModalWidget())) {
                m_uhr.stop();
                m_gesehen = true;
                m_aktion(fenster);
            } else if (m_gewartet > zeitMs) {
                m_uhr.stop();
            }
        });
        m_uhr.start();
    }
    bool gesehen() const { return m_gesehen; }

private:
    std::function<void(T*)> m_aktion;
    QTimer m_uhr;
    int m_gewartet = 0;
    bool m_gesehen = false;
};

inline void schreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

inline QByteArray liesDatei(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

}  // namespace tamreltest
