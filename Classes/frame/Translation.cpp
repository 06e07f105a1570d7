/*
 * Looks texts up in a table loaded once, by key and then by language column. `loadTranslations`
 * has to run first, or each key comes back as its own text and is noted as missing.
 */
#include "frame/Translation.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "frame/Globals.h"

namespace wardrun {
namespace {

// Indexed by `Language`, so the order has to follow that enum.
constexpr const char* kTitlePictures[kLanguageCount] = {
    "Hospital_title_ENGLISH.png",    "Hospital_title_FRENCH.png", "Hospital_title_GERMAN.png",
    "Hospital_title_DUTCH.png",      "Hospital_title_CHINES.png", "Hospital_title_ITALIAN.png",
    "Hospital_title_INDONESIAN.png", "Hospital_title_KORIA.png",
};

std::vector<std::string> missingKeys;

}  // namespace

void loadTranslations() {
  towerPositions = loadPlist("Multilanguage.plist");
}

Language currentLanguage() {
  const bool known = LanguageID >= 0 && LanguageID < kLanguageCount;
  return known ? static_cast<Language>(LanguageID) : kEnglish;
}

std::string MultiLanguage(std::string_view key) {
  const auto strings = towerPositions.texts(key);
  // The chosen language is tried before English. A row may be short or have empty cells: a Korean
  // lookup, column 7, in a row of three strings falls through to column 0.
  for (const std::size_t column : {currentLanguage(), kEnglish}) {
    if (column < strings.size() && !strings[column].empty()) return strings[column];
  }
  logDebug("{}", key);
  if (std::ranges::find(missingKeys, key) == missingKeys.end()) missingKeys.emplace_back(key);
  return std::string(key);
}

std::vector<std::string> takeMissingTranslations() {
  return std::exchange(missingKeys, {});
}

std::string titlePicture() {
  return kTitlePictures[currentLanguage()];
}

}  // namespace wardrun
