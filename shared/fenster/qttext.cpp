/*
 * Converts between the core's Windows-1252 byte strings and QString through UTF-8, and between
 * QString and filesystem paths without any code page.
 */
#include "qttext.h"

#include "blockdb/zeichensatz.h"

namespace qttext {

QString ausKern(std::string_view cp1252) {
    const std::string utf8 = zeichensatz::cp1252NachUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string inKern(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return zeichensatz::utf8NachCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

// On Windows the path goes through wide strings, so no narrow code page touches it. Elsewhere its
// bytes are read and written as UTF-8, as fromStdString and toStdString assume.
QString ausPfad(const std::filesystem::path& pfad) {
#ifdef _WIN32
    return QString::fromStdWString(pfad.wstring());
#else
    return QString::fromStdString(pfad.string());
#endif
}

std::filesystem::path inPfad(const QString& pfad) {
#ifdef _WIN32
    return std::filesystem::path(pfad.toStdWString());
#else
    return std::filesystem::path(pfad.toStdString());
#endif
}

}  // namespace qttext
