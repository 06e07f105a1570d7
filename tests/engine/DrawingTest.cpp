// What really reaches the screen, read back from an offscreen window.
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <map>
#include <thread>

#include "engine/Actions.h"
#include "engine/Canvas.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/Window.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Polling.h"
#include "tests/support/StageTest.h"
#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

MATCHER_P3(IsAbout, r, g, b, "") {
  return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

// A node that draws by a function.
class Painter : public Node {
 public:
  explicit Painter(std::function<void(Canvas&)> paint) : paint_(std::move(paint)) {}
  void draw(Canvas& canvas, const Transform&) override { paint_(canvas); }

 private:
  std::function<void(Canvas&)> paint_;
};

class Drawing : public StageTest {
 protected:
  void SetUp() override { ASSERT_TRUE(window_); }

  // Writes a square picture of `side` design units. The painter gets pixels from the top left.
  std::string picture(int side, const std::function<Color(int x, int y)>& paint) {
    Image image(side * kPixelsPerUnit, side * kPixelsPerUnit);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) image.at(x, y) = paint(x, y);
    }
    std::string path = folder_.path() / fmt::format("{}.png", ++pictures_);
    EXPECT_TRUE(writePng(image, path));
    return path;
  }
  std::string square(Color color, int side = 100) {
    return picture(side, [color](int, int) { return color; });
  }
  // 100 units wide, with a green top left quarter and nothing else.
  std::string corner() {
    return picture(100, [](int x, int y) { return x < 100 && y < 100 ? kGreen : kClear; });
  }

  void draw() {
    window_->draw(scene());
    frame_ = window_->readPixels();
  }
  Color at(int x, int y) const { return frame_.at(x, frame_.height - 1 - y); }
  // Makes each change in turn, and checks what the points show in the frames after it: still
  // pictures are kept from their second frame on.
  static constexpr std::size_t kPoints = 5;
  void expectAfterEach(std::span<const std::function<void()>> changes,
                       std::span<const std::array<Color, kPoints>> expected,
                       const std::array<std::pair<int, int>, kPoints>& points, int frames = 3) {
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t stage = 0; stage < changes.size(); ++stage) {
      changes[stage]();
      for (int frame = 0; frame < frames; ++frame) {
        draw();
        std::array<Color, kPoints> seen;
        for (std::size_t i = 0; i < kPoints; ++i) seen[i] = at(points[i].first, points[i].second);
        EXPECT_EQ(seen, expected[stage]) << "stage " << stage << ", frame " << frame;
      }
    }
  }
  // The quarters around a point, clockwise from the top right: '#' where something is drawn.
  std::string quartersAround(int x, int y) const {
    std::string seen;
    for (const auto& [dx, dy] : {std::pair{25, 25}, {25, -25}, {-25, -25}, {-25, 25}}) {
      seen += at(x + dx, y + dy) == kBlack ? '.' : '#';
    }
    return seen;
  }

  TempDir folder_;
  int pictures_ = 0;
  std::unique_ptr<Window> window_ = Window::open({.offscreen = true});
  Image frame_;
};

TEST_F(Drawing, PlacesTurnsAndFlipsPictures) {
  scene().add(sprite(corner()).at(100, 100));
  scene().add(sprite(corner()).at(300, 100).rotated(180));
  scene().add(sprite(corner()).at(500, 100).flipped())->add(sprite(corner()).at(50, 250));
  scene().add(sprite(corner()).at(700, 100).scaled(1, -1));
  clearTextureCache();
  draw();

  EXPECT_EQ(quartersAround(100, 100), "...#");
  EXPECT_EQ(quartersAround(300, 100), ".#..");
  EXPECT_EQ(quartersAround(500, 100), "#...");
  EXPECT_EQ(quartersAround(500, 300), "...#") << "a flip leaves the children alone";
  EXPECT_EQ(quartersAround(700, 100), "..#.");
  EXPECT_THAT((std::array{at(49, 120), at(50, 120), at(99, 120), at(100, 120)}),
              ElementsAre(kBlack, kGreen, kGreen, kBlack));
}

TEST_F(Drawing, BlendsByOpacityAndTint) {
  scene().add(sprite(square(kBlue)).at(kWindowCentre).scaled(12));
  scene().add(sprite(square(kRed, 400)).at(900, 300).opacity(128));
  scene().add(sprite(square({255, 255, 255, 128})).at(100, 100).tinted(kGreen));
  draw();

  EXPECT_THAT(at(900, 300), IsAbout(128, 0, 127));
  EXPECT_THAT(at(100, 100), IsAbout(0, 128, 127));
}

TEST_F(Drawing, LeavesNoFringeAtAnyScale) {
  scene().add(sprite(square(kRed)).at(kWindowCentre).scaled(12));
  const std::string shape = picture(40, [](int x, int y) {
    return x > y ? kRed : Color{0, 255, 255, 0};
  });
  for (const float scale : {0.1F, 0.3F, 1.0F, 3.7F}) {
    scene().add(sprite(shape).at(250 * scale + 20, 300).scaled(scale).rotated(17));
  }
  draw();

  EXPECT_THAT(frame_.pixels, testing::Each(IsAbout(255, 0, 0)));
}

