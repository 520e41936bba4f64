// A picture that can be drawn. Its pixels are produced when first needed, so a run that draws nothing pays nothing.
// The renderer packs textures into a shared atlas by itself: one for each glyph, icon or label costs no draw call.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/render/bitmap.h"
#include "engine/render/fwd.h"

namespace Tillory {

class Texture : public Referable {
 public:
  Texture(Vec2 pixelSize, std::function<Bitmap()> producer) : size(pixelSize), produce(std::move(producer)) {}

  static Sprite From(Bitmap bitmap);
  // The functions of these two run later: capture by value.
  static Sprite Lazy(int width, int height, std::function<Bitmap()> produce);
  static Sprite Painted(int width, int height, std::function<void(Painter&)> paint);

  // Known without producing the pixels.
  Vec2 Size() const { return size; }
  // Good until the next frame is drawn.
  const Bitmap& Pixels();
  // Frees pixels that can be produced again.
  void Forget();
  void SetPixels(Bitmap bitmap);
  void Redefine(Vec2 pixelSize, std::function<Bitmap()> producer);
  // Grows whenever pixels that were produced are replaced.
  int Version() const { return version; }

 private:
  void Produce();

  Vec2 size;
  std::function<Bitmap()> produce;
  Bitmap pixels;
  int version = 0;
  bool everProduced = false;
};

// Pictures by name. "icon/NAME" and "icon-bold/NAME" (white) and "emoji/CODE" are files beside the program; the
// build copies those whose whole name is quoted in src/ or content/. Any other name is registered by code.
namespace Pictures {
// Never null, and it may be asked for before it is registered. Drawing one that does not exist logs an error.
Sprite Get(std::string_view name);
bool Exists(std::string_view name);
// A second registration of a name changes nothing. The functions run later: capture by value.
Sprite Register(std::string_view name, int width, int height, std::function<Bitmap()> produce);
Sprite Paint(std::string_view name, int width, int height, std::function<void(Painter&)> paint);
}  // namespace Pictures

}  // namespace Tillory
