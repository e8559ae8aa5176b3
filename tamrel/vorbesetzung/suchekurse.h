#pragma once

#include <string>
#include <vector>

namespace blockdb {
class Datenbank;
}
struct CTamrelZustand;

// The courses of a subject that an enrolment can take, as two parallel lists in the table
// order of kurs: the course ids (KS_VFP_ID) and the trimmed course names (KS_BEZ).
struct KursKandidaten {
    std::vector<std::string> ids;
    std::vector<std::string> namen;
};

// SucheKurse: the courses of the school year `schuljahrId` with year group `jahrgangsstufe`
// ("11", "12", "50") and course kind `kursArt` ("L" or "K") whose subject is `fachId` in the
// subject columns KS_FA_ID1/KS_FA_ID2 (year selector "12") or KS_FA_ID3/KS_FA_ID4 (any other
// selector). Answers whether there were any; without any, `kandidaten` stays untouched.
bool SucheKurse(blockdb::Datenbank& datenbank, const std::string& schuljahrId, const std::string& fachId,
                const std::string& kursArt, const std::string& jahrgangsstufe, const std::string& jahr,
                KursKandidaten& kandidaten);
// The same on the current Block database of the state (opened and closed again).
bool SucheKurse(const CTamrelZustand& zustand, const std::string& fachId, const std::string& kursArt,
                const std::string& jahrgangsstufe, const std::string& jahr, KursKandidaten& kandidaten);
