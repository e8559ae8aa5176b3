#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace blockdb {
class Datenbank;
}

// A block (rail) of the school year as the lists show it.
struct CBlockEintrag {
    std::string id;   // BL_VFP_ID without trailing blanks
    std::string bez;  // BL_BEZ
    int stunden = 0;  // BL_STD, 0 when empty

    // The line of the block list: the name in six characters and the hours ("GK1    3").
    std::string listenText() const;
};

// Reads blocks, their courses and course names from an open Block database with bound
// parameters. Identifiers compare without trailing blanks.
class CBlockLeser {
public:
    explicit CBlockLeser(blockdb::Datenbank& datenbank);

    // The blocks whose BL_SCHJ is the school year's id, in table order.
    std::vector<CBlockEintrag> bloecke(const std::string& schuljahrId);
    // The identifiers of the courses placed in the block (ckkurs), in table order.
    std::vector<std::string> kurseImBlock(const std::string& blockId);
    // KS_BEZ of the course; the identifier itself when it names no course.
    const std::string& kursName(const std::string& kursId);

private:
    blockdb::Datenbank& m_datenbank;
    std::unordered_map<std::string, std::string> m_kursNamen;
    bool m_kurseGelesen = false;
};
