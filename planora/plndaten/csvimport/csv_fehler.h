#pragma once

#include <stdexcept>
#include <string>

// A course-choice export that cannot be imported at all: a missing file or column, an
// unreadable file, a school year that is no school year. The text is German, in Windows-1252
// like every text of the core, and names the file or column concerned.
class CCsvFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
