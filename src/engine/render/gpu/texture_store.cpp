/*
 * Keeps pictures on the graphics card, small ones packed into a shared atlas and the others in
 * textures of their own. Find returns a picture's place and uploads it on first request.
 * BeginFrame drops pictures that are gone, uploads changed ones again and empties an atlas that
 * ran out of room. A picture in the atlas holds a slot of cells, marked in `taken` until GiveBack
 * clears them.
 */
#include "engine/render/gpu/texture_store.h"

#include <bit>
#include <span>

namespace Tillory {
namespace {

constexpr glm::ivec2 kAtlasSize{4096, 1408};
constexpr int kLargestInAtlas = 512;
// Cells are whole texels of the smallest mipmap, so that neighbours never mix.
constexpr int kAtlasLevels = 5;
constexpr int kCell = 1 << (kAtlasLevels - 1);
constexpr int kLeastGutter = 4;
constexpr int kColumns = kAtlasSize.x / kCell;
constexpr int kRows = kAtlasSize.y / kCell;
static_assert(kColumns == 64 * 4, "a row of cells fills its bits");
// A full atlas is emptied no more often than this; meanwhile newcomers get textures of their own.
constexpr int kLeastFramesBetweenResets = 600;

bool IsOpaque(const Bitmap& bitmap) {
  const std::span pixels(bitmap.Data(), static_cast<size_t>(bitmap.Width()) * bitmap.Height());
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

// Centred in a larger picture, with its edges drawn out to the border, and with colour multiplied by alpha.
Bitmap Premultiplied(const Bitmap& source, glm::ivec2 size) {
  const glm::ivec2 last = glm::ivec2(source.Size()) - 1;
  // A source 50 wide in a picture of 64 gets a margin of 7; clamping repeats column 0 to its left
  // and column 49 to its right. With equal sizes the margin is 0 and the colours are merely
  // multiplied.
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
      // A side of 1 reads its one texel twice; a longer odd side loses its last texel, so 5
      // becomes 2.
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

// The first cell at or after `from` that is taken (`set`) or free, or kColumns if there is none.
template <bool set>
int FirstCell(const std::array<uint64_t, 4>& cells, int from) {
  for (int word = from / 64; word < 4; ++word) {
    uint64_t bits = set ? cells[word] : ~cells[word];
    // Clears the bits before `from` in the first word: 70 starts in word 1 at bit 6.
    if (word == from / 64) bits &= ~uint64_t{0} << (from % 64);
    if (bits != 0) return word * 64 + std::countr_zero(bits);
  }
  return kColumns;
}

// The first run of `width` free cells, or kColumns if there is none.
int FreeRun(const std::array<uint64_t, 4>& cells, int width) {
  // With cells 0 to 2 and 5 taken, a width of 4 tries 3, finds two free cells and moves on to 6.
  for (int x = FirstCell<false>(cells, 0); x + width <= kColumns;) {
    const int end = FirstCell<true>(cells, x);
    if (end - x >= width) return x;
    x = FirstCell<false>(cells, end);
  }
  return kColumns;
}

}  // namespace

TextureStore::TextureStore() : white(Texture::From(Bitmap(1, 1, kWhite))) {
  glBindTexture(GL_TEXTURE_2D, atlas);
  glTexStorage2D(GL_TEXTURE_2D, kAtlasLevels, GL_RGBA8, kAtlasSize.x, kAtlasSize.y);
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
  taken.resize(kRows);
}

void TextureStore::ResetAtlas() {
  entries.clear();
  taken.assign(kRows, {});
  overflowed = false;
  framesSinceReset = 0;
  ++generation;
  ++changes;
}

void TextureStore::BeginFrame() {
  ++framesSinceReset;
  if (overflowed && framesSinceReset > kLeastFramesBetweenResets) ResetAtlas();
  // Entries of dead textures must go first, because the loop below follows the pointer in each
  // key.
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
    ++changes;
    if (entry.place.texture != before.texture || entry.place.opaque != before.opaque) ++generation;
  }
}

TexturePlace TextureStore::Find(const Sprite& texture, bool tiled) {
  Texture& found = texture ? *texture : *white;
  Entry& entry = entries[{&found, tiled}];
  // A changed picture in its own texture is refreshed at once, since its texture and area stay the
  // same; one that has been in the atlas alone keeps its old pixels until BeginFrame. An entry
  // that is not alive is new, or was left by a texture that had the same address.
  if (entry.life.Alive() && entry.own && entry.version != found.Version()) {
    Upload(entry, found, tiled);
    ++changes;
  } else if (!entry.life.Alive()) {
    Upload(entry, found, tiled);
  }
  return entry.place;
}

void TextureStore::Upload(Entry& entry, Texture& texture, bool tiled) {
  GiveBack(entry);
  const Bitmap& bitmap = texture.Pixels();
  entry.life = texture.Life();
  entry.version = texture.Version();
  entry.place.opaque = IsOpaque(bitmap);
  const bool small = std::max(bitmap.Width(), bitmap.Height()) <= kLargestInAtlas;
  // Tiling needs a separate texture because GL_REPEAT wraps whole textures. Pictures with a
  // version above 0 also go alone, so that further changes rewrite them in place.
  if (!small || tiled || entry.version > 0 || !PutInAtlas(entry, bitmap)) PutAlone(entry, bitmap, tiled);
  texture.Forget();
}

void TextureStore::PutAlone(Entry& entry, const Bitmap& bitmap, bool tiled) {
  // Keeping an existing texture name leaves places handed out earlier valid.
  if (!entry.own) entry.own.emplace();
  entry.place.texture = *entry.own;
  entry.place.area = {{0, 0}, {1, 1}};
  glBindTexture(GL_TEXTURE_2D, *entry.own);
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  Bitmap level = Premultiplied(bitmap, bitmap.Size());
  // The filter needs mipmaps down to 1 by 1: 8 by 2 goes through 4 by 1 and 2 by 1.
  for (int i = 0;; ++i, level = NextMipmap(level)) {
    glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, level.Data());
    if (level.Width() == 1 && level.Height() == 1) break;
  }
}

bool TextureStore::PutInAtlas(Entry& entry, const Bitmap& bitmap) {
  const glm::ivec2 size(bitmap.Size());
  // In texels, rounded up to whole cells: 50 gives (50 + 8 + 15) / 16 * 16 = 64, a gutter of 7 on
  // each side.
  const glm::ivec2 cells = (size + 2 * kLeastGutter + kCell - 1) / kCell * kCell;
  const auto corner = Reserve(cells);
  if (!corner) {
    // Lets BeginFrame empty the atlas once enough frames have passed.
    overflowed = true;
    return false;
  }
  glBindTexture(GL_TEXTURE_2D, atlas);
  Bitmap level = Premultiplied(bitmap, cells);
  for (int i = 0; i < kAtlasLevels; ++i, level = NextMipmap(level)) {
    // Corner and size are multiples of 16, so halving stays exact at all five levels: 48 goes to
    // 24, 12, 6 and 3.
    glTexSubImage2D(GL_TEXTURE_2D, i, corner->x >> i, corner->y >> i, level.Width(), level.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, level.Data());
  }
  entry.slot = Slot{*corner, cells};
  // Must equal the margin in Premultiplied, so that the area covers the picture without its
  // gutter.
  const Vec2 first(*corner + (cells - size) / 2);
  entry.place.texture = atlas;
  entry.place.area = {first / Vec2(kAtlasSize), (first + bitmap.Size()) / Vec2(kAtlasSize)};
  return true;
}

// The lowest place that is free, and of those the one farthest left: pictures of any size fill the room that others
// left, and that of pictures that are gone.
std::optional<glm::ivec2> TextureStore::Reserve(glm::ivec2 size) {
  const glm::ivec2 cells = size / kCell;
  for (int y = 0; y + cells.y <= kRows; ++y) {
    CellRow rows{};
    for (int row = y; row < y + cells.y; ++row) {
      // A column is usable if it is free in all the rows the picture spans, so their taken bits
      // are joined.
      for (size_t word = 0; word < rows.size(); ++word) rows[word] |= taken[row][word];
    }
    if (const int x = FreeRun(rows, cells.x); x < kColumns) {
      const glm::ivec2 corner = glm::ivec2(x, y) * kCell;
      Mark({corner, size}, true);
      return corner;
    }
  }
  return std::nullopt;
}

void TextureStore::Mark(const Slot& slot, bool take) {
  const glm::ivec2 first = slot.corner / kCell, end = (slot.corner + slot.size) / kCell;
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const uint64_t bit = uint64_t{1} << (x % 64);
      uint64_t& word = taken[y][x / 64];
      word = take ? word | bit : word & ~bit;
    }
  }
}

void TextureStore::GiveBack(Entry& entry) {
  // The exchange empties the slot, so a second call cannot free cells that have since gone to
  // another picture.
  if (entry.slot) Mark(*std::exchange(entry.slot, std::nullopt), false);
}

}  // namespace Tillory