// Pictures that reach beyond the screen are cut to it before they are drawn.
TEST_F(Drawing, ShowsWhatOfAPictureLiesOnTheScreenAtItsEdges) {
  const std::string halves = picture(100, [](int x, int) { return x < 100 ? kRed : kBlue; });
  scene().add(sprite(halves).at(0, 320));
  scene().add(sprite(halves).at(kWindowSize.width, 100));
  scene().add(sprite(halves).at(568, kWindowSize.height).rotated(90));
  scene().add(sprite(halves).at(300, 0).scaled(2).rotated(45));
  draw();

  EXPECT_THAT((std::array{at(0, 320), at(49, 320), at(50, 320)}),
              ElementsAre(kBlue, kBlue, kBlack));
  EXPECT_THAT((std::array{at(1135, 100), at(1086, 100), at(1085, 100)}),
              ElementsAre(kRed, kRed, kBlack));
  EXPECT_THAT((std::array{at(520, 639), at(616, 639), at(568, 591), at(568, 589)}),
              ElementsAre(kBlue, kBlue, kBlue, kBlack))
      << "turned, its red half lies above the screen";
  EXPECT_THAT((std::array{at(270, 0), at(330, 0), at(300, 60)}), ElementsAre(kRed, kBlue, kRed));
}

TEST_F(Drawing, AveragesFineLinesWhenSmall) {
  const std::string stripes = picture(200, [](int x, int) { return x % 4 ? kBlack : kWhite; });
  scene().add(sprite(stripes).at(100, 100).scaled(0.23F));
  draw();

  for (int x = 85; x < 115; ++x) EXPECT_THAT(at(x, 100), IsAbout(64, 64, 64)) << x;
}

// As a flip on its way through flat squeezes it: rows sampled far apart would show as dashes.
TEST_F(Drawing, AveragesFineLinesAcrossAPictureSqueezedNearlyFlat) {
  const std::string stripes = picture(200, [](int, int y) { return y % 4 ? kBlack : kWhite; });
  scene().add(sprite(stripes).at(300, 100).scaled(1, 0.06F));
  draw();

  for (int y = 97; y <= 103; ++y) {
    for (int x = 250; x < 350; x += 10)
      EXPECT_THAT(at(x, y), IsAbout(64, 64, 64)) << x << ", " << y;
  }
}

TEST_F(Drawing, KeepsPicturesApartAsTheyComeAndGo) {
  // Enough for more than one shared page; each round leaves gaps for the next.
  std::map<int, Sprite*> shown;
  for (int round = 1; round <= 3; ++round) {
    for (int place = 0; place < 66; place += round) {
      if (shown[place]) shown[place]->removeFromParent();
      const Color color{static_cast<std::uint8_t>(place), static_cast<std::uint8_t>(round * 80)};
      shown[place] = scene().add(sprite(square(color, 100 + (place * 7 + round * 13) % 55))
                                     .at({50 + place % 11 * 100, 50 + place / 11 * 100})
                                     .tagged(color.g));
      shown[place]->setScale(100 / shown[place]->size().width);
    }
    clearTextureCache();
    tick();
    draw();
    for (const auto& [place, node] : shown) {
      for (const int inset : {0, 50, 99}) {
        ASSERT_THAT(at(place % 11 * 100 + inset, place / 11 * 100 + inset),
                    IsAbout(place, node->tag(), 255));
      }
    }
  }
}

TEST_F(Drawing, GlobalZBeatsTheTreeForThatNodeAlone) {
  scene().add(sprite(square(kRed)).at(100, 100).globalZ(100));
  scene()
      .add(sprite(square(kGreen)).at(150, 100).globalZ(3))
      ->add(sprite(square(kWhite)).at(50, 150));
  scene().add(sprite(square(kBlue, 400)).at(200, 200).z(1000));
  draw();

  EXPECT_THAT((std::array{at(125, 100), at(175, 100), at(150, 200)}),
              ElementsAre(kRed, kGreen, kBlue));
}

// The small squares share a page, and the large one has a texture of its own.
TEST_F(Drawing, DrawsPicturesOfOnePageTogetherOnlyWhereThatShowsNothing) {
  scene().add(sprite(square(kRed)).at(100, 100));
  scene().add(sprite(square(kGreen, 400)).at(350, 350));
  scene().add(sprite(square(kBlue)).at(200, 200));
  scene().add(sprite(square(kWhite)).at(700, 100));
  draw();

  EXPECT_THAT((std::array{at(100, 100), at(175, 175), at(300, 300), at(700, 100)}),
              ElementsAre(kRed, kBlue, kGreen, kWhite));
}

