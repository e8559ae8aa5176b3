/*
 * Tests for the replacement-file writer and for the set that commits several of them at once. The
 * writer puts new content in a separate file beside its real target. The target is replaced only
 * on uebernehmen, and it keeps its own permissions. Symbolic links are followed through to the
 * real file. Targets that are not ordinary files, or whose folder is missing, are refused when the
 * writer is constructed, and a writer that is never committed leaves nothing behind. A set commits
 * all of its files or none, and the last test checks the German error texts built from system
 * error numbers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "blockdb/dateifehler.h"
#include "blockdb/ersatzdatei.h"
#include "blockdb/ersatzsatz.h"
#include "blockdb/systemfehler.h"
#include "testordner.h"

namespace fs = std::filesystem;
using blockdb::DateiFehler;
using blockdb::ErsatzDatei;
using blockdb::ErsatzSatz;

namespace {

// Fixture over the per-test temporary folder, with helpers to list what is left in it and to read
// a file's permission bits.
class Ersatz : public Testordner {
protected:
    // Every name in the folder, so that a test sees leftovers.
    std::vector<std::string> namen() const {
        std::vector<std::string> liste;
        for (const auto& eintrag : fs::directory_iterator(m_ordner.pfad())) {
            liste.push_back(eintrag.path().filename().string());
        }
        // directory_iterator gives no fixed order, so the names are sorted before tests compare
        // them with a literal vector; any leftover temporary file would show up as an extra name.
        std::sort(liste.begin(), liste.end());
        return liste;
    }
    static unsigned modus(const std::string& datei) {
        struct stat status {};
        ::stat(datei.c_str(), &status);
        // Masks off the file type bits and keeps only permission, set-id and sticky bits, so a
        // result such as 0640 compares directly.
        return status.st_mode & 07777;
    }
};

// Sets the process's mask for new files for one test.
class Umask {
public:
    // umask returns the previous mask, which the destructor puts back; copying is deleted so the
    // mask is restored exactly once.
    explicit Umask(mode_t maske) : m_alt(::umask(maske)) {}
    ~Umask() { ::umask(m_alt); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_alt;
};

TEST_F(Ersatz, NeueDateiErscheintErstBeimUebernehmenMitDenUeblichenRechten) {
    // The usual creation mode 0666 masked by 027 gives 0666 & ~027 = 0640, the mode checked after
    // the commit.
    const Umask maske(027);
    {
        ErsatzDatei neu(pfad("T.MDB"));
        neu.schreibe("neu");
        // Before the commit only the temporary file exists and the target name is still absent.
        EXPECT_FALSE(fs::exists(pfad("T.MDB")));
        EXPECT_EQ(neu.pfad().parent_path(), m_ordner.pfad());  // beside the target: one rename
        neu.uebernehmen();
    }
    EXPECT_EQ(dateiInhalt(pfad("T.MDB")), "neu");
    EXPECT_EQ(modus(pfad("T.MDB")), 0640u);
    // After the commit no temporary file remains beside the target.
    EXPECT_EQ(namen(), std::vector<std::string>{"T.MDB"});
}

TEST_F(Ersatz, ErsetztesZielBehaeltSeineRechte) {
    schreibeDatei(pfad("T.MDB"), "alt");
    fs::permissions(pfad("T.MDB"), fs::perms(0604));
    schreibeDatei(pfad("QUELLE"), "kopiert");
    fs::permissions(pfad("QUELLE"), fs::perms(0600));
    ErsatzDatei neu(pfad("T.MDB"));
    neu.kopiereVon(pfad("QUELLE"));
    neu.uebernehmen();
    EXPECT_EQ(dateiInhalt(pfad("T.MDB")), "kopiert");
    // The replaced target keeps its own 0604 rather than taking the source's 0600.
    EXPECT_EQ(modus(pfad("T.MDB")), 0604u);
}

TEST_F(Ersatz, VerweisWirdDurchgeschriebenUndBleibtVerweis) {
    fs::create_directory(m_ordner.pfad() / "echt");
    schreibeDatei(pfad("echt/T.MDB"), "alt");
    fs::create_symlink("echt/T.MDB", m_ordner.pfad() / "VERWEIS.MDB");
    fs::create_symlink("VERWEIS.MDB", m_ordner.pfad() / "KETTE.MDB");
    ErsatzDatei neu(pfad("KETTE.MDB"));
    // KETTE.MDB points to VERWEIS.MDB, which points to echt/T.MDB; the whole chain is resolved, so
    // the temporary file lands in echt and the rename replaces the real file while both links stay
    // links.
    EXPECT_EQ(neu.pfad().parent_path(), m_ordner.pfad() / "echt");
    neu.schreibe("neu");
    neu.uebernehmen();
    EXPECT_TRUE(fs::is_symlink(m_ordner.pfad() / "VERWEIS.MDB"));
    EXPECT_TRUE(fs::is_symlink(m_ordner.pfad() / "KETTE.MDB"));
    EXPECT_EQ(dateiInhalt(pfad("echt/T.MDB")), "neu");
}

TEST_F(Ersatz, UngeeigneteZieleWerdenAbgelehntOhneSpur) {
    fs::create_directory(m_ordner.pfad() / "ORDNER.MDB");
    // ASSERT stops the test if the FIFO cannot be made, since one case below depends on it.
    ASSERT_EQ(::mkfifo(pfad("FIFO.MDB").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", m_ordner.pfad() / "GERAET.MDB");
    fs::create_symlink("fehlt/X.MDB", m_ordner.pfad() / "INS_LEERE.MDB");
    struct Fall {
        const char* name;
        const char* grund;
    };
    // Each target is refused in the constructor with ZielUngeeignet and its reason; the
    // missing-folder reason appears both for a path named directly and for one reached through a
    // dangling link.
    for (const Fall& fall : {Fall{"ORDNER.MDB", "Das Ziel ist ein Ordner, keine Datei"},
                             Fall{"FIFO.MDB", "Das Ziel ist eine Pipe (FIFO), keine gewöhnliche Datei"},
                             Fall{"GERAET.MDB", "Das Ziel ist ein Gerät, keine gewöhnliche Datei (Verweis auf /dev/null)"},
                             Fall{"fehlt/X.MDB", "Diesen Ordner gibt es nicht"},
                             Fall{"INS_LEERE.MDB", "Diesen Ordner gibt es nicht"}}) {
        SCOPED_TRACE(fall.name);
        try {
            ErsatzDatei neu(pfad(fall.name));
            ADD_FAILURE() << "angenommen";
        } catch (const DateiFehler& fehler) {
            EXPECT_EQ(fehler.art(), DateiFehler::Art::ZielUngeeignet);
            EXPECT_EQ(fehler.grund(), fall.grund);
        }
    }
    // Only the prepared entries remain: a refused constructor leaves no temporary file and creates
    // nothing under fehlt.
    EXPECT_EQ(namen(), (std::vector<std::string>{"FIFO.MDB", "GERAET.MDB", "INS_LEERE.MDB", "ORDNER.MDB"}));
}

TEST_F(Ersatz, OhneErsetzenBleibtEineVorhandeneDatei) {
    std::optional<ErsatzDatei> neu;
    neu.emplace(pfad("T.MDB"));
    neu->schreibe("neu");
    schreibeDatei(pfad("T.MDB"), "inzwischen");  // appeared after the check
    try {
        // With false the commit refuses a target that exists at commit time, even one that
        // appeared after construction, and names it in ZielVorhanden.
        neu->uebernehmen(false);
        ADD_FAILURE() << "ersetzt";
    } catch (const DateiFehler& fehler) {
        EXPECT_EQ(fehler.art(), DateiFehler::Art::ZielVorhanden);
        EXPECT_EQ(fehler.pfad(), fs::path(pfad("T.MDB")));
    }
    // Destroying the uncommitted writer removes its temporary file, which the name list then
    // confirms.
    neu.reset();
    EXPECT_EQ(dateiInhalt(pfad("T.MDB")), "inzwischen");
    EXPECT_EQ(namen(), std::vector<std::string>{"T.MDB"});

    // With false and no existing target the commit goes through as usual.
    ErsatzDatei zweite(pfad("FREI.MDB"));
    zweite.schreibe("neu");
    zweite.uebernehmen(false);
    EXPECT_EQ(dateiInhalt(pfad("FREI.MDB")), "neu");
    EXPECT_EQ(namen(), (std::vector<std::string>{"FREI.MDB", "T.MDB"}));
}

TEST_F(Ersatz, ZweiSchreiberHabenJeEigeneDateien) {
    ErsatzDatei erster(pfad("T.MDB"));
    ErsatzDatei zweiter(pfad("T.MDB"));
    // Each writer has its own temporary name, so contents never mix; committing in turn means the
    // last commit wins, here "b" over 100000 bytes.
    EXPECT_NE(erster.pfad(), zweiter.pfad());
    erster.schreibe(std::string(100000, 'a'));
    zweiter.schreibe("b");
    erster.uebernehmen();
    EXPECT_EQ(dateiInhalt(pfad("T.MDB")), std::string(100000, 'a'));
    zweiter.uebernehmen();
    EXPECT_EQ(dateiInhalt(pfad("T.MDB")), "b");
}

TEST_F(Ersatz, NichtUebernommenWirdEntfernt) {
    schreibeDatei(pfad("T.MDB"), "alt");
    {
        ErsatzDatei neu(pfad("T.MDB"));
        neu.schreibe("halb");
    }
    // Leaving scope without uebernehmen deletes the temporary file and leaves the old target as it
    // was.
    EXPECT_EQ(dateiInhalt(pfad("T.MDB")), "alt");
    EXPECT_EQ(namen(), std::vector<std::string>{"T.MDB"});
}

TEST_F(Ersatz, SatzErsetztAlleDateien) {
    schreibeDatei(pfad("A"), "alt A");
    {
        ErsatzSatz satz;
        satz.neu(pfad("A"), "neu A");
        satz.neu(pfad("B"), "neu B");
        // B did not exist before; the set creates it while replacing A.
        satz.uebernehmen();
    }
    EXPECT_EQ(dateiInhalt(pfad("A")), "neu A");
    EXPECT_EQ(dateiInhalt(pfad("B")), "neu B");
    EXPECT_EQ(namen(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(Ersatz, SatzScheitertGanzWennEinZielUnbrauchbarWird) {
    schreibeDatei(pfad("A"), "alt A");
    schreibeDatei(pfad("B"), "alt B");
    {
        ErsatzSatz satz;
        satz.neu(pfad("A"), "neu A");
        satz.neu(pfad("B"), "neu B");
        satz.neu(pfad("C"), "neu C");
        satz.neu(pfad("D"), "neu D");
        // C was queued while still free, so it becomes unsuitable only at commit time.
        fs::create_directory(m_ordner.pfad() / "C");  // C cannot be replaced any more
        try {
            satz.uebernehmen();
            ADD_FAILURE() << "übernommen";
        } catch (const DateiFehler& fehler) {
            EXPECT_EQ(fehler.pfad(), fs::path(pfad("C")));
            EXPECT_EQ(fehler.grund(), "Das Ziel ist ein Ordner, keine Datei");
        }
    }
    // A and B keep their old contents and D is never created; the only addition is the directory C
    // made above.
    EXPECT_EQ(dateiInhalt(pfad("A")), "alt A");
    EXPECT_EQ(dateiInhalt(pfad("B")), "alt B");
    EXPECT_EQ(namen(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(SystemFehler, DeutschMitDemTextDesSystems) {
    // Each text is a German phrase followed by the system's own message in parentheses, for plain
    // errno values and for std::error_code alike.
    EXPECT_EQ(blockdb::systemFehlerText(ENOSPC), "Kein Platz mehr auf dem Datenträger (No space left on device)");
    EXPECT_EQ(blockdb::systemFehlerText(EACCES), "Keine Berechtigung (Permission denied)");
    EXPECT_EQ(blockdb::systemFehlerText(std::make_error_code(std::errc::read_only_file_system)),
              "Der Datenträger ist schreibgeschützt (Read-only file system)");
    EXPECT_EQ(blockdb::systemFehlerText(EDOM), "Numerical argument out of domain");  // no German text: the original
}

}  // namespace
