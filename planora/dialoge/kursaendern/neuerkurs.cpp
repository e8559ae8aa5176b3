/*
 * Builds the new-course dialog on the titled dialog base. It adds a single line edit to the base's
 * form rows, and setzeName and name() preset and read that edit.
 */
#include "neuerkurs.h"

#include <QFormLayout>
#include <QLineEdit>

CNeuerKurs::CNeuerKurs(QWidget* eltern) : CTitelDialog(QStringLiteral("Neuer Kurs"), Knoepfe::AbbrechenLinks, eltern) {
    setzeTitel(QStringLiteral("Kurs anlegen"));
    m_name = new QLineEdit();
    felder()->addRow(QStringLiteral("Name, maximal 6 Zeichen:"), m_name);
    setMinimumWidth(340);
}

void CNeuerKurs::setzeName(const QString& name) { m_name->setText(name); }

QString CNeuerKurs::name() const { return m_name->text(); }
