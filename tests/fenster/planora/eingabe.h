#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

// Real input for the window tests: typing, clicking buttons and list entries.

inline void tippe(QLineEdit* feld, const QString& text) {
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClicks(feld, text);
}

// Shown and active: a window that becomes active only later would take the focus from a
// dialog opened in the meantime.
inline void zeige(QWidget& fenster) {
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
}

// Check boxes and radio buttons take clicks on their box and text only: click the box.
inline void klicke(QAbstractButton* knopf) {
    const bool kasten = qobject_cast<QCheckBox*>(knopf) != nullptr || qobject_cast<QRadioButton*>(knopf) != nullptr;
    QTest::mouseClick(knopf, Qt::LeftButton, {}, kasten ? QPoint(8, knopf->height() / 2) : knopf->rect().center());
}

inline void klickeEintrag(QListWidget* liste, int zeile, bool doppelt = false) {
    const QPoint mitte = liste->visualItemRect(liste->item(zeile)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    if (doppelt) {
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    }
}

inline int zeileMit(QListWidget* liste, const QString& text) {
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->text() == text) {
            return i;
        }
    }
    return -1;
}

