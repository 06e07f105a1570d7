/*
 * Checks particle systems through small effect files written by the tests and, at the end, through
 * those the game ships. The fixture turns key and value pairs into a plist, a test adds its system
 * to the scene and lets ticks pass, and a RecordingCanvas tells where pictures would land. Weak
 * handles show whether a system has removed itself.
 */
#include "engine/Particles.h"

#include <fmt/core.h>

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/ParticleEffect.h"
#include "engine/Plist.h"
#include "engine/Resources.h"
#include "tests/engine/RecordingCanvas.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StageTest.h"
#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

class Particles : public StageTest {
 protected:
  using Keys = std::vector<std::pair<std::string, std::string>>;

  std::string effect(const Keys& keys) {
    std::string text = "<key>pictures</key><array><string>Particle_Star.png</string></array>";
    for (const auto& [key, value] : keys) {
      text += fmt::format("<key>{}</key><string>{}</string>", key, value);
    }
    return folder_.write(std::to_string(++files_), "<plist><dict>" + text + "</dict></plist>");
  }
  auto drawn() { return RecordingCanvas::record(scene()); }
  void expectOneAt(Vec2 place) {
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_NEAR(drawn()[0].box.centre().x, place.x, 0.1);
    EXPECT_NEAR(drawn()[0].box.centre().y, place.y, 0.1);
  }

 private:
  TempDir folder_;
  int files_ = 0;
};

TEST_F(Particles, EmitsForItsDurationInItsTintAndThenRemovesItself) {
  const Color red{255, 0, 0};
  const Weak<ParticleSystem> system = scene().add(
      particles(effect({{"burst", "5"}, {"rate", "20"}, {"duration", "0.5"}})).tinted(red));
  // The last line compares the game's next random number with the first of a stream seeded with 1,
  // so a single draw by the system in between would show.
  seedRandom(1);
  tick();
  EXPECT_EQ(system->particleCount(), 5);
  EXPECT_EQ(drawn()[0].color, red);
  wait(0.9);
  // The burst gives 5, and half a second at 20 a second gives 10 more; none has died yet.
  EXPECT_EQ(system->particleCount(), 15);
  EXPECT_LT(drawn()[0].color.a, kOpaque / 2);
  wait(0.5);
  EXPECT_TRUE(system);
  wait(0.2);
  EXPECT_FALSE(system);
  EXPECT_EQ(arc4random(), RandomStream(1).next()) << "it drew on the game's chance";
}

TEST_F(Particles, FliesFallsAndCircles) {
  // Gravity of 40 pulls down 40 / 2 = 20 in a second, and drag of 10 stops a speed of 100 after
  // about 100 / 10 = 10. Halfway through its life the radius is already at 60 of 80, so it grows
  // faster at first.
  const std::pair<Keys, Vec2> kAfterASecond[] = {
      {{{"angle", "0"}, {"speed", "100"}, {"gravity", "40"}}, {100, -20}},
      {{{"angle", "90"}, {"speed", "100"}, {"drag", "10"}, {"x", "7"}}, {7, 10}},
      {{{"angle", "0"}, {"radius", "0"}, {"endRadius", "80"}, {"orbit", "90"}}, {0, 60}},
  };
  for (auto [keys, place] : kAfterASecond) {
    keys.insert(keys.end(), {{"burst", "1"}, {"life", "2"}});
    scene().removeAllChildren();
    scene().add(particles(effect(keys)));
    // The first tick emits the particle, the other sixty are its second of flight.
    tick(61);
    expectOneAt(place);
  }
}

TEST_F(Particles, StaysWithTheSystemItsParentOrTheScreen) {
  // A grouped particle follows both moves, 200 + 20; a relative one follows the parent but not the
  // system, 200 + 10; a free one stays where it was emitted, 100 + 10.
  const std::pair<std::string, Vec2> kPlaces[] = {
      {"grouped", {220, 0}}, {"relative", {210, 0}}, {"free", {110, 0}}};
  for (const auto& [position, place] : kPlaces) {
    Node* parent = scene().add(make<Node>().at(100, 0));
    Node* system = parent->add(particles(effect({{"burst", "1"}, {"position", position}})));
    system->setPosition({10, 0});
    tick();
    parent->setPosition({200, 0});
    system->setPosition({20, 0});
    expectOneAt(place);
    parent->removeFromParent();
  }
}

TEST_F(Particles, ABadEffectIsReportedOnceAndShowsNothing) {
  // In turn: no such file, an unknown key, a range with its ends the wrong way round, an unknown
  // position, a life of zero, and an endless effect with a huge rate.
  for (const std::string& name :
       {std::string("Absent.plist"), effect({{"sped", "1"}}), effect({{"speed", "9 to 1"}}),
        effect({{"position", "loose"}}), effect({{"burst", "1"}, {"life", "0"}}),
        effect({{"rate", "1e30"}, {"duration", "-1"}})}) {
    const LogCapture log;
    const Weak<ParticleSystem> system = scene().add(particles(name));
    tick();
    EXPECT_FALSE(system);
    EXPECT_THAT(takeBadResources(), testing::ElementsAre(name));
    EXPECT_EQ(log.errors.size(), 1u);
  }
}

TEST_F(Particles, EveryShippedEffectShowsAndEndsUnlessItIsEndless) {
  int effects = 0;
  for (const auto& file : std::filesystem::directory_iterator(resourcePath(""))) {
    const std::string name = file.path().filename();
    if (!name.ends_with(".plist") || loadPlist(name).texts("pictures").empty()) continue;
    ++effects;
    const Weak<ParticleSystem> system = scene().add(particles(name));
    wait(0.3);
    EXPECT_FALSE(drawn().empty()) << name;
    wait(3);
    // A negative duration means endless. Any other shipped effect must be over 3.3 seconds after
    // it was added.
    EXPECT_EQ(static_cast<bool>(system), particleEffect(name).duration < 0) << name;
    scene().removeAllChildren();
  }
  EXPECT_GT(effects, 0);
}

}  // namespace
}  // namespace wardrun
