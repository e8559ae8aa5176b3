/*
 * Builds the caption-less modal cancel pop-up: a raised panel frame holding a single button, whose
 * click rejects the dialog so that the caller sees a cancel.
 */
#include "abbruchfenster.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

CAbbruchFenster::CAbbruchFenster(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("abbruchFenster"));
    setModal(true);
    auto* rahmen = new QFrame(this);
    rahmen->setFrameShape(QFrame::Panel);
    rahmen->setFrameShadow(QFrame::Raised);
    rahmen->setLineWidth(2);
    m_knopf = new QPushButton(QStringLiteral("Abbrechen"), rahmen);
    m_knopf->setObjectName(QStringLiteral("abbrechen"));
    // The minimum width is measured on "-Abbrechen-", the longer of the two labels, so the button
    // keeps its size when its text switches; the height fits two text lines plus 8 pixels.
    m_knopf->setMinimumSize(m_knopf->fontMetrics().horizontalAdvance(QStringLiteral("-Abbrechen-")) + 40,
                            2 * m_knopf->fontMetrics().height() + 8);
    connect(m_knopf, &QPushButton::clicked, this, &QDialog::reject);
    auto* innen = new QVBoxLayout(rahmen);
    innen->setContentsMargins(12, 10, 12, 10);
    innen->addWidget(m_knopf);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rahmen);
}
