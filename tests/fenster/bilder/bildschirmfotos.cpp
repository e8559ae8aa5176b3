// Writes a picture of every window on the demo data (see scripts/bilder.sh, `make screenshots`).
//
//   bildschirmfotos --ausgabe DIR --arbeit DIR --demo FILE --tamrel FILE --verwaltung DIR
//                   --echte-schule DIR --blockplan FILE [GRUPPE...]
#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <exception>

#include "bildregister.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption ausgabe("ausgabe", "Zielordner der Bilder", "DIR");
    const QCommandLineOption arbeit("arbeit", "Arbeitsordner für Kopien", "DIR");
    const QCommandLineOption demo("demo", "Block-Datenbank der Demo-Schule", "FILE");
    const QCommandLineOption tamrel("tamrel", "importierte Block-Datenbank", "FILE");
    const QCommandLineOption verwaltung("verwaltung", "Verwaltungs-Container", "DIR");
    const QCommandLineOption echteSchule("echte-schule", "Kurswahl-Export der echten Schule", "DIR");
    const QCommandLineOption blockplan("blockplan", "Kommandozeilenprogramm", "FILE");
    parser.addOptions({ausgabe, arbeit, demo, tamrel, verwaltung, echteSchule, blockplan});
    parser.addPositionalArgument("gruppen", "nur diese Fenster (ohne Angabe: alle)");
    // process() prints help or an error and exits on a bad option; options left out give empty
    // values.
    parser.process(app);

    BildKontext kontext;
    kontext.ausgabe = QDir(parser.value(ausgabe));
    kontext.arbeit = QDir(parser.value(arbeit));
    kontext.demoDatei = parser.value(demo);
    kontext.tamrelDatei = parser.value(tamrel);
    kontext.verwaltungsOrdner = parser.value(verwaltung);
    kontext.echteSchule = parser.value(echteSchule);
    kontext.blockplan = parser.value(blockplan);
    // Both folders are created if missing, so speichere() and kopie() can write into them.
    kontext.ausgabe.mkpath(QStringLiteral("."));
    kontext.arbeit.mkpath(QStringLiteral("."));

    QTextStream aus(stdout);
    const QStringList nur = parser.positionalArguments();
    int fehler = 0;
    for (const BildGruppe& gruppe : bildGruppen()) {
        // Positional arguments name groups; with none, every registered group runs, and a name
        // that matches no group is simply never reached.
        if (!nur.isEmpty() && !nur.contains(gruppe.name)) {
            continue;
        }
        // The counter is shared by all groups, so each group's file count is the difference taken
        // around its call.
        const int vorher = kontext.geschrieben;
        try {
            gruppe.funktion(kontext);
        } catch (const std::exception& e) {
            aus << "Bilder " << gruppe.name << ": Fehler: " << e.what() << Qt::endl;
            // A group that threw counts as one failure; no file count is printed for it, and the
            // loop goes on with the next group.
            ++fehler;
            continue;
        }
        const int neu = kontext.geschrieben - vorher;
        aus << "Bilder " << gruppe.name << ": " << neu << " Datei(en)" << Qt::endl;
        // A group that ran but wrote no file also counts as a failure, for example when every save
        // failed.
        if (neu == 0) {
            ++fehler;
        }
    }
    aus << "Bilder in " << kontext.ausgabe.absolutePath() << Qt::endl;
    // Exit code 1 if any group threw or wrote nothing, else 0, including when no group matched the
    // names given.
    return fehler == 0 ? 0 : 1;
}
