/*
 * Makes CLI11 speak German. The help formatter gets German labels, the value type names of
 * subcommand options are renamed, and error texts are translated by a list of regular expressions
 * over CLI11's English messages, keeping the names and values they quote. bereiteDeutscheHilfeVor
 * must run before the commands are added, because it sets defaults that new options inherit.
 * schliesseDeutscheHilfeAb must run after, because it walks the commands that exist by then. The
 * German validators below write their own messages, which deutscheMeldung keeps.
 */
#include "deutschecli.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <utility>

namespace {

// "12.000000" as CLI11 prints numbers of its range checks -> "12".
std::string zahl(const std::string& text) {
    // Only an all-zero fraction is cut: "12.000000" and "12." become "12", while "12.5" stays as
    // it is.
    const auto punkt = text.find('.');
    if (punkt != std::string::npos && text.find_first_not_of('0', punkt + 1) == std::string::npos) {
        return text.substr(0, punkt);
    }
    return text;
}

struct Muster {
    std::regex ausdruck;
    std::function<std::string(const std::smatch&)> deutsch;
};

// Built once on first use; the order matters because the first matching pattern wins, so the
// subcommand pattern must precede the general "... is required" one.
const std::vector<Muster>& muster() {
    static const std::vector<Muster> liste = [] {
        std::vector<Muster> m;
        auto neu = [&m](const char* ausdruck, std::function<std::string(const std::smatch&)> deutsch) {
            m.push_back({std::regex(ausdruck), std::move(deutsch)});
        };
        neu(R"(^A subcommand( is required)?$|^Requires at least \d+ subcommands?.*)",
            [](const std::smatch&) { return std::string("Es fehlt ein Befehl."); });
        neu(R"(^(.+) is required$)", [](const std::smatch& t) { return t[1].str() + " fehlt."; });
        neu(R"(^The following arguments? (?:was|were) not expected: (.+)$)",
            [](const std::smatch& t) { return "Unerwartete Angabe: " + t[1].str() + "."; });
        // An upper bound above 1e100 counts as no bound, and the text then says only that the
        // value is no number above 0. Otherwise both bounds go through zahl: "--n: Value 9 not in
        // range 1.000000 to 5.000000" becomes "--n: 9 liegt nicht zwischen 1 und 5.".
        neu(R"(^(.+): Value (.+) not in range (.+) to (.+)$)", [](const std::smatch& t) {
            const double oben = std::strtod(t[4].str().c_str(), nullptr);
            if (oben > 1e100) {
                return t[1].str() + ": " + t[2].str() + " ist keine Zahl über 0.";
            }
            return fmt::format("{}: {} liegt nicht zwischen {} und {}.", t[1].str(), t[2].str(), zahl(t[3].str()),
                               zahl(t[4].str()));
        });
        neu(R"(^(.+): (.+) not in \{(.*)\}$)", [](const std::smatch& t) {
            return t[1].str() + ": " + t[2].str() + " gibt es nicht (möglich: " + t[3].str() + ").";
        });
        neu(R"(^(.+): Failed parsing number: (.+)$)",
            [](const std::smatch& t) { return t[1].str() + ": " + t[2].str() + " ist keine Zahl."; });
        neu(R"(^The value (.+) is not an allowed value for (.+)$)",
            [](const std::smatch& t) { return t[2].str() + ": " + t[1].str() + " ist keine gültige Angabe."; });
        neu(R"(^Could not convert: (.+) = (.*)$)",
            [](const std::smatch& t) { return t[1].str() + ": " + t[2].str() + " ist keine gültige Angabe."; });
        neu(R"(^(.+): too many inputs for a flag$)",
            [](const std::smatch& t) { return t[1].str() + " ist ein Schalter und nimmt keinen Wert."; });
        // Either alternative may match, so the lambda takes the group that matched: "Expected
        // exactly 1 argument to --save, got 0" gives "--save braucht einen Wert.".
        neu(R"(^Expected exactly \d+ arguments? to (.+), got \d+$|^(.+): \d+ required .* missing$)",
            [](const std::smatch& t) { return (t[1].matched ? t[1].str() : t[2].str()) + " braucht einen Wert."; });
        neu(R"(^Expected at least \d+ arguments? to (.+), got \d+$|^(.+): At (?:least|Most) .*$)",
            [](const std::smatch& t) {
                return (t[1].matched ? t[1].str() : t[2].str()) + ": die Zahl der Werte stimmt nicht.";
            });
        neu(R"(^(.+) requires (.+)$)", [](const std::smatch& t) {
            return t[1].str() + " geht nur zusammen mit " + t[2].str() + ".";
        });
        neu(R"(^(.+) excludes (.+)$)", [](const std::smatch& t) {
            return t[1].str() + " und " + t[2].str() + " schließen einander aus.";
        });
        return m;
    }();
    return liste;
}

// `eigenerText`: the message may come from one of the German checks below, which is kept.
std::string uebersetzt(const std::string& englisch, bool eigenerText) {
    std::smatch treffer;
    for (const Muster& eintrag : muster()) {
        if (std::regex_match(englisch, treffer, eintrag.ausdruck)) {
            return eintrag.deutsch(treffer);
        }
    }
    // An unmatched validator text only gets a period, since it may already be German; any other
    // unmatched English text is kept in parentheses behind a general German sentence.
    return eigenerText ? englisch + "." : "Der Aufruf ist so nicht möglich (" + englisch + ").";
}

}  // namespace

