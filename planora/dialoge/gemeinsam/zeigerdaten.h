#pragma once

#include <QListWidget>
#include <QVariant>

// List and combo entries carry the record they stand for as item data.
template <class T>
QVariant alsZeigerDaten(T* zeiger) {
    return QVariant::fromValue(reinterpret_cast<quintptr>(zeiger));
}

template <class T>
T* ausZeigerDaten(const QVariant& daten) {
    return reinterpret_cast<T*>(daten.value<quintptr>());
}

template <class T>
QListWidgetItem* fuegeEintragHinzu(QListWidget* liste, const QString& text, T* zeiger) {
    auto* eintrag = new QListWidgetItem(text, liste);
    eintrag->setData(Qt::UserRole, alsZeigerDaten(zeiger));
    return eintrag;
}

// The record of a list entry; none for no entry.
template <class T>
T* eintragsZeiger(const QListWidgetItem* eintrag) {
    return eintrag == nullptr ? nullptr : ausZeigerDaten<T>(eintrag->data(Qt::UserRole));
}
