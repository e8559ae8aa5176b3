#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One semicolon-separated table of a course-choice export: the first line names the columns,
// every further line is a row. Columns are found by their header names, never by position.
//
// Values may be quoted or not; inside quotes a doubled quote is a quote, and semicolons and
// line breaks belong to the value. Unquoted values lose surrounding blanks. A value "--" is an
// empty field. Lines end in LF or CR LF; empty lines are skipped. The file is UTF-8 (a BOM at
// its start is dropped); the values are handed out in Windows-1252, bytes that are no UTF-8
// are taken as Windows-1252 already.
class CCsvLeser {
public:
    // `dateiName` names the table in error texts (Windows-1252).
    CCsvLeser(std::string_view utf8Text, std::string dateiName);

    // Reads the whole file; CCsvFehler when it cannot be read.
    static CCsvLeser ausDatei(const std::filesystem::path& pfad);
    // The file of that name in the folder, the case of the letters ignored; none if missing.
    static std::optional<std::filesystem::path> findeDatei(const std::filesystem::path& ordner,
                                                           std::string_view name);

    const std::string& dateiName() const { return m_dateiName; }

    // The column with the first of the names that the header holds (compared without case
    // and surrounding blanks); CCsvFehler naming the file and the first name when none is there.
    int spalte(std::initializer_list<std::string_view> namen) const;
    // The same for a column the file may leave out.
    std::optional<int> spalteWennDa(std::initializer_list<std::string_view> namen) const;

    int zeilen() const { return static_cast<int>(m_zeilen.size()); }
    // The value of a row in a column; empty for a column the row does not reach.
    const std::string& wert(int zeile, int spalte) const;
    // Line number in the file where the row begins (the header is line 1).
    int zeilenNummer(int zeile) const;

private:
    struct Zeile {
        int nummer = 0;
        std::vector<std::string> werte;
    };
    void zerlege(std::string_view text);

    std::string m_dateiName;
    std::vector<std::string> m_kopf;
    std::vector<Zeile> m_zeilen;
};
