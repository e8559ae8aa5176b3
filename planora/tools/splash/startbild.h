#pragma once

#include <QPointer>
#include <QWidget>

// The start picture while a document opens: a borderless window in the middle of the screen
// that closes after two seconds once the main window exists (checking again every tenth of a
// second until then), and then brings the main window to the front. Keys and clicks do not
// close it. It deletes itself when it closes.
class CStartBild : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAnzeigeMs = 2000;
    static constexpr int kNachfrageMs = 100;

    // `hauptfenster` may not exist yet (the document opens during start-up).
    explicit CStartBild(QWidget* hauptfenster);
    void setzeHauptfenster(QWidget* hauptfenster) { m_hauptfenster = hauptfenster; }
    // The picture alone, for the screen and for tests.
    static QPixmap bild();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    void schliesseWennMoeglich();

    QPointer<QWidget> m_hauptfenster;
};
