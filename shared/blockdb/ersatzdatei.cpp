/*
 * Builds a file that replaces a target in one step. The constructor follows the target's links,
 * checks the target and reserves a temporary name beside it by exclusive creation. schreibe or
 * kopiereVon then fill that file. uebernehmen checks the target once more, gives the new file the
 * target's permissions, flushes it and renames or hard-links it into place, then passes the folder
 * to sichereOrdner. The flag m_uebernommen is set only once the file is in place, and it tells the
 * destructor whether the temporary file and its journal still have to be removed.
 */
#include "ersatzdatei.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include "dateifehler.h"
#include "dateistrom.h"
#include "ordnersicherung.h"
#include "systemfehler.h"
#include "zeichensatz.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace blockdb {

namespace {

// As many links as the system itself follows before it gives up (Linux: 40).
constexpr int kMaxVerweise = 40;
// The number of temporary names the constructor tries before it gives up with EEXIST; only a clash
// with an existing name leads to another try.
constexpr int kMaxVersuche = 100;

std::error_code code(std::errc fehler) { return std::make_error_code(fehler); }

// Turns a type that is not a regular file into the reason shown to the user; both device kinds
// share one text, and any other type falls to the general text.
std::string keineDateiText(fs::file_type typ) {
    switch (typ) {
        case fs::file_type::directory:
            return "Das Ziel ist ein Ordner, keine Datei";
        case fs::file_type::character:
        case fs::file_type::block:
            return "Das Ziel ist ein Gerät, keine gewöhnliche Datei";
        case fs::file_type::fifo:
            return "Das Ziel ist eine Pipe (FIFO), keine gewöhnliche Datei";
        case fs::file_type::socket:
            return "Das Ziel ist ein Socket, keine gewöhnliche Datei";
        default:
            return "Das Ziel ist keine gewöhnliche Datei";
    }
}

// Follows links to the path that is finally opened; a missing end is fine.
fs::path ohneVerweise(const fs::path& ziel) {
    fs::path pfad = ziel;
    // Each step resolves one link; after kMaxVerweise links without reaching a non-link, ELOOP is
    // thrown as the system itself would.
    for (int schritt = 0; schritt < kMaxVerweise; ++schritt) {
        std::error_code fehler;
        // A status error, such as a missing path, does not count as a link, so a path that does
        // not exist ends the walk and is returned as it stands.
        if (!fs::is_symlink(fs::symlink_status(pfad, fehler))) {
            return pfad;
        }
        const fs::path weiter = fs::read_symlink(pfad, fehler);
        if (fehler) {
            throw DateiFehler(DateiFehler::Art::System, ziel, systemFehlerText(fehler), fehler);
        }
        // A relative link text is joined onto ordnerVon of the current link (pfad), not of ziel,
        // so a chain of relative links is followed one step at a time.
        pfad = weiter.is_absolute() ? weiter : ordnerVon(pfad) / weiter;
    }
    throw DateiFehler(DateiFehler::Art::ZielUngeeignet, ziel, systemFehlerText(ELOOP),
                      std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

// Ten hex digits for a temporary name: eight from a per-thread Mersenne Twister seeded from
// random_device, and two from the low byte of a counter shared by all threads. A random value
// 0x1a2b3c4d with counter 5 gives "1a2b3c4d05", which fits the 20-byte buffer with its NUL.
std::string zufallsTeil() {
    static std::atomic<unsigned> zaehler{0};
    static thread_local std::mt19937 zufall{std::random_device{}()};
    char text[20];
    std::snprintf(text, sizeof text, "%08x%02x", static_cast<unsigned>(zufall()), (zaehler++) & 0xFFU);
    return text;
}

// Creates the file only if the name is still free, so a name another writer holds fails with
// EEXIST instead of being shared; child processes do not inherit the descriptor. It answers -1
// with errno set on failure, and on POSIX the mode 0666 is reduced by the umask.
int oeffneNeu(const fs::path& pfad) {
#ifdef _WIN32
    return ::_wopen(pfad.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
#else
    return ::open(pfad.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
#endif
}

// Flushes a file's content to the disk; answers errno, 0 when done.
int aufPlatte(const fs::path& pfad) {
#ifdef _WIN32
    // Reopens the file by its path, since no descriptor of the temporary file stays open between
    // calls.
    const int datei = ::_wopen(pfad.c_str(), _O_RDWR | _O_BINARY);
    if (datei < 0) {
        return errno;
    }
    const int ergebnis = ::_commit(datei) == 0 ? 0 : errno;
    ::_close(datei);
#else
    const int datei = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (datei < 0) {
        return errno;
    }
    // The flush result is taken before the close, so that close cannot overwrite errno.
    const int ergebnis = ::fsync(datei) == 0 ? 0 : errno;
    ::close(datei);
#endif
    return ergebnis;
}

// Gives the new file the target's permissions and owner, or keeps what the process gives new
// files (the temporary file was created with them) when there is no target.
void uebernimmRechte(const fs::path& neu, const fs::path& ziel) {
#ifdef _WIN32
    // On Windows only the permission bits are carried over; a missing target or a status error
    // leaves them as created.
    std::error_code fehler;
    const fs::file_status status = fs::status(ziel, fehler);
    if (!fehler && fs::exists(status)) {
        fs::permissions(neu, status.permissions(), fehler);
    }
#else
    // stat follows links, so the rights come from the file the target finally names; a missing
    // target ends here and the new file keeps the mode it was created with.
    struct stat alt {};
    if (::stat(ziel.c_str(), &alt) != 0) {
        return;
    }
    // Only root may give a file away; others keep their own (the group may still work).
    if (::chown(neu.c_str(), alt.st_uid, alt.st_gid) != 0) {
        // The fallback keeps the process as owner (uid -1 leaves it unchanged) and only tries to
        // set the target's group; its result is ignored.
        [[maybe_unused]] const int egal = ::chown(neu.c_str(), static_cast<uid_t>(-1), alt.st_gid);
    }
    ::chmod(neu.c_str(), alt.st_mode & 07777);
#endif
}

}  // namespace

fs::path ErsatzDatei::zielFuer(const fs::path& ziel) {
    // An empty path or one that ends in a separator, such as "daten/", names no file.
    if (!ziel.has_filename()) {
        throw DateiFehler(DateiFehler::Art::ZielUngeeignet, ziel, "Der Pfad nennt keine Datei",
                          code(std::errc::invalid_argument));
    }
    const fs::path endZiel = ohneVerweise(ziel);
    std::error_code fehler;
    // Status errors are swallowed: a missing end counts as not existing and is allowed, so only an
    // existing non-regular file is refused here.
    const fs::file_status status = fs::status(endZiel, fehler);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        std::string grund = keineDateiText(status.type());
        // The reason names the link's end only when a link was followed, so a user who gave a link
        // sees where it leads.
        if (endZiel != ziel) {
            grund += " (Verweis auf " + zeichensatz::ausDateiPfad(endZiel) + ")";
        }
        // A folder maps to EISDIR; every other non-regular type maps to EINVAL.
        throw DateiFehler(DateiFehler::Art::ZielUngeeignet, ziel, grund,
                          code(fs::is_directory(status) ? std::errc::is_a_directory : std::errc::invalid_argument));
    }
    // The error names the folder of the path as given, not of the link's end. It carries ENOTDIR
    // when something that is not a folder sits there, and ENOENT when nothing does.
    if (!fs::is_directory(ordnerVon(endZiel), fehler)) {
        const bool gibtEs = fs::exists(ordnerVon(endZiel), fehler);
        throw DateiFehler(DateiFehler::Art::ZielUngeeignet, ordnerVon(ziel), "Diesen Ordner gibt es nicht",
                          code(gibtEs ? std::errc::not_a_directory : std::errc::no_such_file_or_directory));
    }
    return endZiel;
}

// m_ziel is set from zielFuer before the body runs, so an unsuitable target throws before any
// temporary file exists.
ErsatzDatei::ErsatzDatei(const fs::path& ziel) : m_angegeben(ziel), m_ziel(zielFuer(ziel)) {
    const fs::path ordner = ordnerVon(m_ziel);
    for (int versuch = 0; versuch < kMaxVersuche; ++versuch) {
        fs::path kandidat = ordner / m_ziel.filename();
        // The temporary name sits beside the end target, so the later rename stays within one
        // folder: "daten.db" gives "daten.db.1a2b3c4d05.tmp".
        kandidat += "." + zufallsTeil() + ".tmp";
        const int datei = oeffneNeu(kandidat);
        // The file is closed at once, because only its name is reserved; the content comes later
        // through pfad(), schreibe or kopiereVon.
        if (datei >= 0) {
#ifdef _WIN32
            ::_close(datei);
#else
            ::close(datei);
#endif
            m_neu = std::move(kandidat);
            return;
        }
        // errno is read right after the failed open. Only EEXIST means the name is taken and
        // another one is tried; any other error ends the construction.
        if (errno != EEXIST) {
            systemFehler(errno);
        }
    }
    // All kMaxVersuche names were already taken.
    systemFehler(EEXIST);
}

ErsatzDatei::~ErsatzDatei() {
    // Runs only when the file was never taken over, and removal errors are ignored because a
    // destructor must not throw. m_neu is always set here: a constructor that did not set it
    // threw, and then no destructor runs.
    if (!m_uebernommen) {
        std::error_code egal;
        fs::remove(m_neu, egal);
        // The engine's journal, should a write into the file have been cut off.
        fs::path journal = m_neu;
        journal += "-journal";
        fs::remove(journal, egal);
    }
}

void ErsatzDatei::systemFehler(int errnoWert) const {
    // An errno of 0 becomes EIO, so a failure whose call left no errno still carries an error code
    // rather than success.
    const std::error_code ursache(errnoWert != 0 ? errnoWert : EIO, std::generic_category());
    throw DateiFehler(DateiFehler::Art::System, m_angegeben, systemFehlerText(ursache), ursache);
}

void ErsatzDatei::schreibe(std::string_view inhalt) {
    // errno is cleared first so that a failure which sets no errno shows up as 0 and is mapped to
    // EIO by systemFehler.
    errno = 0;
    std::FILE* aus = oeffneStrom(m_neu, "wb");
    if (aus == nullptr) {
        systemFehler(errno);
    }
    // An empty inhalt writes nothing and leaves the file empty, since "wb" truncates it.
    const bool geschrieben = std::fwrite(inhalt.data(), 1, inhalt.size(), aus) == inhalt.size();
    // The write's errno is kept before fclose can change it. fclose also flushes the buffer, so
    // its failure counts as a write failure.
    const int fehler = errno;
    if (std::fclose(aus) != 0 || !geschrieben) {
        systemFehler(fehler != 0 ? fehler : errno);
    }
}

void ErsatzDatei::kopiereVon(const fs::path& quelle) {
    errno = 0;
    // A source that cannot be opened is reported under its own path, not the target's.
    std::FILE* ein = oeffneStrom(quelle, "rb");
    if (ein == nullptr) {
        const std::error_code ursache(errno, std::generic_category());
        throw DateiFehler(DateiFehler::Art::System, quelle, systemFehlerText(ursache), ursache);
    }
    std::FILE* aus = oeffneStrom(m_neu, "wb");
    if (aus == nullptr) {
        // errno is saved before fclose(ein) can change it.
        const int fehler = errno;
        std::fclose(ein);
        systemFehler(fehler);
    }
    // 64 KiB per round, held on the stack.
    char puffer[1 << 16];
    int fehler = 0;
    for (;;) {
        const std::size_t gelesen = std::fread(puffer, 1, sizeof puffer, ein);
        if (gelesen > 0 && std::fwrite(puffer, 1, gelesen, aus) != gelesen) {
            fehler = errno != 0 ? errno : EIO;
            break;
        }
        // A short read ends the loop: at end of file the copy is done, and on a read error both
        // files are closed and the source is named. A 100000-byte source takes one full read of
        // 65536 and one of 34464, and both are written before the loop ends.
        if (gelesen < sizeof puffer) {
            if (std::ferror(ein) != 0) {
                std::fclose(ein);
                std::fclose(aus);
                const std::error_code ursache(errno != 0 ? errno : EIO, std::generic_category());
                throw DateiFehler(DateiFehler::Art::System, quelle, systemFehlerText(ursache), ursache);
            }
            break;
        }
    }
    std::fclose(ein);
    // Closing the output flushes its buffer; its failure is reported only when no write failed
    // before, so the first cause wins.
    if (std::fclose(aus) != 0 && fehler == 0) {
        fehler = errno != 0 ? errno : EIO;
    }
    if (fehler != 0) {
        systemFehler(fehler);
    }
}

void ErsatzDatei::bereiteVor() {
    // The rights are set before the flush, so the flush covers them as well.
    uebernimmRechte(m_neu, m_ziel);
    if (const int fehler = aufPlatte(m_neu); fehler != 0) {
        systemFehler(fehler);
    }
}

void ErsatzDatei::uebernehmen(bool ersetzen) {
    // A second call after success does nothing, so the file is never moved twice.
    if (m_uebernommen) {
        return;
    }
    // The target may have changed since the start (another program, a new link).
    m_ziel = zielFuer(m_angegeben);
    // bereiteVor runs after the fresh check, so the rights come from the target as it is now.
    bereiteVor();
    std::error_code fehler;
    if (ersetzen) {
        // rename replaces an existing target in one step.
        fs::rename(m_neu, m_ziel, fehler);
    } else {
        // A hard link is made only where no file is: nothing that appeared meanwhile is lost.
        fs::create_hard_link(m_neu, m_ziel, fehler);
        // Making the link fails with file_exists when the target exists, which makes the check and
        // the creation a single step.
        if (fehler == std::errc::file_exists) {
            throw DateiFehler(DateiFehler::Art::ZielVorhanden, m_angegeben, "Die Datei gibt es schon",
                              code(std::errc::file_exists));
        }
        if (!fehler) {
            std::error_code egal;
            // The target now names the new content; the temporary name is dropped so that only the
            // target remains.
            fs::remove(m_neu, egal);
        } else {
            // A file system without hard links: check, then rename.
            fehler.clear();
            if (fs::exists(m_ziel, fehler)) {
                throw DateiFehler(DateiFehler::Art::ZielVorhanden, m_angegeben, "Die Datei gibt es schon",
                              code(std::errc::file_exists));
            }
            fs::rename(m_neu, m_ziel, fehler);
        }
    }
    // Any remaining rename or link error is thrown for the path the caller gave.
    if (fehler) {
        throw DateiFehler(DateiFehler::Art::System, m_angegeben, systemFehlerText(fehler), fehler);
    }
    // The flag is set before sichereOrdner runs, so if that throws, the file stays in place and
    // the destructor leaves it alone.
    m_uebernommen = true;
    sichereOrdner(ordnerVon(m_ziel));
}

}  // namespace blockdb
