/*
 * Gives each distinct registered name a unique short form of at most a fixed length, then answers
 * lookups by name. melde collects trimmed names in first-seen order, in m_namen and as keys of
 * m_formen with an empty form. vergib then runs two passes: names that already fit claim
 * themselves, and the rest get a form from leiteAb. Claimed forms are kept in m_vergeben as
 * schluessel() keys, so under OhneGrossKlein two forms that differ only in case collide. form and
 * geaendert give useful results only after vergib; before it every name maps to an empty string.
 */
#include "kurznamen.h"

#include "blockdb/bezeichner.h"
#include "csv_fehler.h"
#include "tools/utility.h"

namespace {

bool istTrenner(char zeichen) {
    return zeichen == ' ' || zeichen == '-' || zeichen == '_' || zeichen == '.' || zeichen == '/';
}

bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

// Example: "TRBB-GK2" becomes "TRBBGK2".
std::string ohneTrenner(std::string_view name) {
    std::string kompakt;
    for (char zeichen : name) {
        if (!istTrenner(zeichen)) {
            kompakt += zeichen;
        }
    }
    return kompakt;
}

// substr clamps the count, so a text shorter than laenge comes back whole.
std::string anfang(std::string_view text, size_t laenge) { return std::string(text.substr(0, laenge)); }

// The beginning cut so that the number at the end still fits; empty without such a number.
std::string mitEndNummer(std::string_view text, size_t laenge) {
    size_t ziffern = 0;
    // Counts the digits at the end, walking backwards from the last character.
    while (ziffern < text.size() && istZiffer(text[text.size() - 1 - ziffern])) {
        ++ziffern;
    }
    // Empty when there is no trailing number, when the number alone would fill laenge, or when the
    // text is all digits. With laenge 6, "TRBBGK2" has one digit, so "TRBBG" is kept and "2"
    // appended, giving "TRBBG2".
    if (ziffern == 0 || ziffern >= laenge || ziffern == text.size()) {
        return {};
    }
    return anfang(text.substr(0, text.size() - ziffern), laenge - ziffern) +
           std::string(text.substr(text.size() - ziffern));
}

}  // namespace

CKurzNamen::CKurzNamen(int laenge, Kuerzung kuerzung, Vergleich vergleich)
    : m_laenge(laenge < 1 ? 1 : laenge), m_kuerzung(kuerzung), m_vergleich(vergleich) {}

std::string CKurzNamen::schluessel(std::string_view form) const {
    return m_vergleich == Vergleich::OhneGrossKlein ? blockdb::kleinName(form) : std::string(form);
}

void CKurzNamen::melde(std::string_view name) {
    // The trimmed text is the key, so " A " and "A" are one name; duplicates are matched exactly
    // here, not under the comparison.
    std::string getrimmterName = ohneLeerzeichen(name);
    if (getrimmterName.empty() || m_formen.contains(getrimmterName)) {
        return;
    }
    m_formen.emplace(getrimmterName, std::string());
    m_namen.push_back(std::move(getrimmterName));
}

void CKurzNamen::vergib() {
    // Clearing first lets vergib be called again; it recomputes every form from scratch.
    m_vergeben.clear();
    const size_t laenge = static_cast<size_t>(m_laenge);
    for (const std::string& name : m_namen) {
        // frei only sees forms claimed earlier in this pass. Of two names that are equal under the
        // comparison, only the first keeps itself; the later one gets an empty form and is handled
        // in the second pass.
        const bool passt = name.size() <= laenge && frei(name);
        m_formen[name] = passt ? name : std::string();
        if (passt) {
            m_vergeben.insert(schluessel(name));
        }
    }
    // Every fitting name is claimed before any derivation, so a derived form never takes a fitting
    // name's text. Each derived form is claimed at once, so later names avoid it.
    for (const std::string& name : m_namen) {
        if (m_formen[name].empty()) {
            m_formen[name] = leiteAb(name);
            m_vergeben.insert(schluessel(m_formen[name]));
        }
    }
}

std::string CKurzNamen::leiteAb(const std::string& name) const {
    const size_t laenge = static_cast<size_t>(m_laenge);
    const std::string kompakt = ohneTrenner(name);
    const std::string nachAnfang = anfang(kompakt, laenge);
    const std::string nachNummer = mitEndNummer(kompakt, laenge);
    const bool nummerZuerst = m_kuerzung == Kuerzung::EndNummer;
    // Empty candidates fail frei. A compact name that is too long, or a missing trailing number,
    // just moves on to the next candidate.
    for (const std::string& form : {kompakt.size() <= laenge ? kompakt : std::string(),
                                    nummerZuerst ? nachNummer : nachAnfang,
                                    nummerZuerst ? nachAnfang : nachNummer}) {
        if (frei(form)) {
            return form;
        }
    }
    // Example with laenge 4 and kompakt "ABCDEF": "ABC1", "ABC2", … "ABC9", then "AB10". This
    // stops once the counter alone has more digits than laenge.
    for (int zaehler = 1;; ++zaehler) {
        const std::string nummer = zahlText(zaehler);
        if (nummer.size() > laenge) {
            break;
        }
        const std::string form = anfang(kompakt, laenge - nummer.size()) + nummer;
        if (frei(form)) {
            return form;
        }
    }
    throw CCsvFehler("Für \"" + name + "\" gibt es keine freie Kurzform mit höchstens " + zahlText(m_laenge) +
                     " Zeichen.");
}

// The static empty string lets a reference be returned for unknown names. The lookup is by exact
// trimmed name, not under the comparison.
const std::string& CKurzNamen::form(std::string_view name) const {
    static const std::string leer;
    const auto gefunden = m_formen.find(ohneLeerzeichen(name));
    return gefunden == m_formen.end() ? leer : gefunden->second;
}

std::vector<std::pair<std::string, std::string>> CKurzNamen::geaendert() const {
    std::vector<std::pair<std::string, std::string>> liste;
    for (const std::string& name : m_namen) {
        // melde always inserts into m_namen and m_formen together, so at finds every name.
        const std::string& kurz = m_formen.at(name);
        if (kurz != name) {
            liste.emplace_back(name, kurz);
        }
    }
    return liste;
}
