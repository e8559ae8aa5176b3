#pragma once

#include <string>
#include <string_view>

// Table, field and index names go into SQL text only through this unit.
namespace blockdb {

// Letters, digits and underscores, not starting with a digit, at most 64 characters.
bool istBezeichner(std::string_view name);
// The name in double quotes for SQL text; fails with kFehlerUngueltigerName for anything that
// is not a plain identifier.
std::string sqlName(std::string_view name);
// Names compare without regard to ASCII case, as the engine treats them.
bool gleicherName(std::string_view a, std::string_view b);
std::string kleinName(std::string_view name);

}  // namespace blockdb
