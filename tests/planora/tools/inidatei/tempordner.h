/*
 * Sets or removes an environment variable for the lifetime of a scope and restores its previous
 * state in the destructor. The old value is captured before the change; if there was none, the
 * variable is unset again at the end.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "support/tempordner.h"

// Sets (or with none, removes) an environment variable for one scope.
class UmgebungsVariable {
public:
    UmgebungsVariable(const char* name, const std::optional<std::string>& wert) : m_name(name) {
        // When the variable is absent, m_alt stays empty, so the destructor removes the variable
        // instead of setting it.
        if (const char* alt = std::getenv(name)) {
            m_alt = alt;
        }
        setze(wert);
    }
    // Copying is deleted so that only one object restores the variable.
    UmgebungsVariable(const UmgebungsVariable&) = delete;
    UmgebungsVariable& operator=(const UmgebungsVariable&) = delete;
    ~UmgebungsVariable() { setze(m_alt); }

private:
    void setze(const std::optional<std::string>& wert) {
        // An empty optional unsets the variable; otherwise setenv replaces any existing value
        // because its overwrite argument is 1.
        if (wert) {
            ::setenv(m_name.c_str(), wert->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }
    std::string m_name;
    std::optional<std::string> m_alt;
};