// A still picture may be kept in a picture of its own from its second frame on.
TEST_F(Drawing, ShowsStillPicturesAsTheyAreNowAndInTheirOrder) {
  Sprite* under = scene().add(sprite(square(kRed)).at(200, 200).still());
  Sprite* moving = scene().add(sprite(square(kGreen)).at(260, 200));
  scene().add(sprite(square(kBlue)).at(320, 200).still());
  Sprite* changing = scene().add(sprite(square(kWhite)).at(700, 200).still());
  const std::function<void()> changes[] = {
      [] {},
      [&] {
        moving->setPosition({140, 200});
      },
      [&] { changing->setTint(kBlue); },
      [&] { under->setVisible(false); },
  };
  const std::array<Color, 5> expected[] = {
      {kRed, kGreen, kBlue, kBlue, kWhite},
      {kGreen, kRed, kBlue, kBlue, kWhite},
      {kGreen, kRed, kBlue, kBlue, kBlue},
      {kGreen, kBlack, kBlue, kBlue, kBlue},
  };
  expectAfterEach(changes, expected,
                  {{{170, 200}, {230, 200}, {290, 200}, {340, 200}, {700, 200}}});
}

// When still pictures change, the kept picture is drawn again only where they were and are, and
// there everything still that reaches those pixels must come back in its order.
TEST_F(Drawing, RedrawsWhatChangedOfTheStillPicturesWithWhatLiesOnIt) {
  constexpr Color kGrey{128, 128, 128};
  scene().add(sprite(square(kGrey, 600)).at(450, 350).still());
  Sprite* under = scene().add(sprite(square(kWhite)).at(200, 200).still());
  Sprite* over = scene().add(sprite(square(kBlue)).at(250, 200).still());
  Sprite* apart = scene().add(sprite(square(kWhite)).at(700, 200).still());
  const std::function<void()> changes[] = {
      [] {},
      [&] { under->setTint(kGreen); },
      [&] { under->setZ(1); },
      [&] { over->setVisible(false); },
      [&] {
        apart->setPosition({500, 500});
      },
  };
  const std::array<Color, 5> expected[] = {
      {kWhite, kBlue, kBlue, kWhite, kGrey},  {kGreen, kBlue, kBlue, kWhite, kGrey},
      {kGreen, kGreen, kBlue, kWhite, kGrey}, {kGreen, kGreen, kGrey, kWhite, kGrey},
      {kGreen, kGreen, kGrey, kGrey, kWhite},
  };
  expectAfterEach(changes, expected,
                  {{{175, 200}, {225, 200}, {275, 200}, {700, 200}, {500, 500}}});
}

// The kept picture is first drawn a band at a time over a few frames. What changes meanwhile, in
// the part already drawn or in the part still to come, shows as it is now in every frame.
TEST_F(Drawing, StillPicturesThatChangeWhileTheKeptPictureIsFirstDrawnShowAsTheyAreNow) {
  constexpr Color kGrey{128, 128, 128};
  scene().add(sprite(square(kGrey, 600)).at(568, 350).still());
  Sprite* top = scene().add(sprite(square(kWhite)).at(400, 560).still());
  Sprite* bottom = scene().add(sprite(square(kWhite)).at(700, 90).still());
  const std::function<void()> none = [] {};
  const std::function<void()> changes[] = {
      none,
      none,
      [&] { top->setTint(kGreen); },
      [&] { bottom->setTint(kBlue); },
      [&] { top->setVisible(false); },
      none,
      none,
      none,
      [&] {
        bottom->setPosition({700, 300});
      },
      none,
  };
  const std::array<Color, 5> start{kWhite, kWhite, kGrey, kGrey, kBlack};
  const std::array<Color, 5> green{kGreen, kWhite, kGrey, kGrey, kBlack};
  const std::array<Color, 5> blue{kGreen, kBlue, kGrey, kGrey, kBlack};
  const std::array<Color, 5> hidden{kGrey, kBlue, kGrey, kGrey, kBlack};
  const std::array<Color, 5> moved{kGrey, kGrey, kBlue, kGrey, kBlack};
  const std::array<Color, 5> expected[] = {start,  start,  green,  blue,  hidden,
                                           hidden, hidden, hidden, moved, moved};
  expectAfterEach(changes, expected, {{{400, 560}, {700, 90}, {700, 300}, {300, 620}, {100, 320}}},
                  1);
}

TEST_F(Drawing, ClipsToNestedBoxes) {
  scene().add(make<Painter>([white = texture(square(kWhite))](Canvas& canvas) {
    const auto flood = [&](Color color) { canvas.drawPicture(*white, {.a = 12, .d = 12}, color); };
    canvas.pushClip({100, 100, 100, 100});
    flood(kRed);
    for (const Rect& inner : {Rect{150, 150, 100, 100}, Rect{500, 500, 100, 100}}) {
      canvas.pushClip(inner);
      flood(kGreen);
      canvas.popClip();
    }
    canvas.popClip();
  }));
  scene().add(sprite(square(kBlue)).at(800, 100));
  draw();

  EXPECT_THAT((std::array{at(99, 99), at(100, 100), at(199, 199), at(200, 200), at(550, 550),
                          at(800, 100)}),
              ElementsAre(kBlack, kRed, kGreen, kBlack, kBlack, kBlue));
}

