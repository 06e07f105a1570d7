/*
 * Builds small trees of nodes under the scene that StageTest provides, and checks where children
 * land, what a point hits and in what order a touch visits them. Listeners append letters to one
 * shared string, lower case for a touch and upper case for its release. hearTap clears that string
 * first, so an expected text covers a single tap.
 */
#include "engine/Node.h"

#include "tests/support/StageTest.h"

namespace wardrun {
namespace {

class Nodes : public StageTest {
 protected:
  static Build<Node> box(Size size) {
    Build<Node> node = make<Node>().anchored(0.5, 0.5);
    node->setSize(size);
    return node;
  }

  // A node that notes its name for a touch, its capital for a release, and takes touches.
  Node* addListener(Node& parent, char name, int z = 0) {
    Node* node = parent.add(make<Node>().z(z));
    node->listen(
        {.began = [this, name](Vec2) { return !(heard_ += name).empty(); },
         .ended = [this, name](Vec2) { heard_ += static_cast<char>(std::toupper(name)); }});
    return node;
  }

  std::string hearTap() {
    heard_.clear();
    tap({1, 1});
    return heard_;
  }

  std::string heard_;
};

TEST_F(Nodes, ChildrenCountFromTheCornerOfAParentThatTurnsClockwise) {
  Node* parent = scene().add(box({100, 40}).at(500, 300).rotated(90).scaled(2));
  // From the parent's corner, (100, 20) is 50 right of its centre; doubled and turned clockwise
  // that becomes 100 below it, at (500, 200). The child is hidden and still hit.
  Node* child = parent->add(box({10, 10}).at(100, 20).hidden());
  EXPECT_NEAR(parent->boundingBox().width, 80, 0.01);
  EXPECT_NEAR(parent->boundingBox().height, 200, 0.01);
  EXPECT_TRUE(child->isHit({500, 200}));
  EXPECT_FALSE(child->isHit({500, 400}));
}

TEST_F(Nodes, ALayerScalesAboutItsCentreAndAtScaleZeroNothingInItIsHit) {
  Layer* popup = scene().add(layer().at(10, 0).scaled(0.5));
  Node* button = popup->add(box({50, 50}).at(kWindowCentre));
  EXPECT_EQ(button->screenBox().centre(), kWindowCentre + Vec2(10, 0));
  popup->setScale(0);
  EXPECT_FALSE(button->isHit(kWindowCentre + Vec2(10, 0)));
  EXPECT_FALSE(scene().add(make<Node>())->isHit({0, 0}));
}

TEST_F(Nodes, TouchesGoInReverseDrawOrderUntilOneSwallows) {
  Node* a = addListener(scene(), 'a');
  Node* b = addListener(scene(), 'b');
  Node* behindB = addListener(*b, 'c', -1);
  b->setVisible(false);
  // The z was 0 already, so this must not move a in front of b. Drawing goes a, c, b and the touch
  // b, c, a, hidden b included.
  a->setZ(0);
  EXPECT_EQ(hearTap(), "bcaBCA");

  behindB->listener()->swallows = true;
  EXPECT_EQ(hearTap(), "bcBC");
  behindB->pause();
  EXPECT_EQ(hearTap(), "baBA");
  a->setGlobalZ(1);
  EXPECT_EQ(hearTap(), "abAB");
}

TEST_F(Nodes, AHandlerMayAddAndRemoveListenersAndDecideToSwallow) {
  addListener(scene(), 'a');
  Node* doomed = addListener(scene(), 'b');
  Node* top = scene().add(make<Node>());
  // Both changes come in the middle of a touch: b no longer hears it, and n does not hear it yet.
  top->listen({.began = [&](Vec2) {
    doomed->removeFromParent();
    addListener(scene(), 'n', -1);
    return true;
  }});
  EXPECT_EQ(hearTap(), "aA");

  top->listener()->began = [&](Vec2) { return top->listener()->swallows = true; };
  EXPECT_EQ(hearTap(), "");
}

}  // namespace
}  // namespace wardrun
