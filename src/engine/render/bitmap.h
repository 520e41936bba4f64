// Pixels in memory: sRGB with straight alpha, the first row at the top.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Tillory {

struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Pixel From(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
  static uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Pixel&) const = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int columns, int rows, Color fill = kClear);

  // PNG, WebP, or SVG, which is drawn in white and `svgSize` pixels wide.
  static std::optional<Bitmap> Load(const std::filesystem::path& file, int svgSize = 128);
  bool SavePng(const std::filesystem::path& file) const;

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return Vec2(width, height); }
  bool Empty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel* Data() { return pixels.data(); }
  const Pixel* Data() const { return pixels.data(); }

  // Filtered. `uv` runs 0..1 from the top left and is held inside the picture.
  Color Sample(Vec2 uv) const;
  // Smooth down to half the size.
  Bitmap Resized(int columns, int rows) const;
  Bitmap Halved() const { return Resized((width + 1) / 2, (height + 1) / 2); }

 private:
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace Tillory