TEST_F(Drawing, ClipsByTheStencilsAlphaAgainstTheThreshold) {
  // Solid at the top left, half clear at the top right, clear below.
  const std::string stencil = picture(100, [](int x, int y) {
    return y >= 100 ? kClear : x < 100 ? kWhite : Color{255, 255, 255, 128};
  });
  const struct {
    Clipping clipping;
    const char* shown;
  } cases[] = {{{0.2F, false}, "#..#"}, {{0.8F, false}, "...#"}, {{0.2F, true}, ".##."}};
  for (const auto& [clipping, shown] : cases) {
    scene().removeAllChildren();
    Node* holder = scene().add(make<Node>().at(100, 50));
    ClippingNode* clipper = holder->add(clippingNode(clipping));
    clipper->setStencil(holder->add(sprite(stencil).at(200, 150).opacity(0)));
    clipper->add(sprite(square({255, 0, 0, 128}, 400)).at(200, 150));
    scene().add(sprite(square(kBlue)).at(800, 100));
    draw();

    EXPECT_EQ(quartersAround(300, 200), shown);
    EXPECT_THAT(at(275, clipping.inverted ? 175 : 225), IsAbout(128, 0, 0));
    EXPECT_EQ(at(450, 200) != kBlack, clipping.inverted) << "beyond the stencil's box";
    EXPECT_EQ(at(800, 100), kBlue);
  }
}

TEST_F(Drawing, ShowsAShareOfAProgressPicture) {
  const std::string white = square(kWhite);
  scene().add(progressBar(white, {}, 40).at(100, 100));
  scene().add(progressBar(white, {{0.5, 1}, {0, 1}}, 40).at(300, 100));
  scene().add(progressRadial(white, 70).at(500, 100));
  scene().add(progressRadial(white, 20).at(700, 100).scaled(-1, 1));
  scene().add(progressRadial(corner(), 100).at(900, 100));
  scene().add(progressRadial(white, 0).at(100, 300));
  draw();

  EXPECT_EQ(quartersAround(100, 100), "..##");
  EXPECT_THAT((std::array{at(89, 100), at(90, 100)}), ElementsAre(kWhite, kBlack));
  EXPECT_EQ(quartersAround(300, 100), "#..#");
  EXPECT_EQ(quartersAround(500, 100), "###.");
  EXPECT_THAT((std::array{at(549, 149), at(550, 150)}), ElementsAre(kWhite, kBlack));
  EXPECT_EQ(quartersAround(700, 100), "...#");
  EXPECT_EQ(quartersAround(900, 100), "...#");
  EXPECT_EQ(quartersAround(100, 300), "....");
}

TEST_F(Drawing, OutlinesTextAllRoundAndFollowsItsChanges) {
  scene().add(sprite(square(kBlue)).at(kWindowCentre).scaled(12));
  Label* text =
      scene().add(label("Äjg 医院 병원", {.size = 90, .box = {300, 60}, .outline = {kRed, 3}})
                      .at(kWindowCentre));
  const auto count = [&](Color color) { return std::ranges::count(frame_.pixels, color); };
  draw();

  EXPECT_GT(count(kWhite), 1000);
  for (int y = 250; y < 390; ++y) {
    for (int x = 400; x < 740; ++x) {
      if (at(x, y) != kWhite) continue;
      ASSERT_THAT((std::array{at(x - 2, y), at(x + 2, y), at(x, y - 2), at(x, y + 2)}),
                  testing::Each(testing::Field(&Color::r, testing::Gt(250))));
    }
  }
  text->setTextColor(kGreen);
  draw();
  EXPECT_GT(count(kGreen), 1000);
  EXPECT_GT(count(kRed), 1000);
  text->setText("");
  draw();
  EXPECT_EQ(count(kBlue), std::ssize(frame_.pixels));
}

TEST_F(Drawing, MakesPixelsOnceAndOnlyWhenTheyShow) {
  int made = 0;
  const auto counted = std::make_shared<Texture>(Size{1, 1}, [&made] {
    ++made;
    return Image(2, 2, kRed);
  });
  float x = -10;
  scene().add(make<Painter>([&](Canvas& canvas) {
    canvas.drawPicture(*counted, {}, kClear);
    canvas.drawPicture(*counted, {.tx = x}, kWhite);
  }));
  draw();
  EXPECT_EQ(made, 0);
  x = 10;
  draw();
  draw();
  EXPECT_EQ(made, 1);
}

TEST_F(Drawing, ReportsBadPicturesOnceAndDrawsTheRest) {
  const LogCapture log;
  const std::string missing = folder_.path() / "missing.png";
  const std::string garbage = folder_.write("garbage.png", std::string(100, 'x'));
  const std::string truncated = square(kRed);
  std::filesystem::resize_file(truncated, 40);
  const std::string vast = folder_.write("vast.png", readFile(truncated).replace(16, 8, 8, '\x7f'));
  for (const std::string& name : {missing, garbage, vast, truncated})
    scene().add(sprite(name).at(100, 100));
  scene().add(sprite(square(kBlue)).at(300, 100));
  draw();
  draw();

  EXPECT_THAT(takeBadResources(), ElementsAre(missing, garbage, vast, truncated));
  EXPECT_EQ(log.errors.size(), 4U);
  EXPECT_EQ(at(100, 100), kBlack);
  EXPECT_EQ(at(300, 100), kBlue);
}

