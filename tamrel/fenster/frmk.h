#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// "Kursauswahl": the parallel courses a course's students can move to. "&Ok" answers the chosen
// entry's course id (its last six characters), "&Abbruch" an empty one.
class CFrmK : public QDialog {
    Q_OBJECT

public:
    CFrmK(const QString& kursName, const QString& kursId, const QStringList& eintraege, QWidget* eltern = nullptr);

    QString gewaehlterKurs() const { return m_gewaehlt; }
    QListWidget* liste() const { return m_liste; }

private:
    void ok();

    QListWidget* m_liste = nullptr;
    QString m_gewaehlt;
};
