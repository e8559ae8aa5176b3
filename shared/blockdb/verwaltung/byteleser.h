#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "blockdb/datenbank.h"

namespace blockdb {

// Bounds-checked little-endian reads from a byte buffer. Every read outside the buffer throws
// DbFehler(`nummer`, `meldung`) instead of touching memory beyond it; callers check sizes with
// their own, more precise messages first, so that this is the last line of defence.
class ByteLeser {
public:
    ByteLeser(std::string_view daten, int nummer, std::string meldung)
        : m_daten(daten), m_nummer(nummer), m_meldung(std::move(meldung)) {}

    std::size_t groesse() const { return m_daten.size(); }
    bool enthaelt(std::uint64_t position, std::uint64_t laenge) const {
        return position <= m_daten.size() && laenge <= m_daten.size() - position;
    }

    std::uint8_t byte(std::uint64_t position) const {
        pruefe(position, 1);
        return static_cast<std::uint8_t>(m_daten[static_cast<std::size_t>(position)]);
    }
    std::uint16_t u16(std::uint64_t position) const {
        pruefe(position, 2);
        return static_cast<std::uint16_t>(roh(position) | (roh(position + 1) << 8));
    }
    std::uint32_t u32(std::uint64_t position) const {
        pruefe(position, 4);
        return roh(position) | (roh(position + 1) << 8) | (roh(position + 2) << 16) |
               (roh(position + 3) << 24);
    }
    std::string_view ausschnitt(std::uint64_t position, std::uint64_t laenge) const {
        pruefe(position, laenge);
        return m_daten.substr(static_cast<std::size_t>(position), static_cast<std::size_t>(laenge));
    }

private:
    void pruefe(std::uint64_t position, std::uint64_t laenge) const {
        if (!enthaelt(position, laenge)) {
            throw DbFehler(m_nummer, m_meldung);
        }
    }
    std::uint32_t roh(std::uint64_t position) const {
        return static_cast<std::uint8_t>(m_daten[static_cast<std::size_t>(position)]);
    }

    std::string_view m_daten;
    int m_nummer;
    std::string m_meldung;
};

}  // namespace blockdb