TEST_F(Drawing, DrawsPicturesDecodedAheadAsAnyOther) {
  const std::string small = corner();
  // So large that the window shows it at half its pixels.
  const std::string large =
      picture(400, [](int x, int y) { return x < 400 && y < 400 ? kGreen : kClear; });
  const std::string truncated = square(kRed);
  std::filesystem::resize_file(truncated, 40);
  for (const std::string& name : {small, large, truncated}) decodeAhead(name);
  scene().add(sprite(small).at(100, 100));
  scene().add(sprite(large).at(600, 320));
  scene().add(sprite(truncated).at(100, 500));
  const LogCapture log;
  draw();

  EXPECT_EQ(quartersAround(100, 100), "...#");
  EXPECT_THAT((std::array{at(399, 330), at(401, 330), at(599, 330), at(601, 330)}),
              ElementsAre(kBlack, kGreen, kGreen, kBlack));
  EXPECT_THAT(takeBadResources(), ElementsAre(truncated));
  EXPECT_EQ(log.errors.size(), 1U);
}

// Drawn at once, the pictures are taken from the workers mid-way or before they start.
TEST_F(Drawing, PicturesPreparedAheadLookAsIfMadeWhenFirstDrawnAndReportTheirTrouble) {
  const std::string small = corner();
  // So large that the window shows it at half its pixels.
  const std::string large =
      picture(400, [](int x, int y) { return (x / 10 + y / 10) % 2 ? kBlue : kClear; });
  const std::string truncated = square(kRed);
  std::filesystem::resize_file(truncated, 40);
  const auto firstFrame = [&](bool preparing) {
    switchPreparing(preparing);
    scene().removeAllChildren();
    tick();
    clearTextureCache();
    scene().add(sprite(small).at(100, 100));
    scene().add(sprite(large).at(600, 320).rotated(10));
    scene().add(sprite(truncated).at(100, 500));
    scene().add(label("Ready", {.size = 40, .outline = {kRed, 3}}).at(150, 320).scaled(1.5));
    const LogCapture log;
    draw();
    EXPECT_THAT(takeBadResources(), ElementsAre(truncated));
    EXPECT_EQ(log.errors.size(), 1U);
    switchPreparing(true);
    return frame_;
  };
  const Image madeWhenDrawn = firstFrame(false);
  for (int run = 0; run < 5; ++run) EXPECT_TRUE(firstFrame(true).pixels == madeWhenDrawn.pixels);
  EXPECT_EQ(quartersAround(100, 100), "...#");
}

// As a popup that overshoots its size is: finer pixels are made on a worker meanwhile.
TEST_F(Drawing, APictureDrawnFinerThanBeforeKeepsShowingUntilItsFinerPixelsAreReady) {
  const std::string large =
      picture(400, [](int x, int y) { return (x / 3 + y / 3) % 2 ? kBlue : kGreen; });
  const auto growing = [&](bool preparing) {
    switchPreparing(preparing);
    scene().removeAllChildren();
    tick();
    clearTextureCache();
    Sprite* shown = scene().add(sprite(large).at(300, 300));
    draw();
    shown->setScale(1.5);
    draw();
    EXPECT_EQ(at(300, 300) == kBlack, false);
    switchPreparing(true);
    return frame_;
  };
  const Image madeWhenDrawn = growing(false);
  growing(true);
  EXPECT_TRUE(eventually([&] {
    draw();
    return frame_.pixels == madeWhenDrawn.pixels;
  }));
}

TEST_F(Drawing, PicturesThatGoWhileTheyArePreparedAreDroppedSafely) {
  std::vector<std::string> names;
  for (int i = 0; i < 12; ++i) {
    names.push_back(picture(300, [i](int x, int y) { return (x + y + i) % 3 ? kGreen : kClear; }));
  }
  for (int round = 0; round < 3; ++round) {
    for (const std::string& name : names) scene().add(sprite(name).at(300, 300));
    scene().add(label(fmt::format("Round {}", round), {.size = 50}).at(300, 300));
    scene().removeAllChildren();
    tick();
    clearTextureCache();
  }
  scene().add(sprite(names.back()).at(300, 300));
  draw();
  EXPECT_EQ(at(300, 300).g + at(301, 300).g + at(302, 300).g > 0, true);
}

// As a scene behind a change of scene, or a popup's content before it grows: the workers' pixels go
// to the renderer meanwhile, so that the picture files are not read again when they show.
TEST_F(Drawing, WhatIsOnItsWayIsInTheRendererBeforeItShows) {
  constexpr std::array kColors{kRed, kGreen, kBlue, kWhite, Color{255, 255, 0}, Color{0, 255, 255}};
  // More than the workers may hold for long, so that a drawing must take them.
  std::vector<std::string> names;
  for (const Color color : kColors) names.push_back(square(color, 400));
  Node* upcoming = scene().add(make<Scene>().hidden());
  Node* growing = scene().add(layer().scaled(0));
  for (std::size_t i = 0; i < names.size(); ++i) {
    Node* parent = i % 2 ? growing : upcoming;
    parent->add(sprite(names[i]).at(100 + 180 * static_cast<float>(i), 300).scaled(0.4F));
  }
  using namespace std::chrono_literals;
  const auto until = std::chrono::steady_clock::now() + 1500ms;
  while (std::chrono::steady_clock::now() < until) {
    draw();
    std::this_thread::sleep_for(20ms);
  }
  for (const std::string& name : names) std::filesystem::remove(name);
  upcoming->setVisible(true);
  growing->setScale(1);
  const LogCapture log;
  draw();

  EXPECT_THAT(takeBadResources(), testing::IsEmpty());
  for (std::size_t i = 0; i < kColors.size(); ++i) {
    EXPECT_EQ(at(100 + 180 * static_cast<int>(i), 300), kColors[i]) << "picture " << i;
  }
}

