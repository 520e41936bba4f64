#include "engine/render/gpu/texture_store.h"

#include <span>

namespace Tillory {
namespace {

constexpr glm::ivec2 kAtlasSize{4096, 1792};
constexpr int kLargestInAtlas = 512;
// Cells are whole texels of the smallest mipmap, so that neighbours never mix.
constexpr int kAtlasLevels = 5;
constexpr int kCell = 1 << (kAtlasLevels - 1);
constexpr int kLeastGutter = 4;
// A full atlas is emptied no more often than this; meanwhile newcomers get textures of their own.
constexpr int kLeastFramesBetweenResets = 600;

bool IsOpaque(const Bitmap& bitmap) {
  const std::span pixels(bitmap.Data(), static_cast<size_t>(bitmap.Width()) * bitmap.Height());
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

// Centred in a larger picture, with its edges drawn out to the border, and with colour multiplied by alpha.
Bitmap Premultiplied(const Bitmap& source, glm::ivec2 size) {
  const glm::ivec2 last = glm::ivec2(source.Size()) - 1;
  const glm::ivec2 margin = (size - last - 1) / 2;
  Bitmap padded(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Pixel p = source.At(std::clamp(x - margin.x, 0, last.x), std::clamp(y - margin.y, 0, last.y));
      const auto scaled = [p](uint8_t channel) { return static_cast<uint8_t>((channel * p.a + 127) / 255); };
      padded.At(x, y) = {scaled(p.r), scaled(p.g), scaled(p.b), p.a};
    }
  }
  return padded;
}

Bitmap NextMipmap(const Bitmap& level) {
  Bitmap next(std::max(level.Width() / 2, 1), std::max(level.Height() / 2, 1));
  for (int y = 0; y < next.Height(); ++y) {
    for (int x = 0; x < next.Width(); ++x) {
      const int right = std::min(2 * x + 1, level.Width() - 1), below = std::min(2 * y + 1, level.Height() - 1);
      const Pixel a = level.At(2 * x, 2 * y), b = level.At(right, 2 * y);
      const Pixel c = level.At(2 * x, below), d = level.At(right, below);
      const auto mean = [&](uint8_t Pixel::* of) {
        return static_cast<uint8_t>((a.*of + b.*of + c.*of + d.*of + 2) / 4);
      };
      next.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return next;
}

}  // namespace

TextureStore::TextureStore() : white(Texture::From(Bitmap(1, 1, kWhite))) {
  glBindTexture(GL_TEXTURE_2D, atlas);
  glTexStorage2D(GL_TEXTURE_2D, kAtlasLevels, GL_RGBA8, kAtlasSize.x, kAtlasSize.y);
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
}

void TextureStore::ResetAtlas() {
  entries.clear();
  shelves.clear();
  overflowed = false;
  framesSinceReset = 0;
  ++generation;
}

void TextureStore::BeginFrame() {
  ++framesSinceReset;
  if (overflowed && framesSinceReset > kLeastFramesBetweenResets) ResetAtlas();
  for (auto item = entries.begin(); item != entries.end();) {
    if (item->second.life.Alive()) {
      ++item;
    } else {
      GiveBack(item->second);
      item = entries.erase(item);
    }
  }
  for (auto& [key, entry] : entries) {
    if (entry.version == key.first->Version()) continue;
    const TexturePlace before = entry.place;
    Upload(entry, *key.first, key.second);
    if (entry.place.texture != before.texture || entry.place.opaque != before.opaque) ++generation;
  }
}

TexturePlace TextureStore::Find(const Sprite& texture, bool tiled) {
  Texture& found = texture ? *texture : *white;
  Entry& entry = entries[{&found, tiled}];
  if (!entry.life.Alive() || (entry.own && entry.version != found.Version())) Upload(entry, found, tiled);
  return entry.place;
}

void TextureStore::Upload(Entry& entry, Texture& texture, bool tiled) {
  GiveBack(entry);
  const Bitmap& bitmap = texture.Pixels();
  entry.life = texture.Life();
  entry.version = texture.Version();
  entry.place.opaque = IsOpaque(bitmap);
  const bool small = std::max(bitmap.Width(), bitmap.Height()) <= kLargestInAtlas;
  if (!small || tiled || entry.version > 0 || !PutInAtlas(entry, bitmap)) PutAlone(entry, bitmap, tiled);
  texture.Forget();
}

void TextureStore::PutAlone(Entry& entry, const Bitmap& bitmap, bool tiled) {
  if (!entry.own) entry.own.emplace();
  entry.place.texture = *entry.own;
  entry.place.area = {{0, 0}, {1, 1}};
  glBindTexture(GL_TEXTURE_2D, *entry.own);
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  Bitmap level = Premultiplied(bitmap, bitmap.Size());
  for (int i = 0;; ++i, level = NextMipmap(level)) {
    glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, level.Data());
    if (level.Width() == 1 && level.Height() == 1) break;
  }
}

bool TextureStore::PutInAtlas(Entry& entry, const Bitmap& bitmap) {
  const glm::ivec2 size(bitmap.Size());
  const glm::ivec2 cells = (size + 2 * kLeastGutter + kCell - 1) / kCell * kCell;
  const auto corner = Reserve(cells);
  if (!corner) {
    overflowed = true;
    return false;
  }
  glBindTexture(GL_TEXTURE_2D, atlas);
  Bitmap level = Premultiplied(bitmap, cells);
  for (int i = 0; i < kAtlasLevels; ++i, level = NextMipmap(level)) {
    glTexSubImage2D(GL_TEXTURE_2D, i, corner->x >> i, corner->y >> i, level.Width(), level.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, level.Data());
  }
  entry.slot = Slot{*corner, cells};
  const Vec2 first(*corner + (cells - size) / 2);
  entry.place.texture = atlas;
  entry.place.area = {first / Vec2(kAtlasSize), (first + bitmap.Size()) / Vec2(kAtlasSize)};
  return true;
}

std::optional<glm::ivec2> TextureStore::Reserve(glm::ivec2 size) {
  // In a gap left by pictures that are gone, or after the last.
  const auto room = [size](Shelf& shelf) -> std::optional<glm::ivec2> {
    int x = 0;
    if (const auto gap = std::ranges::find_if(shelf.gaps, [size](const Span& span) { return span.width >= size.x; });
        gap != shelf.gaps.end()) {
      x = gap->x;
      gap->x += size.x;
      gap->width -= size.x;
      if (gap->width == 0) shelf.gaps.erase(gap);
    } else if (shelf.used + size.x <= kAtlasSize.x) {
      x = std::exchange(shelf.used, shelf.used + size.x);
    } else {
      return std::nullopt;
    }
    ++shelf.pictures;
    return glm::ivec2(x, shelf.y);
  };
  for (Shelf& shelf : shelves) {
    if (shelf.height != size.y) continue;
    if (const auto corner = room(shelf)) return corner;
  }
  // The lowest empty row that is tall enough, split if it is taller.
  Shelf* empty = nullptr;
  for (Shelf& shelf : shelves) {
    if (shelf.pictures == 0 && shelf.height >= size.y && (!empty || shelf.height < empty->height)) empty = &shelf;
  }
  if (empty) {
    const auto at = empty - shelves.data();
    if (empty->height > size.y) {
      const Shelf rest{.y = empty->y + size.y, .height = empty->height - size.y};
      empty->height = size.y;
      shelves.insert(shelves.begin() + at + 1, rest);
    }
    return room(shelves[at]);
  }
  const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
  if (y + size.y <= kAtlasSize.y) {
    shelves.push_back({.y = y, .height = size.y});
    return room(shelves.back());
  }
  // Last, the room left in a taller row, the least tall first: rows are as many as the heights of pictures, and most
  // are far from full.
  std::vector<Shelf*> taller;
  for (Shelf& shelf : shelves) {
    if (shelf.height > size.y) taller.push_back(&shelf);
  }
  std::ranges::sort(taller, {}, [](const Shelf* shelf) { return std::pair(shelf->height, shelf->y); });
  for (Shelf* shelf : taller) {
    if (const auto corner = room(*shelf)) return corner;
  }
  return std::nullopt;
}

void TextureStore::GiveBack(Entry& entry) {
  if (!entry.slot) return;
  const Slot slot = *std::exchange(entry.slot, std::nullopt);
  const auto found = std::ranges::find_if(shelves, [&](const Shelf& shelf) { return shelf.y == slot.corner.y; });
  if (found == shelves.end()) return;
  Shelf& shelf = *found;
  if (--shelf.pictures == 0) {
    shelf.used = 0;
    shelf.gaps.clear();
  } else {
    // Kept in order and joined with their neighbours, so that a gap at the end shortens the row.
    auto next = std::ranges::find_if(shelf.gaps, [&](const Span& span) { return span.x > slot.corner.x; });
    next = shelf.gaps.insert(next, {slot.corner.x, slot.size.x});
    if (const auto after = next + 1; after != shelf.gaps.end() && next->x + next->width == after->x) {
      next->width += after->width;
      shelf.gaps.erase(after);
    }
    if (next != shelf.gaps.begin()) {
      if (const auto before = next - 1; before->x + before->width == next->x) {
        before->width += next->width;
        next = shelf.gaps.erase(next) - 1;
      }
    }
    if (next->x + next->width == shelf.used) {
      shelf.used = next->x;
      shelf.gaps.erase(next);
    }
    return;
  }
  // Empty rows next to each other become one, and those at the bottom are no rows at all.
  for (size_t i = 0; i + 1 < shelves.size();) {
    if (shelves[i].pictures == 0 && shelves[i + 1].pictures == 0) {
      shelves[i].height += shelves[i + 1].height;
      shelves.erase(shelves.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    } else {
      ++i;
    }
  }
  while (!shelves.empty() && shelves.back().pictures == 0) shelves.pop_back();
}

}  // namespace Tillory
