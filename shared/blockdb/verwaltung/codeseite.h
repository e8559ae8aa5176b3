#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The code pages a FoxPro table may name in its code page mark, and the decoding of its texts
// into Windows-1252, the code page of every text in the planning data.
namespace blockdb {

enum class CodeSeite { Cp1252, Cp437, Cp850, Cp852, Cp1250 };

// The code page of a table's mark (header byte 29): 0x03 and 0x57 Windows-1252, 0x01 437,
// 0x02 850, 0x64 852, 0xC8 1250. No mark (0x00) and marks of other code pages are read as
// Windows-1252, so that the bytes at least survive unchanged.
CodeSeite codeSeiteAusKennung(std::uint8_t kennung);

// Characters without a Windows-1252 form become "?".
std::string nachCp1252(std::string_view text, CodeSeite seite);

}  // namespace blockdb
