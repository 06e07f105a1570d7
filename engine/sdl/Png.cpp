#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/Handles.h"

namespace wardrun {

namespace {

// A surface over the image's own pixels. SDL has no read-only one.
sdl::Owned<SDL_Surface> surfaceOver(const Image& image) {
  return sdl::Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Color*>(image.pixels.data()), image.width, image.height,
      SDL_BITSPERPIXEL(sdl::kPixelFormat), image.width * sdl::kPixelBytes, sdl::kPixelFormat));
}

// A damaged header could otherwise ask for gigabytes.
constexpr png_uint_32 kLongestSide = 16384;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A PNG file read a row at a time, as 8-bit RGBA whatever it holds, so that a large picture that
// is wanted smaller never has all its pixels in memory at once. After a failure it reads nothing.
class PngReader {
 public:
  explicit PngReader(const std::string& path)
      : file_(std::fopen(path.c_str(), "rb")),
        png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, ignore)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {
    if (!file_) {
      trouble_ = "there is no such file";
    } else if (!info_) {
      trouble_ = "there is no memory to read it";
    } else {
      start();
    }
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  // What went wrong, if anything.
  const std::string& trouble() const { return trouble_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // An interlaced file comes whole or not at all.
  bool isInterlaced() const { return passes_ > 1; }

  // Reads the next row, which has room for `width()` pixels.
  bool readRow(Color* row) {
    if (!trouble_.empty()) return false;
    // Only libpng's own frames lie between here and its jump back.
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_row(png_, reinterpret_cast<png_bytep>(row), nullptr);
    return true;
  }

  bool readAll(Image& image) {
    if (!trouble_.empty()) return false;
    std::unique_ptr<png_bytep[]> rows(new png_bytep[image.height]);
    for (int y = 0; y < image.height; ++y) rows[y] = reinterpret_cast<png_bytep>(&image.at(0, y));
    return readImage(rows.get());
  }

 private:
  void start() {
    if (setjmp(png_jmpbuf(png_))) return;
    png_set_user_limits(png_, kLongestSide, kLongestSide);
    png_init_io(png_, file_.get());
    png_read_info(png_, info_);
    png_set_expand(png_);  // palettes, grey below 8 bits and a transparent colour
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, kOpaque, PNG_FILLER_AFTER);
    passes_ = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
  }

  bool readImage(png_bytepp rows) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_image(png_, rows);
    return true;
  }

  [[noreturn]] static void fail(png_structp png, png_const_charp message) {
    std::string& trouble = static_cast<PngReader*>(png_get_error_ptr(png))->trouble_;
    trouble = *message ? message : "it is damaged";
    png_longjmp(png, 1);
  }
  static void ignore(png_structp, png_const_charp) {}

  std::unique_ptr<std::FILE, CloseFile> file_;
  png_structp png_;
  png_infop info_;
  std::string trouble_;
  int width_ = 0;
  int height_ = 0;
  int passes_ = 1;
};

void premultiply(std::span<Color> row) {
  for (Color& pixel : row) {
    if (pixel.a != kOpaque) pixel = pixel.a == 0 ? kClear : premultiplied(pixel);
  }
}

// Two rows at a time go into one of the half. An odd last row stands for two.
bool readHalved(PngReader& png, Image& half) {
  const auto width = static_cast<std::size_t>(png.width());
  std::vector<Color> upper(width);
  std::vector<Color> lower(width);
  for (int y = 0; y < half.height; ++y) {
    if (!png.readRow(upper.data())) return false;
    premultiply(upper);
    const bool hasLower = 2 * y + 1 < png.height();
    if (hasLower && !png.readRow(lower.data())) return false;
    if (hasLower) premultiply(lower);
    halveRows(upper, hasLower ? lower : upper, std::span(&half.at(0, y), half.width));
  }
  return true;
}

}  // namespace

DecodedPng decodePng(const std::string& path, int halvings) {
  PngReader png(path);
  const bool halvesAsItReads = halvings > 0 && !png.isInterlaced();
  const int shift = halvesAsItReads ? 1 : 0;
  Image image((png.width() + shift) >> shift, (png.height() + shift) >> shift);
  const bool read = halvesAsItReads ? readHalved(png, image) : png.readAll(image);
  if (!read) return {{}, png.trouble()};
  if (!halvesAsItReads) premultiply(image.pixels);
  return {halved(std::move(image), halvings - shift), {}};
}

Image readPng(std::string_view name, int halvings) {
  DecodedPng png = decodePng(resourcePath(name), halvings);
  if (!png.trouble.empty()) reportBadResource(name, png.trouble);
  return std::move(png.image);
}

bool writePng(const Image& image, std::string_view path) {
  const sdl::Owned<SDL_Surface> surface = surfaceOver(image);
  if (surface && IMG_SavePNG(surface.get(), std::string(path).c_str()) == 0) return true;
  logError("cannot write \"{}\": {}", path, SDL_GetError());
  return false;
}

}  // namespace wardrun