// As a popup built in the tick that shows it: the frames go on without it, rather than wait for its
// pictures, but no longer than a fifth of a second.
TEST_F(Drawing, ContentThatAppearsWholeWaitsUpToAFifthOfASecondForItsPictures) {
  using namespace std::chrono_literals;
  window_.reset();
  window_ = Window::open({.offscreen = true, .drawsEveryTick = true});
  const auto appearing = [&](std::chrono::milliseconds making) {
    const auto red = [](int halvings) {
      const int side = 400 >> halvings;
      return Image(side, side, kRed);
    };
    const auto ready = std::chrono::steady_clock::now() + making;
    const auto picture = std::make_shared<Texture>(Size{200, 200}, red, [red, ready](int halvings) {
      std::this_thread::sleep_until(ready);
      return DecodedPng{red(halvings)};
    });
    scene().removeAllChildren();
    scene().add(sprite(square(kGreen)).at(100, 100));
    Node* popup = scene().add(make<Painter>([picture](Canvas& canvas) {
      canvas.drawPicture(*picture, {.tx = 300, .ty = 300}, kWhite);
    }));
    popup->appearWhole();
  };

  // When the frame that shows it begins, from the moment it was built.
  const auto shown = [&](std::chrono::milliseconds making) {
    const auto built = std::chrono::steady_clock::now();
    appearing(making);
    std::chrono::steady_clock::duration began{};
    do {
      began = std::chrono::steady_clock::now() - built;
      draw();
      EXPECT_EQ(at(100, 100), kGreen);
      std::this_thread::sleep_for(2ms);
    } while (at(400, 400) != kRed && began < 5s);
    return began;
  };

  EXPECT_GE(shown(100ms), 100ms);

  // Later than the frames wait for: the first after a fifth of a second waits for it instead.
  const auto began = shown(2000ms);
  EXPECT_GE(began, 200ms);
  EXPECT_LT(began, 1000ms);
}

// A scene with a square of one colour from (300, 300) to (400, 400), whose picture takes the
// workers that long, and which counts the taps that it hears.
struct SlowScene : Scene {
  SlowScene(std::chrono::milliseconds making, Color color) {
    const auto paint = [color](int halvings) {
      return Image(200 >> halvings, 200 >> halvings, color);
    };
    const auto ready = std::chrono::steady_clock::now() + making;
    picture = std::make_shared<Texture>(Size{100, 100}, paint, [paint, ready](int halvings) {
      std::this_thread::sleep_until(ready);
      return DecodedPng{paint(halvings)};
    });
    add(make<Painter>(
        [this](Canvas& canvas) { canvas.drawPicture(*picture, {.tx = 300, .ty = 300}, kWhite); }));
    listen({.began = [this](Vec2) { return ++taps > 0; }});
  }

  std::shared_ptr<Texture> picture;
  int taps = 0;
};

// A change of scene without an effect, where a frame follows every tick. The first scene is green.
class SceneCut : public Drawing {
 protected:
  void SetUp() override {
    window_.reset();
    window_ = Window::open({.offscreen = true, .drawsEveryTick = true});
    ASSERT_TRUE(window_);
    scene().add(sprite(square(kGreen)).at(350, 350));
    scene().listen({.began = [this](Vec2) { return ++firstTaps_ > 0; }});
  }

  Weak<SlowScene> replace(std::chrono::milliseconds making, Color color) {
    Build<SlowScene> next = make<SlowScene>(making, color);
    Weak<SlowScene> watched(&*next);
    director().replaceScene(std::move(next));
    return watched;
  }

  // Ticks and draws the stage until the change of scene is over, tapping in each frame, and tells
  // when the first frame that shows the new scene began.
  std::chrono::steady_clock::duration changeScene(Color old) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
      const auto began = std::chrono::steady_clock::now() - start;
      tick();
      window_->draw(director().stage());
      frame_ = window_->readPixels();
      if (!director().isChangingScene()) return began;
      EXPECT_EQ(at(350, 350), old) << "the old scene shows meanwhile";
      tap({1, 1});
    }
  }

  int firstTaps_ = 0;
};

TEST_F(SceneCut, ShowsTheOldSceneUntilTheNewOnesPicturesAreMadeForAFifthOfASecondAtMost) {
  using namespace std::chrono_literals;
  const auto next = replace(100ms, kRed);
  EXPECT_GE(changeScene(kGreen), 100ms);
  EXPECT_EQ(at(350, 350), kRed);
  EXPECT_EQ(director().stage().children(), std::vector<Node*>{next.get()});
  EXPECT_EQ(firstTaps_ + next->taps, 0) << "neither scene hears a tap during the change";
  tap({1, 1});
  EXPECT_EQ(next->taps, 1);

  // Later than the change waits for: the first frame after a fifth of a second waits for it.
  replace(2000ms, kBlue);
  const auto shown = changeScene(kRed);
  EXPECT_GE(shown, 200ms);
  EXPECT_LT(shown, 1000ms);
  EXPECT_EQ(at(350, 350), kBlue);
}

