// Puts textures on the GPU as they are first drawn: small ones side by side in one atlas, so that they batch, and
// large, tiled or changing ones each in its own.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/gpu/gl.h"
#include "engine/render/texture.h"

namespace Tillory {

struct TexturePlace {
  GLuint texture = 0;
  Rect area{{0, 0}, {1, 1}};
  bool opaque = true;

  Vec2 At(Vec2 uv) const { return area.min + glm::clamp(uv, 0.0f, 1.0f) * area.Size(); }
};

class TextureStore {
 public:
  TextureStore();

  // Forgets the textures that are gone, follows those that changed, and makes room if it ran out.
  void BeginFrame();
  // For no texture, a white spot in the atlas.
  TexturePlace Find(const Sprite& texture, bool tiled = false);
  // Grows whenever places handed out earlier are no longer right.
  int Generation() const { return generation; }
  // Grows whenever pixels drawn before may have changed, though the places are the same.
  int Changes() const { return changes; }

 private:
  // Cells of the atlas that a picture holds.
  struct Slot {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
  };
  struct Entry {
    Lifetime life;
    int version = 0;
    TexturePlace place;
    std::optional<GlTexture> own;
    std::optional<Slot> slot;
  };
  // Which cells of a row of the atlas are taken, one bit for each.
  using CellRow = std::array<uint64_t, 4>;

  void ResetAtlas();
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  void GiveBack(Entry& entry);
  void Mark(const Slot& slot, bool take);
  bool PutInAtlas(Entry& entry, const Bitmap& bitmap);
  static void PutAlone(Entry& entry, const Bitmap& bitmap, bool tiled);
  void Upload(Entry& entry, Texture& texture, bool tiled);

  GlTexture atlas;

  std::vector<CellRow> taken;
  std::map<std::pair<Texture*, bool>, Entry> entries;
  Sprite white;
  bool overflowed = false;
  int framesSinceReset = 0;
  int generation = 0;
  int changes = 0;
};

}  // namespace Tillory
