/*
 * Tests the lookup of texts with a small table of its own, then checks the shipped table row by
 * row. Both use the global towerPositions, which holds the table, and LanguageID, which chooses
 * the text within a row.
 */
#include "frame/Translation.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/Fonts.h"
#include "engine/Resources.h"
#include "frame/Globals.h"
#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

class Translation : public testing::Test {
 protected:
  // The table and the language are global and would otherwise leak into the next test.
  ~Translation() override {
    resetGlobals();
    towerPositions = {};
  }
};

// The conversions of a printf format, in order. A per cent sign before a blank is plain text.
std::vector<std::string> placeholders(const std::string& text) {
  std::vector<std::string> found;
  for (auto start = text.find('%'); start != text.npos; start = text.find('%', start + 1)) {
    // Skips width and precision to reach the conversion letter: "%d of %.1f" gives "%d" and
    // "%.1f", while "50% off" gives nothing.
    const auto last = text.find_first_not_of("0123456789.", start + 1);
    if (last == text.npos || std::string_view("difs%").find(text[last]) == text.npos) continue;
    found.push_back(text.substr(start, last - start + 1));
    // Continues after the conversion, so that the second sign of "%%" does not begin another one.
    start = last;
  }
  return found;
}

TEST_F(Translation, FallsBackToEnglishAndThenToTheKey) {
  const TempDir folder;
  towerPositions = loadPlist(folder.write("table.plist", R"(<plist><dict>
      <key>yes</key><array><string>Yes</string><string>Oui</string><string/></array>
      <key>none</key><array/></dict></plist>)"));

  LanguageID = kFrench;
  EXPECT_EQ(MultiLanguage("yes"), "Oui");
  EXPECT_EQ(titlePicture(), "Hospital_title_FRENCH.png");
  // The row has three texts, the last of them empty, and the last two numbers are no languages at
  // all. Each case falls back to the first text.
  for (const int language : {int{kGerman}, int{kKorean}, -1, kLanguageCount}) {
    LanguageID = language;
    EXPECT_EQ(MultiLanguage("yes"), "Yes") << language;
    EXPECT_EQ(MultiLanguage("none"), "none");
    EXPECT_EQ(MultiLanguage("absent"), "absent");
  }
  EXPECT_EQ(titlePicture(), "Hospital_title_ENGLISH.png");
  // Both keys were looked up four times but are reported once. Falling back to English is not
  // reported.
  EXPECT_THAT(takeMissingTranslations(), testing::ElementsAre("none", "absent"));
}

TEST_F(Translation, TheShippedTableIsCompleteInEveryLanguage) {
  loadTranslations();
  ASSERT_THAT(takeBadResources(), testing::IsEmpty());
  // An empty table would pass the loop below without a single check.
  ASSERT_FALSE(towerPositions.keys().empty());

  std::set<std::string> seen;
  for (const std::string& key : towerPositions.keys()) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(seen.insert(key).second) << "the key stands twice";
    EXPECT_EQ(std::ssize(towerPositions.texts(key)), kLanguageCount);
    for (const std::string& text : towerPositions.texts(key)) {
      EXPECT_FALSE(text.empty());
      EXPECT_TRUE(hasAllGlyphs(text)) << text;
      // The key serves as the model: a text needs the same conversions in the same order, since
      // the arguments are passed by position.
      EXPECT_EQ(placeholders(text), placeholders(key)) << text;
    }
  }
}

}  // namespace
}  // namespace wardrun
