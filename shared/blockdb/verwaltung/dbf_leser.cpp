/*
 * Parses a dBase or FoxPro table held in memory into its visible field descriptions and rows of
 * Wert values. liesKopf reads the 32-byte header and the field descriptors up to the 0x0D
 * terminator, checks the lengths against each other and against the buffer size, and assigns the
 * Visual FoxPro null bits; liesDbf then walks the records, skips those marked deleted and converts
 * each visible field by its type. Every inconsistency throws DbFehler with
 * kFehlerTabelleBeschaedigt and the path, and the ByteLeser catches any read the checks still let
 * through.
 */
#include "dbf_leser.h"

#include <cstdint>

#include "byteleser.h"
#include "codeseite.h"
#include "dbf_text.h"

// Literals here are ASCII with Windows-1252 bytes as octal escapes ("L\344nge"): the fuzzing
// build compiles this file with clang, whose execution character set is always UTF-8.
namespace blockdb {
namespace {

constexpr std::uint64_t kKopfLaenge = 32;
constexpr std::uint64_t kFeldBeschreibung = 32;
constexpr std::uint8_t kKopfEnde = 0x0D;
constexpr char kGeloescht = '*';

// Layout of the header and of one field descriptor.
constexpr std::uint64_t kVersion = 0;
constexpr std::uint64_t kSatzAnzahl = 4;
constexpr std::uint64_t kKopfLaengeFeld = 8;
constexpr std::uint64_t kSatzLaenge = 10;
constexpr std::uint64_t kCodeSeite = 29;
constexpr std::uint64_t kFeldTyp = 11;
constexpr std::uint64_t kFeldLaenge = 16;
constexpr std::uint64_t kFeldDezimalen = 17;
constexpr std::uint64_t kFeldMerkmale = 18;
constexpr std::uint8_t kSystemFeld = 0x01;  // Visual FoxPro: hidden column such as _NullFlags
constexpr std::uint8_t kNullbar = 0x02;     // Visual FoxPro: the field can hold null
constexpr std::string_view kNullFlags = "_NULLFLAGS";
constexpr std::size_t kNamensLaenge = 10;

// Keeps only a reference to the path, so that string must outlive the Fehler; in liesDbf it is the
// caller's argument.
class Fehler {
public:
    explicit Fehler(const std::string& pfad) : m_pfad(pfad) {}
    [[noreturn]] void operator()(const std::string& grund) const {
        throw DbFehler(kFehlerTabelleBeschaedigt,
                       "Die Datei " + m_pfad + " ist keine lesbare FoxPro-Tabelle: " + grund + ".");
    }

private:
    const std::string& m_pfad;
};

// dBase III and later, FoxBASE+/FoxPro, Visual FoxPro; each with or without memo file.
bool bekannteVersion(std::uint8_t version) {
    switch (version) {
        case 0x03:
        case 0x04:
        case 0x05:
        case 0x30:
        case 0x31:
        case 0x32:
        case 0x43:
        case 0x63:
        case 0x83:
        case 0x8B:
        case 0x8E:
        case 0xCB:
        case 0xF5:
        case 0xFB:
            return true;
        default:
            return false;
    }
}

bool istVisualFoxPro(std::uint8_t version) {
    return version == 0x30 || version == 0x31 || version == 0x32;
}

// Two upper-case hex digits for messages, e.g. 167 gives "0xA7".
std::string hex(std::uint8_t byte) {
    constexpr char kZiffern[] = "0123456789ABCDEF";
    return std::string("0x") + kZiffern[byte >> 4] + kZiffern[byte & 0x0F];
}

// Types whose descriptor length must be exactly this many bytes; 0 means any nonzero length is
// accepted.
int festeLaenge(char typ) {
    switch (typ) {
        case 'I':
            return 4;
        case 'D':
            return 8;
        case 'L':
            return 1;
        default:
            return 0;
    }
}

struct Spalte {
    DbfFeld feld;
    std::uint64_t versatz = 0;  // from the start of the record, after the deletion flag
    bool sichtbar = true;
    int nullBit = -1;  // its bit in the _NullFlags column; -1 when it has none
};

Spalte liesFeldBeschreibung(const ByteLeser& leser, std::uint64_t position, const Fehler& fehler) {
    Spalte spalte;
    const std::string_view rohName = leser.ausschnitt(position, kNamensLaenge);
    // The name ends at the first NUL within its 10 bytes, or takes all 10 when there is none.
    spalte.feld.name = std::string(rohName.substr(0, rohName.find('\0')));
    spalte.feld.typ = static_cast<char>(leser.byte(position + kFeldTyp));
    spalte.feld.laenge = leser.byte(position + kFeldLaenge);
    spalte.feld.dezimalen = leser.byte(position + kFeldDezimalen);
    // Refusing length 0 also means every field slice has at least one byte, which logisch relies
    // on.
    if (spalte.feld.laenge == 0) {
        fehler("das Feld " + spalte.feld.name + " hat die L\344nge 0");
    }
    const int fest = festeLaenge(spalte.feld.typ);
    if (fest != 0 && spalte.feld.laenge != fest) {
        fehler("das Feld " + spalte.feld.name + " vom Typ " + spalte.feld.typ +
               " hat die L\344nge " + std::to_string(spalte.feld.laenge) + " statt " +
               std::to_string(fest));
    }
    return spalte;
}

struct Kopf {
    std::uint8_t version = 0;
    std::uint32_t saetze = 0;
    std::uint16_t kopfLaenge = 0;
    std::uint16_t satzLaenge = 0;
    CodeSeite codeSeite = CodeSeite::Cp1252;
    std::vector<Spalte> spalten;
    int nullFlags = -1;  // the hidden column of the null bits; -1 when there is none
};

// Visual FoxPro numbers the bits of _NullFlags from the lowest bit of its first byte, in field
// order: a varying-length field (V, Q) takes one bit for "shorter than the field", then every
// nullable field one bit for null.
void vergibNullBits(Kopf& kopf, const Fehler& fehler) {
    // Example: visible fields A (C, nullable), B (V, nullable) and C (N) give A bit 0, B's length
    // bit 1 and its null bit 2, three bits that fit one byte of _NullFlags.
    int bits = 0;
    for (std::size_t i = 0; i < kopf.spalten.size(); ++i) {
        Spalte& spalte = kopf.spalten[i];
        // Hidden columns take no bits; the one named _NULLFLAGS in any case holds the bits, and
        // with several such columns the last one wins.
        if (!spalte.sichtbar) {
            if (dbftext::gleichOhneGross(spalte.feld.name, kNullFlags)) {
                kopf.nullFlags = static_cast<int>(i);
            }
            continue;
        }
        if (spalte.feld.typ == 'V' || spalte.feld.typ == 'Q') {
            ++bits;
        }
        if (spalte.feld.nullbar) {
            spalte.nullBit = bits++;
        }
    }
    // Without a _NullFlags column the bits stay assigned but unused: istNull gets no bytes and
    // reports no nulls.
    if (kopf.nullFlags < 0) {
        return;
    }
    const int laenge = kopf.spalten[static_cast<std::size_t>(kopf.nullFlags)].feld.laenge;
    // The column must hold every bit, which lets istNull index its bytes without a bounds check.
    if (bits > 8 * laenge) {
        fehler("das Feld _NullFlags hat " + std::to_string(laenge) +
               " Byte f\374r " + std::to_string(bits) + " Kennzeichen");
    }
}

bool istNull(const Spalte& spalte, std::string_view nullBytes) {
    if (spalte.nullBit < 0 || nullBytes.empty()) {
        return false;
    }
    // Example: bit 10 is bit 2 of the second byte.
    const auto byte = static_cast<std::uint8_t>(nullBytes[static_cast<std::size_t>(spalte.nullBit / 8)]);
    return (byte >> (spalte.nullBit % 8) & 1) != 0;
}

Kopf liesKopf(const ByteLeser& leser, const Fehler& fehler) {
    // The fixed 32-byte part must be present before any of its fields is read.
    if (leser.groesse() < kKopfLaenge) {
        fehler("der Dateikopf ist k\374rzer als 32 Byte");
    }
    Kopf kopf;
    kopf.version = leser.byte(kVersion);
    if (!bekannteVersion(kopf.version)) {
        fehler("unbekannte Tabellenkennung " + hex(kopf.version));
    }
    kopf.saetze = leser.u32(kSatzAnzahl);
    kopf.kopfLaenge = leser.u16(kKopfLaengeFeld);
    kopf.satzLaenge = leser.u16(kSatzLaenge);
    kopf.codeSeite = codeSeiteAusKennung(leser.byte(kCodeSeite));
    // Checked early, so that the descriptor loop, bounded by kopfLaenge, stays inside the buffer.
    if (kopf.kopfLaenge > leser.groesse()) {
        fehler("die Kopfl\344nge (" + std::to_string(kopf.kopfLaenge) +
               " Byte) reicht \374ber das Dateiende (" + std::to_string(leser.groesse()) +
               " Byte)");
    }

    // Descriptors up to the terminator; all of them inside the header length. Visual FoxPro
    // puts the container back-link after the terminator: the records start at the header
    // length, wherever that is.
    std::uint64_t summe = 0;
    std::uint64_t position = kKopfLaenge;
    for (;;) {
        // The terminator itself must lie before kopfLaenge, so a header without 0x0D fails here.
        if (position >= kopf.kopfLaenge) {
            fehler("das Ende der Feldbeschreibungen fehlt innerhalb der Kopfl\344nge (" +
                   std::to_string(kopf.kopfLaenge) + " Byte)");
        }
        if (leser.byte(position) == kKopfEnde) {
            break;
        }
        // A descriptor must fit completely within kopfLaenge: one starting at byte 64 needs a
        // kopfLaenge of at least 96.
        if (position + kFeldBeschreibung > kopf.kopfLaenge) {
            fehler("die Feldbeschreibungen reichen \374ber die Kopfl\344nge (" +
                   std::to_string(kopf.kopfLaenge) + " Byte) hinaus");
        }
        Spalte spalte = liesFeldBeschreibung(leser, position, fehler);
        // Offsets count hidden columns too, since these take space in the record.
        spalte.versatz = summe;
        // Other versions leave the byte to chance: only Visual FoxPro gives it a meaning.
        const std::uint8_t merkmale =
            istVisualFoxPro(kopf.version) ? leser.byte(position + kFeldMerkmale) : std::uint8_t{0};
        spalte.sichtbar = (merkmale & kSystemFeld) == 0;
        spalte.feld.nullbar = spalte.sichtbar && (merkmale & kNullbar) != 0;
        summe += static_cast<std::uint64_t>(spalte.feld.laenge);
        kopf.spalten.push_back(std::move(spalte));
        position += kFeldBeschreibung;
    }
    if (kopf.spalten.empty()) {
        fehler("die Tabelle hat keine Felder");
    }
    vergibNullBits(kopf, fehler);
    if (kopf.satzLaenge == 0) {
        fehler("die Satzl\344nge ist 0");
    }
    // Each record is one deletion flag byte followed by all fields: fields of 10 and 4 bytes need
    // a satzLaenge of 15.
    if (kopf.satzLaenge != summe + 1) {
        fehler("die Satzl\344nge (" + std::to_string(kopf.satzLaenge) +
               " Byte) passt nicht zu den Feldern (" + std::to_string(summe) +
               " Byte und das L\366schkennzeichen)");
    }
    // The number of whole records after the header; kopfLaenge is at most the buffer size here, so
    // the subtraction cannot wrap. A smaller record count is accepted, and trailing bytes stay
    // unread.
    const std::uint64_t vorhanden = (leser.groesse() - kopf.kopfLaenge) / kopf.satzLaenge;
    if (kopf.saetze > vorhanden) {
        fehler("die Datei enth\344lt nur " + std::to_string(vorhanden) + " von " +
               std::to_string(kopf.saetze) + " S\344tzen");
    }
    return kopf;
}

Wert zahlOderText(std::string_view roh, bool ganz, CodeSeite seite) {
    const std::string_view text = dbftext::ohneRandLeer(roh);
    // A blank field is null.
    if (text.empty()) {
        return {};
    }
    if (ganz) {
        // Only N fields without decimals are tried as integers; text that does not parse, and
        // every F field, is kept as converted text.
        if (const auto zahl = dbftext::ganzeZahl(text)) {
            return *zahl;
        }
    }
    return nachCp1252(text, seite);
}

// T, t, Y and y read as "T", F, f, N and n as "F", any other byte as "?".
Wert logisch(char zeichen) {
    switch (zeichen) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            return std::string("T");
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return std::string("F");
        default:
            return std::string("?");
    }
}

std::int64_t ganzzahl32(std::string_view roh) {
    std::uint32_t wert = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        wert |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(roh[i])) << (8 * i);
    }
    // Little-endian, then taken as signed: the bytes FF FF FF FF give -1.
    return static_cast<std::int32_t>(wert);
}

