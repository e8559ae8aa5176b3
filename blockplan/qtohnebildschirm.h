#pragma once

#include <memory>

class QGuiApplication;

// The Qt application object the print commands need to lay out fonts and write PDF files,
// on the offscreen platform unless another one was asked for (QT_QPA_PLATFORM). One object
// for the time of one command.
class QtOhneBildschirm {
public:
    QtOhneBildschirm();
    ~QtOhneBildschirm();
    QtOhneBildschirm(const QtOhneBildschirm&) = delete;
    QtOhneBildschirm& operator=(const QtOhneBildschirm&) = delete;

private:
    std::unique_ptr<QGuiApplication> m_anwendung;
};
