// Where the renderer finds room for pictures, in a renderer of SDL's own that draws into memory.
#include "engine/sdl/Atlas.h"

#include <gmock/gmock.h>

#include <set>

namespace wardrun::sdl {
namespace {

class Pages : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(surface_);
    ASSERT_TRUE(renderer_);
  }

  // A shared picture's level of `width` by `height` pixels.
  static PixelLevel level(int width, int height) {
    const SDL_Rect ink{0, 0, width, height};
    return {Atlas::framed(Image(width, height, kWhite), ink), ink, true};
  }
  std::shared_ptr<Patch> add(PageKind kind, int width = 100, int height = 100) {
    return atlas_.add(level(width, height), kind);
  }
  static int area(const Patch& patch) { return patch.textureSize.x * patch.textureSize.y; }

  Owned<SDL_Surface> surface_{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, kPixelFormat)};
  Owned<SDL_Renderer> renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
  Atlas atlas_{*renderer_};
};

TEST_F(Pages, AfterAScenesFirstFrameWhatFindsNoRoomGetsASmallPage) {
  atlas_.beginScene();
  std::vector<std::shared_ptr<Patch>> held{add(PageKind::still), add(PageKind::moving)};
  EXPECT_EQ(area(*held.front()), 2048 * 1024) << "the still page, made as the scene opens";
  EXPECT_EQ(area(*held.back()), 2048 * 2048) << "the page kept ready";
  atlas_.endFrame();

  std::set<const SDL_Texture*> pages;
  for (const auto& patch : held) pages.insert(patch->texture.get());
  do {
    held.push_back(add(PageKind::moving, 500, 300));
  } while (pages.contains(held.back()->texture.get()));
  EXPECT_EQ(area(*held.back()), 1024 * 1024);
}

TEST_F(Pages, APageKeptReadyAsASceneBeganTakesStillPicturesOnceItsFirstFrameIsPast) {
  atlas_.beginScene();
  const SDL_Texture* ready = add(PageKind::moving)->texture.get();  // and gone again
  const std::shared_ptr<Patch> first = add(PageKind::still);
  EXPECT_NE(first->texture.get(), ready) << "a page of their own, made as the scene opens";
  atlas_.endFrame();

  // The still page has room left: a new picture goes there first.
  EXPECT_EQ(add(PageKind::still)->texture, first->texture);
  std::vector<std::shared_ptr<Patch>> still;
  while (still.empty() || still.back()->texture == first->texture) {
    still.push_back(add(PageKind::still, 500, 300));
  }
  EXPECT_EQ(still.back()->texture.get(), ready);
}

}  // namespace
}  // namespace wardrun::sdl
