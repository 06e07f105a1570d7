/*
 * Builds two loading layers, one a still picture and the other a title with a bar and a caption.
 * The bar runs on a fixed timetable and measures no real loading; its end removes the whole
 * screen.
 */
#include "frame/LoadingScreen.h"

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "frame/Translation.h"

namespace wardrun {
namespace {

constexpr int kAboveTheScene = 10;
constexpr LabelStyle kCaption{.size = 44, .color = {177, 74, 30}, .outline = {kWhite, 2}};
constexpr Vec2 kCaptionEnd{628, 220};
constexpr int kDots = 3;

}  // namespace

CommonLoading::CommonLoading() : Screen("wardrun : CommonLoading", Touches::kShared) {
  add(sprite("Loading.png").at(kWindowCentre));
}

LoadingScreen::LoadingScreen() : Screen("snipparlor : LoadingScreen", Touches::kSwallowed) {
  add(sprite("LevelBG.png").at(kWindowCentre).scaled(1.1, 1));
  add(sprite(titlePicture()).at(kWindowCentre.x, 470));
  addBar();
  addCaption();
  // Comes last because it reaches only the nodes that exist by now.
  forEachInDrawOrder([](Node& node) { node.setGlobalZ(kAboveTheScene); });
}

void LoadingScreen::addBar() {
  Sprite* frame = add(sprite("LoadingProgressBG.png").at(kWindowCentre.x, 160).z(2));
  auto* bar = frame->add(progressBar("LoadingProgressBGFill.png").at(frame->centre()).z(3));
  // Takes 4 + 0.1 + 4 seconds, so the screen goes after 8.1.
  bar->run(sequence(progressFromTo(4, 0, 50), delay(0.1), progressFromTo(4, 50, 100),
                    call([this] { removeFromParent(); })));
}

void LoadingScreen::addCaption() {
  // Anchored at its right edge, so that a translation of any length ends where the dots begin.
  add(label(MultiLanguage("Loading"), kCaption).anchored(1, 0.5).at(kCaptionEnd));
  for (int n = 1; n <= kDots; ++n) {
    Label* dot =
        add(label(".", kCaption).anchored(0, 0.5).at(kCaptionEnd + Vec2{20 * (n - 1), 0}).hidden());
    // Dot 1 waits 0.5 seconds and shows for 1.5, dot 3 waits 1.5 and shows for 0.5. Each round
    // lasts 2 seconds, which keeps the dots in step.
    dot->run(forever(delay(n * 0.5), show(), delay((kDots + 1 - n) * 0.5), hide()));
  }
}

}  // namespace wardrun
