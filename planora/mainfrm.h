#pragma once

#include <QMainWindow>
#include <map>
#include <memory>

#include "befehl.h"

class CGlobal;
class CHinweisFenster;
class CPlanoraDoc;
class CPlanoraView;
class QAction;
class QLabel;
class QTimer;

// The main window of the planning program: menus and tool bar built from the command table,
// the status bar with its message pane and the three lock indicators, the view with the
// planning board. It owns the program's locks and flags (CGlobal), the document and the view.
//
// File, help and bar commands are handled here; every other command goes to the view. The
// enabled states and check marks are read from the planning data after every command, on
// every notice of the board and while a background phase runs.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    CGlobal& global() { return *m_global; }
    CPlanoraView& ansicht() { return *m_ansicht; }
    CPlanoraDoc& dokument() { return *m_dokument; }
    QAction* aktion(Befehl befehl) const;
    QToolBar& werkzeugleiste() { return *m_werkzeugleiste; }
    const QLabel& meldungsFeld() const { return *m_meldungsFeld; }

    void fuehreAus(Befehl befehl);
    void aktualisiereBefehle();

    // The open dialog, then (on OK) the question about the open document and the open.
    // Answers whether a file was opened.
    bool oeffneMitDialog();
    bool oeffne(const QString& pfad);
    bool speichereUnter();
    bool speichere();
    // Whether the open document may be given up: asks whether to save it; false on cancel or
    // when saving failed.
    bool darfDokumentAufgeben();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void baueBefehle();
    void baueMenues();
    void baueWerkzeugleiste();
    void baueStatusleiste();
    void zeigeTitel();
    void zeigeHilfe();
    void zeigeInfo();
    void aktualisiereAnzeigen();

    std::unique_ptr<CGlobal> m_global;
    std::unique_ptr<CHinweisFenster> m_hinweis;
    CPlanoraView* m_ansicht = nullptr;
    std::unique_ptr<CPlanoraDoc> m_dokument;
    std::map<Befehl, QAction*> m_aktionen;
    QToolBar* m_werkzeugleiste = nullptr;
    QLabel* m_meldungsFeld = nullptr;
    std::map<int, QLabel*> m_anzeigen;  // the lock indicators, by key
    QTimer* m_takt = nullptr;
};
