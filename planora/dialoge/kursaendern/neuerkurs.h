#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// "Neuer Kurs": the name of a new course under a title the caller sets.
class CNeuerKurs : public QDialog {
    Q_OBJECT

public:
    explicit CNeuerKurs(QWidget* eltern = nullptr);

    void setzeTitel(const QString& titel);
    void setzeName(const QString& name);
    QString name() const;
    QLabel* titelFeld() const { return m_titel; }
    QLineEdit* nameFeld() const { return m_name; }

private:
    QLabel* m_titel = nullptr;
    QLineEdit* m_name = nullptr;
};
