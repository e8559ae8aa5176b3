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
// its start is dropped); the values are handed out in Windows-1252: letters it lacks become the
// nearest ones it has (umschriften() lists them), bytes that are no UTF-8 are taken as
// Windows-1252 already.
//
// A row needs a field for every named column of the header (trailing empty column names do
// not count); a row with fewer fields, or with more that are not empty, is left out and
// reported (hinweise()). CCsvFehler refuses a file whose quote is never closed and a file that
// ends in the middle of a row: both mean that the file is not what the school exported.
class CCsvLeser {
public:
    // A value whose letters had no Windows-1252 form.
    struct Umschrift {
        int zeile = 0;           // line in the file
        std::string vorherUtf8;  // as the file has it (UTF-8)
        std::string nachher;     // as the plan gets it (Windows-1252)
    };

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

    // "Kurse.txt, Zeile 7: " for a line of the file.
    std::string ort(int zeilenNummerInDatei) const;
    // Rows left out, each with its file and line.
    const std::vector<std::string>& hinweise() const { return m_hinweise; }
    const std::vector<Umschrift>& umschriften() const { return m_umschriften; }

private:
    struct Zeile {
        int nummer = 0;
        std::vector<std::string> werte;
    };
    void zerlege(std::string_view text);
    std::string alsCp1252(const std::string& utf8, int zeilenNummerInDatei);
    bool feldanzahlPasst(const std::vector<std::string>& werte, int nummer, bool amDateiende);

    std::string m_dateiName;
    std::vector<std::string> m_kopf;
    std::size_t m_benannteSpalten = 0;
    std::vector<Zeile> m_zeilen;
    std::vector<std::string> m_hinweise;
    std::vector<Umschrift> m_umschriften;
};
