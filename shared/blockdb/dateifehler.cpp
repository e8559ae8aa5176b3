/*
 * Builds the message as path text, ": " and reason, yet keeps kind, path, reason and system error
 * apart for callers.
 */
#include "dateifehler.h"

#include <utility>

#include "zeichensatz.h"

namespace blockdb {

DateiFehler::DateiFehler(Art art, std::filesystem::path pfad, std::string grund, std::error_code ursache)
    : std::runtime_error(zeichensatz::ausDateiPfad(pfad) + ": " + grund),
      m_art(art),
      m_pfad(std::move(pfad)),
      m_grund(std::move(grund)),
      m_ursache(ursache) {}

}  // namespace blockdb