void bereiteDeutscheHilfeVor(CLI::App& app) {
    auto format = std::make_shared<CLI::Formatter>();
    format->label("Usage", "Aufruf");
    format->label("OPTIONS", "OPTIONEN");
    format->label("SUBCOMMAND", "BEFEHL");
    format->label("SUBCOMMANDS", "BEFEHLE");
    format->label("Positionals", "Argumente");
    format->label("REQUIRED", "PFLICHT");
    format->label("Needs", "braucht");
    format->label("Excludes", "schließt aus");
    format->label("Env", "Umgebung");
    app.formatter(format);
    // Set before any option is added, so every option created later starts in the group
    // "Optionen".
    app.option_defaults()->group("Optionen");
    app.set_help_flag("-h,--help", "Diese Hilfe zeigen");
}

void schliesseDeutscheHilfeAb(CLI::App& app) {
    static const std::map<std::string, std::string> typen = {
        {"TEXT", "TEXT"}, {"INT", "ZAHL"}, {"UINT", "ZAHL"}, {"FLOAT", "ZAHL"}};
    // An empty filter lists every direct subcommand; the top-level app's own options keep their
    // CLI11 type names.
    for (CLI::App* befehl : app.get_subcommands({})) {
        befehl->group("Befehle");
        if (CLI::Option* hilfe = befehl->get_help_ptr()) {
            hilfe->group("Optionen");
        }
        for (CLI::Option* option : befehl->get_options()) {
            if (const auto typ = typen.find(option->get_type_name()); typ != typen.end()) {
                option->type_name(typ->second);
            }
        }
    }
}

std::string deutscheMeldung(const CLI::Error& fehler) {
    // A ValidationError comes from an option check, possibly one of the German validators below.
    // The patterns are still tried first, and an unmatched text is then kept rather than wrapped.
    const bool eigenerText = dynamic_cast<const CLI::ValidationError*>(&fehler) != nullptr;
    return uebersetzt(fehler.what(), eigenerText) + " Aufruf mit --help zeigt, was geht.";
}

CLI::Validator zahlZwischen(long long min, long long max) {
    return CLI::Validator(
        [min, max](std::string& wert) {
            // errno is cleared first because strtoll sets it only on failure. The test rejects an
            // empty value, trailing characters such as "12x", overflow, and anything outside
            // min..max.
            errno = 0;
            char* ende = nullptr;
            const long long zahlWert = std::strtoll(wert.c_str(), &ende, 10);
            if (wert.empty() || *ende != '\0' || errno == ERANGE || zahlWert < min || zahlWert > max) {
                return fmt::format("{} ist keine ganze Zahl von {} bis {}", wert, min, max);
            }
            return std::string();
        },
        fmt::format("von {} bis {}", min, max));
}

CLI::Validator positiveZahl() {
    return CLI::Validator(
        [](std::string& wert) {
            errno = 0;
            char* ende = nullptr;
            const double zahlWert = std::strtod(wert.c_str(), &ende);
            // isfinite rejects "inf" and "nan", which strtod accepts; zero and negatives fail the
            // last test.
            if (wert.empty() || *ende != '\0' || errno == ERANGE || !std::isfinite(zahlWert) || zahlWert <= 0) {
                return wert + " ist keine Zahl über 0";
            }
            return std::string();
        },
        "über 0");
}

CLI::Validator eineVon(const std::vector<std::string>& namen) {
    std::string liste;
    for (const std::string& name : namen) {
        liste += (liste.empty() ? "" : ", ") + name;
    }
    // The list is joined once and copied into the lambda; the comparison is exact, so "Fast" is
    // refused.
    return CLI::Validator(
        [namen, liste](std::string& wert) {
            for (const std::string& name : namen) {
                if (wert == name) {
                    return std::string();
                }
            }
            return wert + " gibt es nicht (möglich: " + liste + ")";
        },
        "{" + liste + "}");
}
