#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "tamrel/glkub.h"

// Puts the path the user named where a text names the working copy the command writes
// first (the user knows no other file). Texts are UTF-8.
struct PfadErsatz {
    std::string von;
    std::string nach;
    std::string operator()(std::string text) const;
};

// The preparation program's boxes and status line on the console. A file error is answered
// with "cancel": nobody is there to fix the file and retry. Boxes go to the error output when
// they report a failure of the command, else to the normal output.
class TamrelKonsolenDialoge : public CTamrelDialoge {
public:
    TamrelKonsolenDialoge(bool statusZeigen, bool hinweiseAlsFehler)
        : m_statusZeigen(statusZeigen), m_hinweiseAlsFehler(hinweiseAlsFehler) {}

    void hinweis(std::string_view titel, std::string_view text) override;
    int dateiFehler(std::string_view text, bool wiederholenVorgabe) override;
    void statusZeile(std::string_view text) override;
    void setzeErsatz(PfadErsatz ersatz) { m_ersatz = std::move(ersatz); }

private:
    PfadErsatz m_ersatz;
    bool m_statusZeigen;
    bool m_hinweiseAlsFehler;
};

// The preparation program's state for a Block database given on the command line, as it is
// after start-up: data folder and file, school year text and id (TestBBOk, LiesSchj). A missing
// file or one that is no Block database with a school year is bad input (Eingabefehler).
CTamrelZustand tamrelZustandVon(const std::filesystem::path& datei);
