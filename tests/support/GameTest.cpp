/*
 * Ties the driver's taps to named pictures and texts, and leaves the resource and translation
 * checks to the destructor, so they cover the whole test body.
 */
#include "tests/support/GameTest.h"

#include "engine/Resources.h"
#include "frame/Translation.h"

namespace wardrun {

GameTest::GameTest(std::uint64_t seed, const std::string& now)
    : Driver(std::make_unique<Store>(), seed, parseLocalTime(now).value()) {}

GameTest::~GameTest() {
  EXPECT_EQ(takeBadResources(), std::vector<std::string>{});
  EXPECT_EQ(takeMissingTranslations(), std::vector<std::string>{});
}

void GameTest::tapPicture(std::string_view picture) {
  const Sprite* target = shownPicture(picture);
  // ASSERT_NE returns from this helper alone, so the calling test goes on.
  ASSERT_NE(target, nullptr) << picture << " is not on screen";
  tap(*target);
}

void GameTest::tapText(std::string_view text) {
  const Label* target = shownText(text);
  ASSERT_NE(target, nullptr) << '"' << text << "\" is not on screen";
  tap(*target);
}

}  // namespace wardrun
