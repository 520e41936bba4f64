// Puts textures on the GPU as they are first drawn: small ones side by side in one atlas, so that they batch, and
// large, tiled or changing ones each in its own.
#pragma once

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
  struct Span {
    int x = 0;
    int width = 0;
  };
  // A row of pictures of one height. Gaps left by pictures that are gone are taken again by pictures as tall, and a
  // row that empties is free for pictures of any height up to its own.
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
    int pictures = 0;
    std::vector<Span> gaps;
  };

  void ResetAtlas();
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  void GiveBack(Entry& entry);
  bool PutInAtlas(Entry& entry, const Bitmap& bitmap);
  static void PutAlone(Entry& entry, const Bitmap& bitmap, bool tiled);
  void Upload(Entry& entry, Texture& texture, bool tiled);

  GlTexture atlas;

  std::vector<Shelf> shelves;
  std::map<std::pair<Texture*, bool>, Entry> entries;
  Sprite white;
  bool overflowed = false;
  int framesSinceReset = 0;
  int generation = 0;
};

}  // namespace Tillory
