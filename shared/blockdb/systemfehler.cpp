/*
 * Turns system error codes into user texts in Windows-1252: a code that maps to a generic errno
 * condition with a German entry gets that German text followed by the system's own message in
 * brackets, and any other code gets the system message alone.
 */
#include "systemfehler.h"

#include <cerrno>

#include "zeichensatz.h"

namespace blockdb {

namespace {

// Any condition not listed gives nullptr, which systemFehlerText takes as "keep the original
// message".
const char* deutsch(std::errc fehler) {
    switch (fehler) {
        case std::errc::no_space_on_device:
            return "Kein Platz mehr auf dem Datenträger";
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return "Keine Berechtigung";
        case std::errc::read_only_file_system:
            return "Der Datenträger ist schreibgeschützt";
        case std::errc::no_such_file_or_directory:
            return "Datei oder Ordner nicht vorhanden";
        case std::errc::not_a_directory:
            return "Ein Teil des Pfads ist kein Ordner";
        case std::errc::is_a_directory:
            return "Das ist ein Ordner";
        case std::errc::io_error:
            return "Ein-/Ausgabefehler des Datenträgers";
        case std::errc::file_too_large:
            return "Die Datei ist zu groß";
        case std::errc::filename_too_long:
            return "Der Name ist zu lang";
        case std::errc::file_exists:
            return "Die Datei gibt es schon";
        case std::errc::device_or_resource_busy:
        case std::errc::text_file_busy:
            return "Die Datei ist belegt";
        case std::errc::too_many_symbolic_link_levels:
            return "Zu viele verkettete Verweise";
        case std::errc::too_many_files_open:
        case std::errc::too_many_files_open_in_system:
            return "Zu viele offene Dateien";
        case std::errc::cross_device_link:
            return "Quelle und Ziel liegen auf verschiedenen Datenträgern";
        case std::errc::directory_not_empty:
            return "Der Ordner ist nicht leer";
        case std::errc::invalid_argument:
            return "Ungültiger Name oder ungültige Angabe";
        case std::errc::not_enough_memory:
            return "Nicht genug Arbeitsspeicher";
        default:
            return nullptr;
    }
}

}  // namespace

std::string systemFehlerText(std::error_code fehler) {
    // A zero code records no error, so there is no system message to show.
    if (!fehler) {
        return "unbekannter Fehler";
    }
    const std::string original = zeichensatz::utf8NachCp1252(fehler.message());
    // default_error_condition maps codes of other categories onto generic conditions where one
    // exists, so a platform code for a full disk also finds its German text.
    const std::error_condition bedingung = fehler.default_error_condition();
    const char* text = bedingung.category() == std::generic_category()
                           ? deutsch(static_cast<std::errc>(bedingung.value()))
                           : nullptr;
    return text != nullptr ? std::string(text) + " (" + original + ")" : original;
}

std::string systemFehlerText(int errnoWert) {
    // An errno of 0 carries no cause, so it is reported as EIO, giving "Ein-/Ausgabefehler des
    // Datenträgers" with the system's text for EIO.
    return systemFehlerText(std::error_code(errnoWert != 0 ? errnoWert : EIO, std::generic_category()));
}

}  // namespace blockdb