// The scene that was skipped never shows: the first one shows until the last one can.
TEST_F(SceneCut, ASecondReplacementWhileTheFirstWaitsLeavesOnlyTheLastScene) {
  using namespace std::chrono_literals;
  const auto skipped = replace(150ms, kRed);
  tick();
  window_->draw(director().stage());
  const std::weak_ptr<Texture> skippedPicture = skipped->picture;
  const auto last = replace(50ms, kBlue);
  changeScene(kGreen);
  EXPECT_FALSE(skipped);
  EXPECT_EQ(director().stage().children(), std::vector<Node*>{last.get()});
  EXPECT_EQ(at(350, 350), kBlue);
  EXPECT_TRUE(eventually([&] { return skippedPicture.expired(); }));
}

// As the views of people who have left the floor: pixels that the workers made and a look ahead
// then passed over wait for a while, without holding up the pictures wanted now.
TEST_F(Drawing, PicturesPassedOverByALookAheadDoNotHoldUpTheWorkers) {
  using namespace std::chrono_literals;
  std::vector<std::shared_ptr<Texture>> aside;
  const auto madeAhead = [&aside](float side) {
    auto made = std::make_shared<std::atomic<bool>>(false);
    const auto grey = [side](int halvings) {
      const int pixels = static_cast<int>(side) * kPixelsPerUnit >> halvings;
      return Image(pixels, pixels, Color{128, 128, 128});
    };
    aside.push_back(std::make_shared<Texture>(Size{side, side}, grey, [grey, made](int halvings) {
      *made = true;
      return DecodedPng{grey(halvings)};
    }));
    prepare(aside.back());
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!*made && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
    return bool(*made);
  };
  draw();  // the window lets the workers start
  // More than the workers may hold in all, none of it on its way to the screen.
  for (int picture = 0; picture < 40; ++picture) {
    ASSERT_TRUE(madeAhead(100));
    for (int frame = 0; frame < 3; ++frame) draw();
  }
  // Larger than any passed over, and not yet looked at.
  ASSERT_TRUE(madeAhead(150));
  EXPECT_TRUE(madeAhead(50)) << "the workers wait";
}

// As a mini-game's that grows in, clipped to its window.
TEST_F(Drawing, AStencilsMaskIsMadeAheadAsAPictureIs) {
  // Solid on its left half only.
  const std::string stencil = picture(200, [](int x, int) { return x < 200 ? kWhite : kClear; });
  Node* growing = scene().add(layer().scaled(0));
  ClippingNode* clipper = growing->add(clippingNode({}));
  clipper->setStencil(sprite(stencil).at(300, 300));
  clipper->add(sprite(square(kRed, 200)).at(300, 300));
  using namespace std::chrono_literals;
  const auto until = std::chrono::steady_clock::now() + 1500ms;
  while (std::chrono::steady_clock::now() < until) {
    draw();
    std::this_thread::sleep_for(20ms);
  }
  std::filesystem::remove(stencil);
  growing->setScale(1);
  const LogCapture log;
  draw();

  EXPECT_THAT(takeBadResources(), testing::IsEmpty());
  EXPECT_EQ(at(250, 300), kRed);
  EXPECT_EQ(at(350, 300), kBlack);
}

// As the round fade's picture is, drawn far larger than the window at times, and at first.
TEST_F(Drawing, APictureKeptInTheRendererIsMadeOnceAtTheWindowsLevel) {
  const auto counting = [](std::vector<int>& made) {
    return std::make_shared<Texture>(Size{400, 400}, [&made](int halvings) {
      made.push_back(halvings);
      const int side = 800 >> halvings;
      return Image(side, side, kRed);
    });
  };
  std::shared_ptr<Texture> kept;
  std::shared_ptr<Texture> other;
  float scale = 1;
  bool shown = true;
  scene().add(make<Painter>([&](Canvas& canvas) {
    if (!shown) return;
    for (const auto& picture : {kept, other}) {
      canvas.drawPicture(*picture, {.a = scale, .d = scale, .tx = 100, .ty = 100}, kWhite);
    }
  }));
  struct Case {
    float firstScale;
    float laterScale;
    std::vector<int> otherMade;
  };
  for (const auto& [firstScale, laterScale, expectedOther] :
       {Case{1, 17, {1, 0, 0}}, Case{17, 1, {0, 1}}}) {
    std::vector<int> keptMade;
    std::vector<int> otherMade;
    kept = counting(keptMade);
    other = counting(otherMade);
    kept->keepInRenderer();
    scale = firstScale;
    draw();
    scale = laterScale;
    draw();
    shown = false;
    // Longer than the renderer keeps a picture that is not drawn.
    for (int frame = 0; frame < 1300; ++frame) window_->draw(scene());
    shown = true;
    draw();

    EXPECT_THAT(keptMade, ElementsAre(1)) << "first drawn at scale " << firstScale;
    EXPECT_EQ(otherMade, expectedOther) << "first drawn at scale " << firstScale;
    EXPECT_EQ(at(300, 300), kRed);
  }
}

