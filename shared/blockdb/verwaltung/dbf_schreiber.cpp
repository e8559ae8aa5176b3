/*
 * Builds a Visual FoxPro free table or container file in memory and only then writes it to disk.
 * schreibeDbf and schreibeContainer both go through schreibeTabelle, which checks and upper-cases
 * every field with geprueft and appends the hidden _NullFlags field when any field is nullable. It
 * then emits the header from kopf and one record per row: a blank deletion mark, each value
 * formatted by feldInhalt to exactly its field length, and the row's null bits. Every check throws
 * before schreibeDatei runs, so a bad field or value leaves an existing file untouched.
 */
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "blockdb/verwaltung/dbf_tabelle.h"
#include "blockdb/zeichensatz.h"
#include "dbf_text.h"

namespace blockdb {

namespace {

constexpr std::uint8_t kVisualFoxPro = 0x30;
constexpr std::uint8_t kCodeSeite1252 = 0x03;
constexpr std::uint8_t kIstContainer = 0x04;  // table flags: the file is a database container
constexpr std::size_t kRueckverweis = 263;    // back-link to a database container, all zero
constexpr std::size_t kMaxFelder = 255;
constexpr std::uint8_t kNullbar = 0x02;            // field flags: the field can hold null
constexpr std::uint8_t kNullFlagsMerkmale = 0x05;  // the hidden _NullFlags field: system, binary
constexpr const char* kNullFlagsName = "_NullFlags";
constexpr char kNullFlagsTyp = '0';

// Appends the lowest `bytes` bytes of wert, least significant first (little-endian): 0x0102 with 2
// bytes gives 0x02 then 0x01; higher bytes are dropped.
void haengeAn(std::string& ziel, std::uint64_t wert, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        ziel += static_cast<char>((wert >> (8 * i)) & 0xFF);
    }
}

// Runs after upper-casing, so lower-case letters pass but any byte other than A-Z, digits and
// underscore fails. Ten characters leave at least one zero in the 11-byte name slot that kopf
// writes.
bool gueltigerName(const std::string& name) {
    if (name.empty() || name.size() > 10 || (name[0] >= '0' && name[0] <= '9')) {
        return false;
    }
    for (char zeichen : name) {
        const bool erlaubt = (zeichen >= 'A' && zeichen <= 'Z') ||
                             (zeichen >= '0' && zeichen <= '9') || zeichen == '_';
        if (!erlaubt) {
            return false;
        }
    }
    return true;
}

// Returns a normalised copy with the name upper-cased and a fixed length filled in for I, D and L,
// then checks length and decimals against the type.
DbfFeld geprueft(DbfFeld feld) {
    for (char& zeichen : feld.name) {
        zeichen = dbftext::gross(zeichen);
    }
    if (!gueltigerName(feld.name)) {
        throw DbFehler(kFehlerUngueltigerName, "Der Feldname '" + feld.name +
                                                   "' ist in einer FoxPro-Tabelle nicht erlaubt.");
    }
    int fest = 0;
    int hoechstens = 0;
    switch (feld.typ) {
        case 'C':
            hoechstens = 254;
            break;
        case 'N':
            hoechstens = 20;
            break;
        case 'I':
            fest = 4;
            break;
        case 'D':
            fest = 8;
            break;
        case 'L':
            fest = 1;
            break;
        default:
            throw DbFehler(kFehlerNichtUnterstuetzt, "Das Feld " + feld.name + " hat den Typ '" +
                                                         std::string(1, feld.typ) +
                                                         "', der nicht geschrieben werden kann.");
    }
    if (fest != 0 && feld.laenge == 0) {
        feld.laenge = fest;
    }
    // Decimals are allowed only on N: N(5,2) passes because 2+2 <= 5 leaves room for "99.99",
    // while N(5,4) and any negative count fail.
    const bool laengeOk =
        fest != 0 ? feld.laenge == fest : feld.laenge >= 1 && feld.laenge <= hoechstens;
    // A number with decimals needs room for at least one digit and the point.
    const bool dezimalenOk = feld.dezimalen == 0 || (feld.typ == 'N' && feld.dezimalen > 0 &&
                                                     feld.dezimalen + 2 <= feld.laenge);
    if (!laengeOk || !dezimalenOk) {
        throw DbFehler(kFehlerNichtUnterstuetzt,
                       "Das Feld " + feld.name + " vom Typ " + std::string(1, feld.typ) +
                           " kann nicht mit der Länge " + std::to_string(feld.laenge) + " und " +
                           std::to_string(feld.dezimalen) + " Dezimalen geschrieben werden.");
    }
    return feld;
}

[[noreturn]] void passtNicht(const DbfFeld& feld, const std::string& text) {
    throw DbFehler(kFehlerFeldZuKlein, "Der Wert '" + text + "' ist zu lang für das Feld " +
                                           feld.name + " (" + std::to_string(feld.laenge) +
                                           " Zeichen).");
}

[[noreturn]] void ungueltig(const DbfFeld& feld, const std::string& text) {
    throw DbFehler(kFehlerUngueltigerWert, "Der Wert '" + text + "' passt nicht in das Feld " +
                                               feld.name + " vom Typ " + std::string(1, feld.typ) +
                                               ".");
}

// Numbers become their decimal text and strings stay as they are. Every other alternative, null
// included, gives an empty text, which a C field then pads to blanks.
std::string alsTextWert(const Wert& wert) {
    if (const auto* zahl = std::get_if<std::int64_t>(&wert)) {
        return std::to_string(*zahl);
    }
    const auto* text = std::get_if<std::string>(&wert);
    return text == nullptr ? std::string() : *text;
}

// Sign, digits, and optionally a point with more digits.
bool istDezimalzahl(std::string_view text) {
    // A lone sign, ".5" and "12." all fail: the whole part must not be empty, and a point needs at
    // least one digit after it.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    const auto punkt = text.find('.');
    const std::string_view ganz = text.substr(0, punkt);
    const std::string_view bruch =
        punkt == std::string_view::npos ? std::string_view() : text.substr(punkt + 1);
    const auto nurZiffern = [](std::string_view teil) {
        return teil.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return !ganz.empty() && nurZiffern(ganz) && nurZiffern(bruch) &&
           (punkt == std::string_view::npos || !bruch.empty());
}

// Left-aligned and padded with blanks to the field length in bytes; a longer text is rejected, not
// cut.
std::string zeichenFeld(const DbfFeld& feld, const Wert& wert) {
    std::string text = alsTextWert(wert);
    if (text.size() > static_cast<std::size_t>(feld.laenge)) {
        passtNicht(feld, text);
    }
    text.resize(static_cast<std::size_t>(feld.laenge), ' ');
    return text;
}

// Right-aligned with blanks. A number gets zeros for its decimals, so 12 in N(6,2) becomes "
// 12.00". A text is kept as given after trimming, so "1.5" becomes "   1.5", not rescaled. Null or
// an empty text gives all blanks.
std::string zahlFeld(const DbfFeld& feld, const Wert& wert) {
    std::string text;
    if (const auto* zahl = std::get_if<std::int64_t>(&wert)) {
        text = std::to_string(*zahl);
        if (feld.dezimalen > 0) {
            text += "." + std::string(static_cast<std::size_t>(feld.dezimalen), '0');
        }
    } else if (const auto* roh = std::get_if<std::string>(&wert)) {
        text = std::string(dbftext::ohneRandLeer(*roh));
        if (!text.empty() && !istDezimalzahl(text)) {
            ungueltig(feld, *roh);
        }
    }
    if (text.size() > static_cast<std::size_t>(feld.laenge)) {
        passtNicht(feld, text);
    }
    return std::string(static_cast<std::size_t>(feld.laenge) - text.size(), ' ') + text;
}

// Null stays 0; the value is stored as a 4-byte little-endian two's complement, so -1 becomes FF
// FF FF FF.
std::string ganzzahlFeld(const DbfFeld& feld, const Wert& wert) {
    std::int64_t zahl = 0;
    if (const auto* wertZahl = std::get_if<std::int64_t>(&wert)) {
        zahl = *wertZahl;
    } else if (const auto* text = std::get_if<std::string>(&wert)) {
        const auto gelesen = dbftext::ganzeZahl(dbftext::ohneRandLeer(*text));
        if (!gelesen) {
            ungueltig(feld, *text);
        }
        zahl = *gelesen;
    }
    // Checked before narrowing, so 2147483648 is rejected instead of wrapping to a negative
    // number.
    if (zahl < std::numeric_limits<std::int32_t>::min() ||
        zahl > std::numeric_limits<std::int32_t>::max()) {
        ungueltig(feld, std::to_string(zahl));
    }
    std::string bytes;
    haengeAn(bytes, static_cast<std::uint32_t>(static_cast<std::int32_t>(zahl)), 4);
    return bytes;
}

// Null or blank gives 8 blanks. Anything else must be exactly 8 digits such as "20240131"; only
// the form is checked.
std::string datumFeld(const DbfFeld& feld, const Wert& wert) {
    const std::string text = alsTextWert(wert);
    if (dbftext::ohneRandLeer(text).empty()) {
        return std::string(8, ' ');
    }
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos) {
        ungueltig(feld, text);
    }
    return text;
}

// Null gives "?" and the numbers 0 and 1 give "F" and "T". A one-character text T/Y, F/N or ? is
// accepted in either case; anything else throws, including "true" and the empty text.
std::string logischesFeld(const DbfFeld& feld, const Wert& wert) {
    if (std::holds_alternative<std::monostate>(wert)) {
        return "?";
    }
    if (const auto* zahl = std::get_if<std::int64_t>(&wert)) {
        if (*zahl == 0 || *zahl == 1) {
            return *zahl == 1 ? "T" : "F";
        }
        ungueltig(feld, std::to_string(*zahl));
    }
    const std::string text = alsTextWert(wert);
    if (text.size() == 1) {
        switch (dbftext::gross(text[0])) {
            case 'T':
            case 'Y':
                return "T";
            case 'F':
            case 'N':
                return "F";
            case '?':
                return "?";
            default:
                break;
        }
    }
    ungueltig(feld, text);
}

std::string feldInhalt(const DbfFeld& feld, const Wert& wert) {
    switch (feld.typ) {
        case 'C':
            return zeichenFeld(feld, wert);
        case 'N':
            return zahlFeld(feld, wert);
        case 'I':
            return ganzzahlFeld(feld, wert);
        case 'D':
            return datumFeld(feld, wert);
        // Only L reaches this branch, because geprueft has already rejected every type other than
        // C, N, I, D and L.
        default:
            return logischesFeld(feld, wert);
    }
}

// The record length is one deletion byte plus every field length. The header has 32 fixed bytes,
// 32 per field, the 0x0D terminator and the back-link. Example: fields C(10) and N(5) give records
// of 16 bytes and a header of 32+64+1+263 = 360 bytes.
std::string kopf(const std::vector<DbfFeld>& felder, std::size_t saetze, std::uint8_t merkmale) {
    std::size_t satzLaenge = 1;
    for (const DbfFeld& feld : felder) {
        satzLaenge += static_cast<std::size_t>(feld.laenge);
    }
    const std::size_t kopfLaenge = 32 + 32 * felder.size() + 1 + kRueckverweis;
    // The record count has only 4 bytes in the header.
    if (saetze > std::numeric_limits<std::uint32_t>::max()) {
        throw DbFehler(kFehlerNichtUnterstuetzt, "Zu viele Zeilen für eine FoxPro-Tabelle.");
    }

    // The last-update date is the system clock's day (UTC), and the year is stored as one byte
    // counted from 1900.
    const std::chrono::year_month_day heute{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    std::string bytes;
    bytes += static_cast<char>(kVisualFoxPro);
    bytes += static_cast<char>(static_cast<int>(heute.year()) - 1900);
    bytes += static_cast<char>(static_cast<unsigned>(heute.month()));
    bytes += static_cast<char>(static_cast<unsigned>(heute.day()));
    haengeAn(bytes, saetze, 4);
    haengeAn(bytes, kopfLaenge, 2);
    haengeAn(bytes, satzLaenge, 2);
    // 12 bytes so far plus 16 reserved zeros put the table flags at offset 28 and the code page
    // mark at 29; two zeros then complete the 32 bytes.
    bytes.append(16, '\0');
    bytes += static_cast<char>(merkmale);
    bytes += static_cast<char>(kCodeSeite1252);
    bytes.append(2, '\0');

    // Field offsets inside a record start at 1, after the deletion byte. Each descriptor takes 11
    // name bytes, the type, a 4-byte offset, length, decimals, flags and 13 zeros, 32 bytes in
    // all.
    std::size_t versatz = 1;
    for (const DbfFeld& feld : felder) {
        std::string name = feld.name;
        name.resize(11, '\0');
        bytes += name;
        bytes += feld.typ;
        haengeAn(bytes, versatz, 4);
        bytes += static_cast<char>(feld.laenge);
        bytes += static_cast<char>(feld.dezimalen);
        // Type "0" is only ever the hidden _NullFlags field (the caller cannot ask for it).
        bytes += static_cast<char>(feld.typ == kNullFlagsTyp ? kNullFlagsMerkmale
                                   : feld.nullbar          ? kNullbar
                                                           : 0);
        bytes.append(13, '\0');
        versatz += static_cast<std::size_t>(feld.laenge);
    }
    // 0x0D ends the field descriptors and is counted in kopfLaenge, as is the back-link that
    // follows.
    bytes += '\x0D';
    bytes.append(kRueckverweis, '\0');
    return bytes;
}

// The parent folder must already exist; it is not created. The stream state is checked after
// close, so a failed open, write or final flush all give kFehlerKeinZugriff.
void schreibeDatei(const std::string& pfad, const std::string& inhalt) {
    const std::filesystem::path datei = zeichensatz::dateiPfad(pfad);
    std::error_code fehler;
    if (datei.has_parent_path() && !std::filesystem::is_directory(datei.parent_path(), fehler)) {
        throw DbFehler(kFehlerUngueltigerPfad, "Der Pfad " + pfad + " ist ungültig.");
    }
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    aus.close();
    if (!aus) {
        throw DbFehler(kFehlerKeinZugriff, "Die Datei " + pfad + " kann nicht geschrieben werden.");
    }
}

// The null bits of one row, one per nullable field in field order.
std::string nullBits(const std::vector<DbfFeld>& felder, const std::vector<Wert>& zeile,
                     std::size_t laenge) {
    // Bit k, counting nullable fields only, sits in byte k/8 at bit k%8: if the third nullable
    // field is null, byte 0 gets 0x04. `felder` must be indexed like the row, so the caller passes
    // the fields without _NullFlags.
    std::string bits(laenge, '\0');
    std::size_t bit = 0;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (!felder[i].nullbar) {
            continue;
        }
        if (std::holds_alternative<std::monostate>(zeile[i])) {
            bits[bit / 8] = static_cast<char>(static_cast<unsigned char>(bits[bit / 8]) | (1U << (bit % 8)));
        }
        ++bit;
    }
    return bits;
}

void schreibeTabelle(const std::string& pfad, const std::vector<DbfFeld>& felder,
                     const std::vector<std::vector<Wert>>& zeilen, std::uint8_t merkmale) {
    std::vector<DbfFeld> geschrieben;
    std::size_t nullbare = 0;
    for (const DbfFeld& feld : felder) {
        geschrieben.push_back(geprueft(feld));
        nullbare += feld.nullbar ? 1 : 0;
    }
    // One bit per nullable field, rounded up: 9 nullable fields need 2 bytes. _NullFlags is
    // appended last, so it follows every user field in each record.
    const std::size_t nullBytes = (nullbare + 7) / 8;
    std::vector<DbfFeld> mitSystemFeld = geschrieben;
    if (nullbare > 0) {
        mitSystemFeld.push_back({kNullFlagsName, kNullFlagsTyp, static_cast<int>(nullBytes), 0, false});
    }
    // Emptiness is judged on the caller's fields, but the limit counts _NullFlags too, so 255
    // fields with one nullable among them fail.
    if (felder.empty() || mitSystemFeld.size() > kMaxFelder) {
        throw DbFehler(kFehlerNichtUnterstuetzt,
                       "Eine FoxPro-Tabelle hat 1 bis 255 Felder, nicht " +
                           std::to_string(mitSystemFeld.size()) + ".");
    }
    std::string inhalt = kopf(mitSystemFeld, zeilen.size(), merkmale);
    for (const auto& zeile : zeilen) {
        // Rows are matched against the user fields; the null bits are added separately, never
        // taken from the row.
        if (zeile.size() != geschrieben.size()) {
            throw DbFehler(kFehlerAllgemein, "Eine Zeile hat " + std::to_string(zeile.size()) +
                                                 " Werte für " +
                                                 std::to_string(geschrieben.size()) + " Felder.");
        }
        // A blank marks the record as not deleted.
        inhalt += ' ';
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            inhalt += feldInhalt(geschrieben[i], zeile[i]);
        }
        if (nullbare > 0) {
            inhalt += nullBits(geschrieben, zeile, nullBytes);
        }
    }
    // 0x1A marks the end of the data after the last record.
    inhalt += '\x1A';
    schreibeDatei(pfad, inhalt);
}

}  // namespace

