#include "qtohnebildschirm.h"

#include <QGuiApplication>
#include <QString>

namespace {
int argumentAnzahl = 1;
char programmName[] = "blockplan";
char* argumente[] = {programmName, nullptr};

QtMessageHandler vorherigerHandler = nullptr;

// Without a desktop session Qt complains about the missing runtime folder of the session; the
// console program has no use for one, so that note is left out of its output.
void meldung(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
    if (art == QtWarningMsg && text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) {
        return;
    }
    if (vorherigerHandler != nullptr) {
        vorherigerHandler(art, kontext, text);
    }
}
}  // namespace

QtOhneBildschirm::QtOhneBildschirm() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    vorherigerHandler = qInstallMessageHandler(meldung);
    m_anwendung = std::make_unique<QGuiApplication>(argumentAnzahl, argumente);
}

QtOhneBildschirm::~QtOhneBildschirm() {
    m_anwendung.reset();
    qInstallMessageHandler(vorherigerHandler);
}