Wert feldWert(const DbfFeld& feld, std::string_view roh, CodeSeite seite) {
    switch (feld.typ) {
        case 'C':
        case 'D':
            // C and D are converted as they stand, trailing blanks included.
            return nachCp1252(roh, seite);
        case 'N':
            return zahlOderText(roh, feld.dezimalen == 0, seite);
        case 'F':
            return zahlOderText(roh, false, seite);
        case 'I':
            return ganzzahl32(roh);
        case 'L':
            return logisch(roh[0]);
        // Other types, V and Q included, give an empty Wert, the same value as a null.
        default:
            return {};
    }
}

}  // namespace

DbfInhalt liesDbf(const std::string& pfad, std::string_view inhalt) {
    const Fehler fehler(pfad);
    const ByteLeser leser(
        inhalt, kFehlerTabelleBeschaedigt,
        "Die Datei " + pfad + " ist keine lesbare FoxPro-Tabelle: sie ist zu kurz.");
    const Kopf kopf = liesKopf(leser, fehler);

    DbfInhalt ergebnis;
    for (const Spalte& spalte : kopf.spalten) {
        if (spalte.sichtbar) {
            ergebnis.felder.push_back(spalte.feld);
        }
    }
    // The count is bounded by the file size here (checked in liesKopf).
    ergebnis.zeilen.reserve(kopf.saetze);
    for (std::uint64_t satz = 0; satz < kopf.saetze; ++satz) {
        // Records follow the header back to back: kopfLaenge 97 and satzLaenge 15 put record 2 at
        // byte 127.
        const std::uint64_t anfang = kopf.kopfLaenge + satz * kopf.satzLaenge;
        // Deleted records are dropped, so row numbers in the result can differ from record numbers
        // in the file.
        if (leser.byte(anfang) == static_cast<std::uint8_t>(kGeloescht)) {
            continue;
        }
        const auto ausschnitt = [&](const Spalte& spalte) {
            // The +1 skips the deletion flag, to which versatz is relative.
            return leser.ausschnitt(anfang + 1 + spalte.versatz,
                                    static_cast<std::uint64_t>(spalte.feld.laenge));
        };
        // The null bytes are cut once per record and shared by all visible columns.
        const std::string_view nullBytes =
            kopf.nullFlags >= 0 ? ausschnitt(kopf.spalten[static_cast<std::size_t>(kopf.nullFlags)])
                                : std::string_view();
        std::vector<Wert> werte;
        werte.reserve(ergebnis.felder.size());
        for (const Spalte& spalte : kopf.spalten) {
            if (!spalte.sichtbar) {
                continue;
            }
            werte.push_back(istNull(spalte, nullBytes)
                                ? Wert()
                                : feldWert(spalte.feld, ausschnitt(spalte), kopf.codeSeite));
        }
        ergebnis.zeilen.push_back(std::move(werte));
    }
    return ergebnis;
}

}  // namespace blockdb
