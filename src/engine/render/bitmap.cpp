/*
 * Turns picture files into rows of RGBA bytes and back, and reads those rows with smooth
 * filtering. Loading takes each format through an SDL surface in one byte order, then copies it
 * into a bitmap that owns its pixels. Resizing asks the filter for one colour at the centre of
 * each new pixel.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace Tillory {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

// An unreadable file leaves the text empty, for which SDL gives no stream, so the result is null.
// The stream reads the text in place, so the text must outlive it.
Surface LoadWhiteSvg(const std::filesystem::path& file, int size) {
  std::string text = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  constexpr std::string_view kInherited = "currentColor";
  for (size_t at = text.find(kInherited); at != std::string::npos; at = text.find(kInherited, at)) {
    text.replace(at, kInherited.size(), "#ffffff");
  }
  SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!stream) return Own(nullptr);
  Surface surface = Own(IMG_LoadSizedSVG_RW(stream, size, size));
  SDL_RWclose(stream);
  return surface;
}

// Colours are averaged premultiplied, or clear pixels would tint their neighbours.
Vec4 Premultiplied(Pixel p) { return Vec4(p.r, p.g, p.b, 255) * (p.a / (255.0f * 255.0f)); }
Color Straight(Vec4 c) { return c.a > 0 ? Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a} : kClear; }

}  // namespace

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(std::max(columns, 0)),
      height(std::max(rows, 0)),
      pixels(static_cast<size_t>(width) * height, Pixel::From(fill)) {}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file, int svgSize) {
  const Surface loaded = file.extension() == ".svg" ? LoadWhiteSvg(file, svgSize) : Own(IMG_Load(file.c_str()));
  if (!loaded) return std::nullopt;
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Row by row, as SDL may pad its rows beyond four bytes a pixel.
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Pixel));
  }
  return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // The surface only borrows the bitmap's pixels, and freeing it leaves them alone.
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), width, height, 32,
                                                                 width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Color Bitmap::Sample(Vec2 uv) const {
  if (Empty()) return kClear;
  // Puts pixel centres at whole numbers: at width 4, a u of 0.5 gives 1.5, an even mix of pixels 1
  // and 2, while 1 gives 3.5, held to 3.
  const Vec2 at = glm::clamp(uv * Size() - 0.5f, Vec2(0), Size() - 1.0f);
  const glm::ivec2 low(at);
  const glm::ivec2 high = glm::min(low + 1, glm::ivec2(width - 1, height - 1));
  const Vec2 t = at - Vec2(low);
  const auto row = [&](int y) { return glm::mix(Premultiplied(At(low.x, y)), Premultiplied(At(high.x, y)), t.x); };
  return Straight(glm::mix(row(low.y), row(high.y), t.y));
}

Bitmap Bitmap::Resized(int columns, int rows) const {
  if (columns == width && rows == height) return *this;
  Bitmap resized(columns, rows);
  for (int y = 0; y < rows; ++y) {
    // A sample blends at most four pixels, so 4 columns made into 1 would mix just the middle two.
    for (int x = 0; x < columns; ++x) resized.At(x, y) = Pixel::From(Sample((Vec2(x, y) + 0.5f) / resized.Size()));
  }
  return resized;
}

}  // namespace Tillory
