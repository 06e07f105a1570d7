/*
 * Follows scenes through a change, with and without the round fade: which is visible, which gets
 * updates and taps, and when the old one and its pictures are freed. Time moves only by tick() and
 * wait(), so the checks can look at exact moments within a fade. The last test ends looped sounds
 * in four ways, a change of scene among them.
 */
#include "engine/Audio.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frame/CustomActions.h"
#include "frame/Navigation.h"
#include "tests/support/StageTest.h"

namespace wardrun {
namespace {

struct CountingScene : Scene {
  CountingScene() {
    listen({.began = [this](Vec2) { return ++taps > 0; }});
    scheduleUpdate();
    // Waits until the scene is on stage.
    run(call([this] { ++entries; }));
  }
  void update(float /*seconds*/) override { ++updates; }

  int taps = 0;
  int entries = 0;
  int updates = 0;
};

class Scenes : public StageTest {
 protected:
  // The stage takes ownership, and the weak handle lets a test see when the scene has been
  // destroyed.
  static Weak<CountingScene> goToNewScene(double fade) {
    Build<CountingScene> next = make<CountingScene>();
    Weak<CountingScene> watched(&*next);
    goTo(std::move(next), fade);
    return watched;
  }
};

TEST_F(Scenes, TheRoundFadeRunsBothSwapsThemHalfwayAndHoldsInput) {
  const auto first = goToNewScene(kNoFade);
  tick();
  const auto second = goToNewScene(kFade);
  tap({1, 1});
  wait(0.5);
  // The new scene's actions already run while it is still hidden.
  EXPECT_EQ(second->entries, 1);
  EXPECT_TRUE(first->isVisible() && !second->isVisible());
  tick();
  EXPECT_TRUE(!first->isVisible() && second->isVisible());
  tap({1, 1});
  EXPECT_EQ(first->taps + second->taps, 0);
  // The first scene is ahead by the one tick it had before the second came. Since then both have
  // been updated equally.
  EXPECT_EQ(first->updates, second->updates + 1);

  wait(0.5);
  EXPECT_FALSE(first);
  tap({1, 1});
  EXPECT_EQ(second->taps, 1);
  EXPECT_EQ(second->entries, 1);
}

TEST_F(Scenes, ASecondReplacementDuringAFadeLeavesOnlyTheLastScene) {
  const auto skipped = goToNewScene(kFade);
  wait(0.2);
  const auto last = goToNewScene(kFade);
  wait(1.1);
  EXPECT_FALSE(skipped);
  // The stage holds nothing but the last scene, so neither the skipped one nor a remnant of a fade
  // stays behind.
  EXPECT_EQ(director().stage().children(), std::vector<Node*>{last.get()});
  EXPECT_TRUE(last->isVisible());
}

TEST_F(Scenes, LetGoOfThePicturesThatOnlyTheSceneThatHasGoneShowed) {
  scene().add(sprite("Splash.png"));
  scene().add(sprite("Icon.png"));
  const std::weak_ptr<Texture> left = texture("Splash.png");
  const std::weak_ptr<Texture> kept = texture("Icon.png");
  Build<Scene> next = make<Scene>();
  next->add(sprite("Icon.png"));
  goTo(std::move(next), kFade);
  tick();
  const std::weak_ptr<Texture> iris = texture("RoundFade.png");
  wait(0.6);
  EXPECT_FALSE(left.expired()) << "the old scene still shows";

  wait(0.5);
  EXPECT_TRUE(left.expired());
  // If the picture had been dropped, lock() would give null while texture() gave a picture.
  // Equality therefore shows that it was held throughout.
  EXPECT_EQ(kept.lock(), texture("Icon.png"));
  EXPECT_EQ(iris.lock(), texture("RoundFade.png")) << "every change of scene shows it";
}

TEST_F(Scenes, ALoopedSoundEndsWithItsActionHoweverThatEnds) {
  const std::function<void(Node*)> endings[] = {
      [this](Node*) { wait(1); },
      &Node::stopAllActions,
      &Node::removeFromParent,
      [this](Node*) { goToNewScene(kNoFade), tick(); },
  };
  for (const auto& end : endings) {
    Node* node = scene().add(make<Node>());
    node->run(sequence(together(SoundAction("spray.mp3", 0.9, Playback::kLooped), delay(5))));
    wait(0.5);
    EXPECT_EQ(audio().loopingEffects().size(), 1U);
    end(node);
    EXPECT_TRUE(audio().loopingEffects().empty());
  }
}

}  // namespace
}  // namespace wardrun
