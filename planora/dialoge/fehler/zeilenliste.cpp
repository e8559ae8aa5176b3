/*
 * Wraps a string list model in a read-only, single-selection list view. setzeZeilen converts each
 * core line with qttext::ausKern and replaces every row at once, and zeilen reads the rows back.
 */
#include "zeilenliste.h"

#include <QStringListModel>

#include "fenster/qttext.h"

CZeilenListe::CZeilenListe(QWidget* eltern) : QListView(eltern), m_modell(new QStringListModel(this)) {
    setModel(m_modell);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CZeilenListe::setzeZeilen(const std::vector<std::string>& zeilen) {
    QStringList texte;
    texte.reserve(static_cast<qsizetype>(zeilen.size()));
    for (const std::string& zeile : zeilen) {
        texte << qttext::ausKern(zeile);
    }
    // Setting the whole list resets the model instead of editing single rows.
    m_modell->setStringList(texte);
}

QStringList CZeilenListe::zeilen() const { return m_modell->stringList(); }
