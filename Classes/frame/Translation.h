// Turns the game's English texts into those of the player's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Plist.h"

namespace wardrun {

// The values of `LanguageID`, and the columns of the table.
enum Language { kEnglish, kFrench, kGerman, kDutch, kChinese, kItalian, kIndonesian, kKorean };
inline constexpr int kLanguageCount = 8;

// The translation table: from a text key to its string in each language.
inline Plist towerPositions;

void loadTranslations();

// `LanguageID`, or English when that names no language.
Language currentLanguage();

// The current language's string for `key`; failing that the English one, failing that the key.
std::string MultiLanguage(std::string_view key);

// The keys asked for since the last call that the table lacks, each once.
std::vector<std::string> takeMissingTranslations();

// The picture of the game's title in the current language.
std::string titlePicture();

}  // namespace wardrun
