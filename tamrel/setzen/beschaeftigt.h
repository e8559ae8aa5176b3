#pragma once

#include <string_view>

#include "tamrel/setzen/setzendialoge.h"

// The hourglass and a status text for the length of a step; both cleared when it ends, also
// when it ends with an exception.
class CBeschaeftigt {
public:
    CBeschaeftigt(CSetzenDialoge& dialoge, std::string_view status) : m_dialoge(dialoge) {
        m_dialoge.beschaeftigt(true);
        m_dialoge.statusZeile(status);
    }
    ~CBeschaeftigt() {
        m_dialoge.statusZeile("");
        m_dialoge.beschaeftigt(false);
    }
    CBeschaeftigt(const CBeschaeftigt&) = delete;
    CBeschaeftigt& operator=(const CBeschaeftigt&) = delete;

private:
    CSetzenDialoge& m_dialoge;
};
