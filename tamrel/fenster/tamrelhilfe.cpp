/*
 * Shows the program's help as one HTML page in a modal dialog, optionally scrolled to a named
 * section. zeige builds the dialog with a keyword and runs exec. showEvent then queues the scroll
 * to the anchor of that name, so the scroll happens after the first layout.
 */
#include "tamrelhilfe.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QTextBrowser>
#include <QVBoxLayout>

// Each section carries an <a name> anchor, such as "Setzen"; a keyword passed to zeige scrolls
// only when it matches one of these names exactly.
QString CTamrelHilfe::hilfeText() {
    return QStringLiteral(R"(
<h2>Kurs- und Blockbildung &ndash; Hilfe</h2>
<p>Tamrel bereitet ein Schuljahr der Kollegstufe für die Blockplanung vor: Es übernimmt die Daten
aus der Schulverwaltung Sekura in eine Block-Datenbank (Datei .MDB), besetzt die Kurse vor, lässt
Blöcke und Belegungen bearbeiten, druckt Listen, startet das Planungsprogramm Planora und gibt das
Ergebnis an Sekura zurück. Jede Änderung wird sofort in die Block-Datenbank geschrieben; es gibt
kein Speichern.</p>

<h3><a name="Starten"></a>Starten</h3>
<p>Beim Start sucht Tamrel die Datei <b>TCLASSK</b> im Ordner, der auf der Befehlszeile steht,
sonst neben dem Programm. Sie nennt die aktuelle Block-Datenbank. Fehlt sie, bietet das Fenster
&bdquo;TCLASSK fehlt!&ldquo; an, eine vorhandene Block-Datenbank zu <i>suchen</i> oder <i>neu aus
Sekura zu importieren</i>. Ist die Datenbank in Ordnung, steht das Schuljahr in der Titelzeile, und
das Fenster &bdquo;Auswahl&ldquo; bietet die häufigsten Schritte an: Import aus Sekura, Start von
Planora, Übertragen nach Sekura, Beenden.</p>

<h3><a name="Importieren"></a>Importieren</h3>
<p><b>Datei &gt; Importieren</b>: Tamrel liest den Pfad der Verwaltungsdatenbank MR.DBC aus der
MERAT.INI von Sekura; mit <i>Durchsuchen</i> wählen Sie MR.DBC selbst. Wählen Sie das Schuljahr und
einen oder beide Kollegiatenjahrgänge, dann <i>Daten importieren</i> und den Namen der neuen
Block-Datenbank. Danach werden die Kurse vorbesetzt: jede Belegung erhält einen Kurs ihres Faches.
Belegungen ohne passenden Kurs stehen in der Liste &bdquo;Kurszuweisung nicht möglich:&ldquo;, die
sich auch drucken lässt.</p>

<h3><a name="Setzen"></a>Setzen der Kurse</h3>
<p><b>Datei &gt; Setzen der Kurse</b> öffnet die Setztafel: links die Kurse, die noch Stunden
brauchen, in der Mitte die Schienen (Blöcke) mit ihren Kursen. Wählen Sie Kurse in der Liste, sehen
Sie deren Schüler und die Kollisionen. Mit <i>Kurs zuweisen</i> kommt ein Kurs in die gewählte
Schiene.</p>
<ul>
<li>Ein <b>Doppelklick auf den Kopf einer Schiene</b> öffnet &bdquo;Stunde ändern&ldquo; für diese
Schiene.</li>
<li>Wählen Sie <b>Kurszellen einer Schiene</b> aus, füllt sich die Liste &bdquo;Schüler im
Kurs/Block&ldquo; mit den Schülern dieser Kurse.</li>
<li><i>Kollisionen beseitigen</i> versucht, Kollisionen durch das Verlegen von Schülern in
Parallelkurse aufzulösen.</li>
</ul>
<p>Beim Schließen fragt die Tafel, ob die Schienen gespeichert werden sollen.</p>

<h3><a name="Blockdaten"></a>Blockdaten</h3>
<p><b>Datei &gt; Blockdaten</b> zeigt die Blöcke aller Schuljahre. <i>Neu</i> legt einen Block im
aktuellen Schuljahr an (Bezeichnung höchstens 6 Zeichen, Stunden 0 bis 6), <i>Löschen</i> entfernt
ihn. Blöcke, die schon Kurse enthalten, lassen sich nicht mehr ändern oder löschen.</p>

<h3><a name="Belegung"></a>Ändern Belegung</h3>
<p><b>Datei &gt; Ändern Belegung</b>: Wählen Sie Jahrgang und Kollegiat. Sie können ein
Leistungskursfach oder ein Grundkursfach tauschen oder die Belegungsart eines Grundkurses ändern.
Jede Änderung wird sofort gespeichert; der Kurs des laufenden Jahres wird neu gesucht.</p>

<h3><a name="Drucken"></a>Drucken</h3>
<p><b>Drucken &gt; Schienen</b> druckt die Schienen mit ihren Kursen, <b>Drucken &gt;
Block-Kurs-Listen</b> die Schülerlisten der Kurse ausgewählter Blöcke.</p>

<h3><a name="Planora"></a>Planora starten</h3>
<p><b>Datei &gt; Planora starten</b> (oder &bdquo;Start von Planora&ldquo;) öffnet die aktuelle
Block-Datenbank im Planungsprogramm Planora; Tamrel endet dabei. Wenn Planora endet, startet es
Tamrel wieder.</p>

<h3><a name="Exportieren"></a>Exportieren</h3>
<p><b>Datei &gt; Exportieren</b> (oder &bdquo;Übertragen nach Sekura&ldquo;): Wählen Sie die
Kursphase. Tamrel schreibt MERAT.KO, MERAT.GK, MERAT.BL und MERAT.CK neben die Verwaltungsdatenbank
MR.DBC; Sekura liest sie von dort.</p>

<h3><a name="Datendatei"></a>Datendatei wechseln</h3>
<p><b>Datei &gt; Datendatei wechseln</b> wählt eine andere Block-Datenbank und trägt sie in TCLASSK
ein. Eine Datei ohne Schuljahr wird nicht übernommen.</p>
)");
}

CTamrelHilfe::CTamrelHilfe(QWidget* eltern, const QString& stichwort)
    : QDialog(eltern), m_text(new QTextBrowser(this)), m_stichwort(stichwort) {
    setWindowTitle(QStringLiteral("Hilfe – Kurs- und Blockbildung"));
    m_text->setHtml(hilfeText());
    // Link clicks do not load anything into the browser, so the help page stays in place.
    m_text->setOpenLinks(false);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Only a Close button is offered; its text is set to "&Schließen" for the mnemonic. It emits
    // rejected, which closes the dialog.
    knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Schließen"));
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(m_text);
    anordnung->addWidget(knoepfe);
    resize(680, 600);
}

void CTamrelHilfe::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Only a laid-out text knows where its anchors are.
    if (!m_stichwort.isEmpty()) {
        // A zero-delay timer runs after the events queued by showing the dialog, so the scroll
        // sees the final layout. An empty keyword leaves the page at the top.
        QTimer::singleShot(0, this, [this] { m_text->scrollToAnchor(m_stichwort); });
    }
}

void CTamrelHilfe::zeige(QWidget* eltern, const QString& stichwort) {
    // Lives on the stack: exec blocks until the dialog is closed, and the dialog is destroyed when
    // zeige returns.
    CTamrelHilfe hilfe(eltern, stichwort);
    hilfe.exec();
}
