#pragma once

#include <QDialog>

class QTextBrowser;

// The program's help: the topics of the planning program in one window beside the main
// window (one at a time; asking again brings it to the front).
class CHilfe : public QDialog {
    Q_OBJECT
public:
    static CHilfe* zeige(QWidget* eltern);
    QTextBrowser& browser() { return *m_browser; }

private:
    explicit CHilfe(QWidget* eltern);
    QTextBrowser* m_browser;
};
