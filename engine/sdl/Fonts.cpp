#include "engine/Fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Coverage.h"
#include "engine/Resources.h"
#include "engine/Utf8.h"
#include "engine/sdl/Handles.h"

namespace wardrun {
namespace {

struct FaceFile {
  const char* name;
  float extraWeight;  // added to each side of a stroke, as a share of the font size
};

// In the order of Font.
constexpr FaceFile kFontFiles[] = {
    {"ARLRDBD.TTF", 0.011F}, {"comicbd_0.ttf", 0.012F}, {"upcjb.ttf", 0.016F}};
constexpr FaceFile kFallbackFile{"fallback.ttc", 0.016F};

// Large enough for whole pixels to be an exact measure at any size in use.
constexpr int kMeasuringSize = 512;

// FreeType lets each thread use fonts of its own, but opens and closes them one at a time. Never
// destroyed, as threads may close their fonts as the program ends.
std::mutex& openingAndClosing() {
  static auto* const mutex = new std::mutex;
  return *mutex;
}

// One font file. It is open twice, since a change of size forgets every glyph measured so far.
// Each thread has its own faces, and opens each font when it first needs it: a thread that only
// paints lines of one face never measures.
class Face {
 public:
  explicit Face(const FaceFile& file) : file_(file) {}

  bool has(char32_t code) {
    TTF_Font* font = measuring_ ? measuring_.get() : painting();
    return font && TTF_GlyphIsProvided32(font, code);
  }

  float width(const std::string& text) {
    const auto [known, isNew] = widths_.try_emplace(text, 0);
    if (isNew && measuring()) TTF_SizeUTF8(measuring(), text.c_str(), &known->second, nullptr);
    return static_cast<float>(known->second) / kMeasuringSize;
  }

  void paint(Coverage& target, const std::string& text, int pixelSize, Vec2 start) {
    if (!painting() || TTF_SetFontSize(painting_.get(), pixelSize) != 0) return;
    const sdl::Owned<SDL_Surface> surface(
        TTF_RenderUTF8_Blended(painting_.get(), text.c_str(), SDL_Color{}));
    if (!surface) return;
    target.add(alphaOf(*surface), static_cast<int>(std::lround(start.x)),
               static_cast<int>(std::lround(start.y)) - TTF_FontAscent(painting_.get()),
               file_.extraWeight * static_cast<float>(pixelSize));
  }

 private:
  struct Close {
    void operator()(TTF_Font* font) const {
      const std::lock_guard lock(openingAndClosing());
      TTF_CloseFont(font);
    }
  };
  using OwnedFont = std::unique_ptr<TTF_Font, Close>;

  OwnedFont open() const {
    std::unique_lock lock(openingAndClosing());
    if (!TTF_WasInit()) TTF_Init();
    OwnedFont font(TTF_OpenFont(resourcePath(file_.name).c_str(), kMeasuringSize));
    lock.unlock();
    if (font) {
      // Places glyphs at fractions of a pixel, so that widths are in proportion to the size.
      TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    } else {
      reportBadResource(file_.name, TTF_GetError());
    }
    return font;
  }

  static Coverage alphaOf(const SDL_Surface& surface) {
    Coverage alpha(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
      const Uint32* row =
          static_cast<Uint32*>(surface.pixels) + y * surface.pitch / sdl::kPixelBytes;
      for (int x = 0; x < surface.w; ++x) {
        alpha.raise(x, y, static_cast<int>(row[x] >> surface.format->Ashift));
      }
    }
    return alpha;
  }

  TTF_Font* measuring() {
    if (!triedMeasuring_) measuring_ = open();
    triedMeasuring_ = true;
    return measuring_.get();
  }
  TTF_Font* painting() {
    if (!triedPainting_) painting_ = open();
    triedPainting_ = true;
    return painting_.get();
  }

  FaceFile file_;
  OwnedFont measuring_;
  OwnedFont painting_;
  bool triedMeasuring_ = false;
  bool triedPainting_ = false;
  std::map<std::string, int> widths_;
};

Face& faceIn(const FaceFile& file) {
  thread_local std::map<const FaceFile*, Face> faces;
  return faces.try_emplace(&file, file).first->second;
}

Face& faceFor(char32_t code, Font font) {
  Face& own = faceIn(kFontFiles[static_cast<int>(font)]);
  return own.has(code) ? own : faceIn(kFallbackFile);
}

// A stretch of text in one face.
struct Run {
  Face* face;
  std::string text;
};

std::vector<Run> runsOf(std::string_view text, Font font) {
  std::vector<Run> runs;
  while (!text.empty()) {
    const Utf8Character character = takeCharacter(text);
    Face& face = faceFor(character.code, font);
    if (runs.empty() || runs.back().face != &face) runs.push_back({&face});
    runs.back().text += character.bytes;
  }
  return runs;
}

}  // namespace

bool hasAllGlyphs(std::string_view text, Font font) {
  while (!text.empty()) {
    const char32_t code = takeCharacter(text).code;
    if (code != '\n' && !faceFor(code, font).has(code)) return false;
  }
  return true;
}

float textWidth(std::string_view text, Font font) {
  float width = 0;
  for (const Run& run : runsOf(text, font)) width += run.face->width(run.text);
  return width;
}

void paintText(Coverage& target, std::string_view text, Font font, int pixelSize, Vec2 start) {
  const std::vector<Run> runs = runsOf(text, font);
  for (const Run& run : runs) {
    run.face->paint(target, run.text, pixelSize, start);
    if (&run != &runs.back()) start.x += run.face->width(run.text) * static_cast<float>(pixelSize);
  }
}

}  // namespace wardrun
