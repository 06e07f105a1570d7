/*
 * Drives a scroll view with a simulated finger and checks where its content comes to rest, when a
 * button inside it clicks and what is drawn. The tests read the content's y position as the
 * offset, which runs from kTop at the top to 0 at the bottom. Touches go through the director's
 * input, and ticks or waits then let the view glide, spring back or scroll.
 */
#include "engine/ScrollView.h"

#include "engine/Button.h"
#include "tests/engine/RecordingCanvas.h"
#include "tests/support/StageTest.h"

namespace wardrun {
namespace {

// The content is 1000 high in a view of 200, so its top shows at 200 - 1000 = -800.
constexpr float kTop = -800;
// At the top the button's centre is at x 100 + 100 = 200 and y 100 + 950 - 800 = 250.
constexpr Vec2 kOnButton{200, 250};

// A view from (100, 100) to (300, 300), with a button near the top of its content.
class Scrolling : public StageTest {
 protected:
  float offset() const { return view_->content().position().y; }

  // Leaves the finger down.
  void drag(Vec2 from, float distance, int ticks) {
    director().input().touchDown(from);
    for (int step = 1; step <= ticks; ++step) {
      director().input().touchMove(from + Vec2{0, distance * step / ticks});
      tick();
    }
  }

  int clicks_ = 0;
  // Members are initialised in the order of their declaration, and each of these needs the one
  // above it.
  Node* popup_ = scene().add(layer());
  ScrollView* view_ = popup_->add(scrollView({200, 200}, 1000).at(100, 100));
  Button* button_ =
      view_->content().add(button("Particle_Star.png", [this] { ++clicks_; }).at(100, 950));
};

TEST_F(Scrolling, FollowsTheFingerAndGlidesOnOnlyAfterAFlick) {
  drag({150, 150}, 100, 5);
  // The finger rests before it lifts, so no speed is left to glide on.
  tick(30);
  director().input().touchUp({150, 250});
  wait(1);
  EXPECT_NEAR(offset(), kTop + 100, 0.1);

  drag({150, 150}, 100, 5);
  director().input().touchUp({150, 250});
  wait(3);
  const float rest = offset();
  // The second drag starts at kTop + 100 and adds 100 itself, so whatever lies beyond kTop + 200
  // is glide.
  EXPECT_GT(rest, kTop + 400);
  wait(1);
  EXPECT_EQ(offset(), rest);
}

TEST_F(Scrolling, ResistsAtItsEndsAndSpringsBack) {
  drag({150, 280}, -200, 20);
  // The finger went 200 past the end, but the content followed by less than 150.
  EXPECT_LT(offset(), kTop - 50);
  EXPECT_GT(offset(), kTop - 150);
  director().input().touchUp({150, 80});
  wait(1);
  EXPECT_EQ(offset(), kTop);

  drag({150, 110}, 500, 5);
  director().input().touchUp({150, 610});
  wait(2);
  EXPECT_EQ(offset(), 0);
}

TEST_F(Scrolling, ScrollsToTheTopUnlessATouchStopsIt) {
  view_->jumpToBottom();
  view_->scrollToTop(2);
  wait(1);
  EXPECT_LT(offset(), kTop / 2);
  tap({110, 110});
  wait(2);
  EXPECT_GT(offset(), kTop + 100);

  view_->scrollToTop(2);
  wait(2.1);
  EXPECT_EQ(offset(), kTop);
}

TEST_F(Scrolling, AButtonClicksOnATapButNotOnADragOrOutOfSight) {
  drag(kOnButton, 4, 2);
  director().input().touchUp(kOnButton + Vec2{0, 4});
  EXPECT_EQ(clicks_, 1);

  drag(kOnButton, 30, 2);  // The button stays under the finger.
  director().input().touchUp(kOnButton + Vec2{0, 30});
  view_->jumpToBottom();
  tap(button_->screenBox().centre());
  view_->scrollToTop(0);
  // The button must be back under kOnButton before the popup hides, or the next tap would miss it
  // for another reason.
  tick(2);
  popup_->setVisible(false);
  tap(kOnButton);
  EXPECT_EQ(clicks_, 1);

  popup_->setVisible(true);
  tap(kOnButton);
  EXPECT_EQ(clicks_, 2);
}

TEST_F(Scrolling, ClipsItsContentAndShowsWhereItIs) {
  const auto atTop = RecordingCanvas::record(scene());
  ASSERT_EQ(atTop.size(), 2u);
  EXPECT_EQ(atTop[0].clip, (Rect{100, 100, 200, 200}));
  // The second picture marks the position: it touches the view's upper edge at the top of the
  // content and its lower edge at the bottom.
  EXPECT_NEAR(atTop[1].box.top(), 300, 5);
  view_->jumpToBottom();
  EXPECT_NEAR(RecordingCanvas::record(scene()).back().box.y, 100, 5);
}

}  // namespace
}  // namespace wardrun