void schreibeDbf(const std::string& pfad, const std::vector<DbfFeld>& felder,
                 const std::vector<std::vector<Wert>>& zeilen) {
    schreibeTabelle(pfad, felder, zeilen, 0);
}

// Row 1 describes the database itself. Each table then gets OBJECTIDs 2, 3, … in the given order,
// all with PARENTID 1, and the table flag marks the file as a container. A name over 128 bytes
// fails with kFehlerFeldZuKlein.
void schreibeContainer(const std::string& pfad, const std::vector<std::string>& tabellen) {
    const std::vector<DbfFeld> felder = {{"OBJECTID", 'N', 10, 0},
                                         {"PARENTID", 'N', 10, 0},
                                         {"OBJECTTYPE", 'C', 10, 0},
                                         {"OBJECTNAME", 'C', 128, 0}};
    std::vector<std::vector<Wert>> zeilen = {
        {std::int64_t{1}, std::int64_t{1}, std::string("Database"), std::string("Database")}};
    for (const std::string& tabelle : tabellen) {
        zeilen.push_back({static_cast<std::int64_t>(zeilen.size() + 1), std::int64_t{1},
                          std::string("Table"), tabelle});
    }
    schreibeTabelle(pfad, felder, zeilen, kIstContainer);
}

}  // namespace blockdb
