#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// The text of one export file for the administration program: a header line, then records
// of "*SYNC*" and a fixed number of value lines; every line ends in CR LF. A value line that
// holds only "*" carries no value. Texts are Windows-1252 bytes and are written as they are.
class CMeratText {
public:
    // `kopf` such as "06_KO_68": its last two digits are the number of value lines of a record.
    explicit CMeratText(std::string kopf);

    void schreibeKopf();
    // One record. Values are given by line number (1 = the first value line); lines without a
    // value hold "*". A line break inside a value would shift every following line of the
    // file, so CR and LF in values become blanks.
    void satz(std::initializer_list<std::pair<int, std::string_view>> werte);
    void leereZeile();

    const std::string& text() const { return m_text; }
    int wertZeilen() const { return m_wertZeilen; }
    int saetze() const { return m_saetze; }

private:
    void zeile(std::string_view inhalt);

    std::string m_kopf;
    int m_wertZeilen = 0;
    int m_saetze = 0;
    std::string m_text;
};
