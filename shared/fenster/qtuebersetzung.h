#pragma once

// Qt's own dialogs (print, preview, page setup, fonts, files) speak German when the Debian
// package qt6-translations-l10n is installed. Call once after the application object exists.
namespace qtuebersetzung {

// Answers whether the German translation of Qt was found and installed.
bool ladeDeutsch();

}  // namespace qtuebersetzung
