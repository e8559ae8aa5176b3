#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Short forms of names for text fields of a fixed size (course names, subject short names,
// teacher signs, class marks): every distinct name gets one form of at most `laenge`
// characters, and no two names share a form. A name that fits keeps its form, also when a
// longer name registered before it would shorten to the same text.
class CKurzNamen {
public:
    // What a shortened form keeps first.
    enum class Kuerzung {
        Anfang,     // the first characters: "K3_Q1" -> "K3"
        EndNummer,  // the beginning and the number at the end: "TRBB-GK2" -> "TRBBG2"
    };

    // Whether two forms that differ only in the case of ASCII letters are one, as they are
    // for a unique index of the Block database (teacher signs).
    enum class Vergleich { Genau, OhneGrossKlein };

    CKurzNamen(int laenge, Kuerzung kuerzung, Vergleich vergleich = Vergleich::Genau);

    // Registers a name (blanks around it removed); empty names are ignored, a name
    // registered again keeps its first place.
    void melde(std::string_view name);
    // Gives every registered name its form: the names that fit keep theirs (the first of
    // several that are one under the comparison; the others count as not fitting); the others, in
    // order of registration, get the first free of: the name without separators (blank, "-",
    // "_", ".", "/"), then that shortened by the chosen kind and by the other kind, then the
    // shortened beginning followed by a counter. CCsvFehler when the counters run out.
    void vergib();

    // The form of a registered name (blanks around it removed); empty for any other name.
    const std::string& form(std::string_view name) const;
    // Names whose form differs from the name, in order of registration: (name, form).
    std::vector<std::pair<std::string, std::string>> geaendert() const;
    // Whether a name already has this form (under the comparison).
    bool belegt(std::string_view form) const { return m_vergeben.contains(schluessel(form)); }

private:
    std::string leiteAb(const std::string& name) const;
    bool frei(const std::string& form) const { return !form.empty() && !belegt(form); }
    std::string schluessel(std::string_view form) const;

    int m_laenge;
    Kuerzung m_kuerzung;
    Vergleich m_vergleich;
    std::vector<std::string> m_namen;
    std::map<std::string, std::string> m_formen;
    std::set<std::string> m_vergeben;  // forms given, as schluessel()
};
