#pragma once

#include <QPointer>

#include "plndaten/oberflaeche.h"

class QWidget;

// Engine errors of the Block database in a message box with the exclamation sign.
class CHinweisFenster : public CHinweisBox {
public:
    explicit CHinweisFenster(QWidget* eltern) : m_eltern(eltern) {}
    void zeige(std::string_view text) override;

private:
    QPointer<QWidget> m_eltern;
};
