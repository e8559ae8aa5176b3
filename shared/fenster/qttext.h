#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

// The core keeps its texts as Windows-1252 bytes; windows speak QString. Paths are never
// texts of the plan: they go between QString and std::filesystem::path directly.
namespace qttext {

QString ausKern(std::string_view cp1252);
// Characters without a Windows-1252 form become "?" (as in the rest of the core).
std::string inKern(const QString& text);

QString ausPfad(const std::filesystem::path& pfad);
std::filesystem::path inPfad(const QString& pfad);

}  // namespace qttext
