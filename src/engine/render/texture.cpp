/*
 * Keeps pictures whose pixels come from a stored function, run on first request and again after
 * they are freed. Pictures holds one shared texture for each name: Get gives it a function that
 * loads a file, and Register puts another function into that same texture. Pixels goes through
 * Produce, which also frees the textures produced on the way.
 */
#include "engine/render/texture.h"

#include <map>
#include <set>

#include "engine/base/app_static.h"
#include "engine/base/log.h"
#include "engine/io/folders.h"
#include "engine/render/painter.h"

namespace Tillory {
namespace {

// With their gutters, these just fill whole cells of the atlas.
constexpr int kIconSize = 120;
constexpr int kEmojiSize = 168;

AppStatic<std::map<std::string, Sprite, std::less<>>> named;
AppStatic<std::set<std::string, std::less<>>> registered;

std::function<Bitmap()> Painting(int width, int height, std::function<void(Painter&)> paint) {
  return [width, height, paint = std::move(paint)] {
    Bitmap bitmap(width, height);
    Painter painter(bitmap);
    paint(painter);
    return bitmap;
  };
}

// Names without one of these prefixes have no file, so Exists finds them only once they are
// registered.
std::optional<std::filesystem::path> FileOf(std::string_view name) {
  if (name.starts_with("emoji/")) return AssetPath(fmt::format("{}.webp", name));
  if (name.starts_with("icon/") || name.starts_with("icon-bold/")) return AssetPath(fmt::format("{}.svg", name));
  return std::nullopt;
}

Bitmap LoadPicture(const std::string& name, int size) {
  if (const auto file = FileOf(name)) {
    if (const auto loaded = Bitmap::Load(*file, size)) return loaded->Resized(size, size);
  }
  Log::Error("There is no picture \"{}\".", name);
  return {};
}

}  // namespace

Sprite Texture::From(Bitmap bitmap) {
  Sprite texture = std::make_shared<Texture>(bitmap.Size(), nullptr);
  texture->pixels = std::move(bitmap);
  return texture;
}

Sprite Texture::Lazy(int width, int height, std::function<Bitmap()> produce) {
  return std::make_shared<Texture>(Vec2(width, height), std::move(produce));
}

Sprite Texture::Painted(int width, int height, std::function<void(Painter&)> paint) {
  return Lazy(width, height, Painting(width, height, std::move(paint)));
}

const Bitmap& Texture::Pixels() {
  if (pixels.Empty() && produce) Produce();
  // A failed production leaves one pixel here. As the bitmap is then no longer empty, later calls
  // do not run the function and log its error again.
  if (pixels.Empty()) pixels = Bitmap(1, 1);
  return pixels;
}

// Pictures that were only made as ingredients of this one are not kept.
void Texture::Produce() {
  static AppStatic<std::vector<Ref<Texture>>> produced;
  static AppStatic<int> depth{0};
  // Nested productions share the list, and each clears only what was added after it began. If A
  // needs B and B needs C, C lists itself, B frees C and lists itself, and A frees B. A, at depth
  // 0, is not listed and keeps its pixels. A texture that already had pixels never gets here, so
  // it keeps them too.
  const size_t before = produced->size();
  ++*depth;
  pixels = produce();
  everProduced = true;
  for (; produced->size() > before; produced->pop_back()) {
    if (produced->back()) produced->back()->Forget();
  }
  if (--*depth > 0) produced->emplace_back(this);
}

void Texture::Forget() {
  // Pixels given directly have no function to bring them back, so they stay.
  if (produce) pixels = {};
}

void Texture::SetPixels(Bitmap bitmap) {
  size = bitmap.Size();
  pixels = std::move(bitmap);
  // Without its function, the texture can no longer lose the new pixels to Forget.
  produce = nullptr;
  ++version;
}

void Texture::Redefine(Vec2 pixelSize, std::function<Bitmap()> producer) {
  if (everProduced) ++version;
  pixels = {};
  size = pixelSize;
  produce = std::move(producer);
}

Sprite Pictures::Get(std::string_view name) {
  if (const auto found = named->find(name); found != named->end()) return found->second;
  const int size = name.starts_with("emoji/") ? kEmojiSize : kIconSize;
  const std::string key(name);
  return (*named)[key] = Texture::Lazy(size, size, [=] { return LoadPicture(key, size); });
}

bool Pictures::Exists(std::string_view name) {
  const auto file = FileOf(name);
  return registered->contains(name) || (file && std::filesystem::exists(*file));
}

Sprite Pictures::Register(std::string_view name, int width, int height, std::function<Bitmap()> produce) {
  const Sprite picture = Get(name);
  // Only the first registration redefines. It changes the texture that Get already handed out, so
  // earlier holders get the new size and picture without asking again.
  if (registered->emplace(name).second) picture->Redefine(Vec2(width, height), std::move(produce));
  return picture;
}

Sprite Pictures::Paint(std::string_view name, int width, int height, std::function<void(Painter&)> paint) {
  return Register(name, width, height, Painting(width, height, std::move(paint)));
}

}  // namespace Tillory
