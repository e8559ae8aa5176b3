#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "tools/splash/startbild.h"

class CGlobal;
class CPlanoraView;
class QWidget;

// The document of the planning program: one Block database, held in the one planning data
// object. Opening replaces the plan in place; saving writes the plan into a Block database
// (under another name the open file is copied first) and names it in the data path file.
// The document counts as changed from the first open on, so closing always asks.
//
// When the document goes (program end), the preparation program is started again unless the
// run used the new command or opened an administration container; then the planning data is
// deleted, which stops an automatic run first.
class CPlanoraDoc : public QObject {
    Q_OBJECT
public:
    CPlanoraDoc(CGlobal& global, CPlanoraView& ansicht, QWidget* hauptfenster);
    ~CPlanoraDoc() override;

    bool oeffne(const QString& pfad);
    bool speichere(const QString& pfad);

    QString pfad() const { return m_pfad; }
    // The file name of the open file, or the title set by the last open.
    QString titel() const { return m_titel; }
    bool geaendert() const { return m_geaendert; }
    bool geladen() const { return m_geladen; }
    CStartBild* startbild() const { return m_startbild; }
    // The folder of the data path file TCLASSK.
    static std::string tclasskOrdner();

signals:
    void titelGeaendert();

private:
    CGlobal& m_global;
    CPlanoraView& m_ansicht;
    QWidget* m_hauptfenster;
    QPointer<CStartBild> m_startbild;
    QString m_pfad;
    QString m_titel;
    bool m_geladen = true;
    bool m_geaendert = false;
};