// As the pictures of a popup closed a while ago: making a page would take longer than a frame.
TEST_F(Drawing, PicturesUnseenForSecondsMakeRoomBeforeANewPageIsMade) {
  // With pages of its own.
  const auto freshWindow = [&] {
    window_.reset();
    window_ = Window::open({.offscreen = true});
  };
  // Each of these takes most of a shelf of a shared page.
  std::vector<std::shared_ptr<Texture>> large;
  for (int i = 0; i < 30; ++i) {
    large.push_back(std::make_shared<Texture>(Size{500, 300}, [](int halvings) {
      return Image(1000 >> halvings, 600 >> halvings, kGreen);
    }));
  }
  bool largeShow = false;
  const auto drawLarge = [&](Canvas& canvas) {
    if (!largeShow) return;
    for (const auto& picture : large) {
      canvas.drawPicture(*picture, {.a = 0.1F, .d = 0.1F, .tx = 500, .ty = 300}, kWhite);
    }
  };

  // How often a small picture that its node alone holds, as a label's, is made when the large ones
  // come after it was last drawn.
  const auto made = [&](int unseenFrames) {
    freshWindow();
    largeShow = false;
    int made = 0;
    const auto small = std::make_shared<Texture>(Size{100, 100}, [&made](int halvings) {
      ++made;
      return Image(200 >> halvings, 200 >> halvings, kRed);
    });
    bool smallShows = true;
    scene().add(make<Painter>([&](Canvas& canvas) {
      if (smallShows) canvas.drawPicture(*small, {.tx = 100, .ty = 100}, kWhite);
      drawLarge(canvas);
    }));
    draw();
    smallShows = false;
    for (int frame = 0; frame < unseenFrames; ++frame) window_->draw(scene());
    largeShow = true;
    draw();
    smallShows = true;
    draw();
    EXPECT_EQ(at(150, 150), kRed);
    scene().removeAllChildren();
    return made;
  };
  EXPECT_EQ(made(1), 1) << "seen in the frame before";
  EXPECT_EQ(made(60), 1) << "seen a second ago";
  EXPECT_EQ(made(150), 2) << "unseen for over two seconds";

  // What the cache alone holds goes at once, and is not made again until it shows.
  freshWindow();
  largeShow = false;
  const std::string name = square(kRed);
  Node* small = scene().add(sprite(name).at(150, 150));
  scene().add(make<Painter>(drawLarge));
  draw();
  const std::weak_ptr<const Texture> cached = texture(name);
  small->removeFromParent();
  tick();  // which lets it go
  std::filesystem::remove(name);
  window_->draw(scene());
  largeShow = true;
  for (int frame = 0; frame < 30; ++frame) window_->draw(scene());
  EXPECT_FALSE(cached.lock()->preparing()) << "made again before it shows";
  const LogCapture log;
  scene().add(sprite(name).at(150, 150));
  draw();
  EXPECT_THAT(takeBadResources(), ElementsAre(name)) << "kept";
  scene().removeAllChildren();
}

TEST_F(Drawing, SavesTheFrame) {
  scene().add(sprite(corner()).at(100, 100));
  draw();
  const std::string path = folder_.path() / "shot.png";
  ASSERT_TRUE(window_->savePng(path));
  EXPECT_TRUE(readPng(path).pixels == frame_.pixels);

  const LogCapture log;
  EXPECT_FALSE(window_->savePng(path + "/nowhere.png"));
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("nowhere.png")));
}

TEST_F(Drawing, AnimationShowsEachFrameInTurnAndKeepsTheLast) {
  const std::vector<std::string> frames{square(kRed, 10), square(kGreen, 20)};
  Sprite* shown = scene().add(sprite());
  shown->run(animate(frames, 0.1));
  wait(0.05);
  EXPECT_EQ(shown->picture(), frames[0]);
  wait(0.1);
  EXPECT_EQ(shown->picture(), frames[1]);
  wait(0.1);
  EXPECT_EQ(shown->size(), (Size{20, 20}));
}

using ProgressActions = StageTest;

TEST_F(ProgressActions, WriteFromTheirFirstStepAndMayStartAboveFull) {
  ProgressTimer* bar = scene().add(progressBar({}, {}, 30));
  bar->run(sequence(progressFromTo(2, 200, 0), progressTo(1, 60)));
  EXPECT_EQ(bar->percentage(), 30);
  tick();
  for (const float expected : {100, 100, 50, 0, 30, 60}) {
    wait(0.5);
    EXPECT_NEAR(bar->percentage(), expected, 0.01);
  }
}

TEST(RealWindow, IsRefusedWithoutADisplay) {
  const auto openWithoutDisplay = [] {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
      unsetenv(name);
    }
    std::_Exit(Window::open({}) ? 0 : 1);
  };
  EXPECT_EXIT(openWithoutDisplay(), testing::ExitedWithCode(1), "cannot open a window");
}

}  // namespace
}  // namespace wardrun
