#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// The course-phase window "Auswahl der Kursphase" of the export: the cohorts that can be
// exported, "&Ok" (refused without a selection) and "&Abbrechen". The result field holds the
// chosen cohort, or is empty when cancelled.
class CFrmAKursPh : public QDialog {
    Q_OBJECT

public:
    CFrmAKursPh(QWidget* eltern, const QStringList& kursphasen);

    const QString& ergebnis() const { return m_ergebnis; }

    // Opens the window modally; the chosen cohort or "".
    static QString waehle(QWidget* eltern, const QStringList& kursphasen);

    QListWidget* liste() const { return m_liste; }
    QPushButton* okKnopf() const { return m_ok; }
    QPushButton* abbrechenKnopf() const { return m_abbrechen; }

private:
    void ok();

    QListWidget* m_liste;
    QPushButton* m_ok;
    QPushButton* m_abbrechen;
    QString m_ergebnis;
};
