// Flat shapes in the order they are painted, cut into triangles. X runs right and Y up.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/fwd.h"

namespace Tillory {

struct Quad {
  Rect rect;
  Color color;
  // Makes `color` the colour of the top edge of a gradient.
  std::optional<Color> bottomColor;
  // A picture or a glyph, multiplied by the colour; none for a plain shape.
  Sprite texture;
  // The part of the texture shown, in 0..1 from its top left.
  Rect uv{{0, 0}, {1, 1}};
  float cornerRadius = 0;
  // Plain shapes only: draws just a line this wide, inside the edge.
  float border = 0;
  // Plain shapes only: the edge fades over this distance either way, as a shadow's does.
  float blur = 0;
  // Shows only this share, swept clockwise from the top.
  float radialFill = 1;
};

class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };
  // So many vertices in a row, three a triangle, share a texture.
  struct Run {
    Sprite texture;
    int count = 0;
  };

  // These two hold for the shapes added from now on. The clip is in the list's own space, after the transform.
  glm::mat3 transform{1};
  std::optional<Rect> clip;

  void Add(const Quad& quad);
  void AddPolygon(std::span<const Vertex> convexCorners, const Sprite& texture = nullptr);
  void Clear();

  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<Run>& Runs() const { return runs; }

 private:
  void AddPatch(const Quad& quad, Rect rect, Rect uv, const Sprite& texture);
  void AddSliced(const Quad& quad);
  void AddRoundedPicture(const Quad& quad);
  void AddSwept(const Quad& quad, std::span<const Vertex> corners, const Sprite& texture);

  std::vector<Vertex> vertices;
  std::vector<Run> runs;
};

}  // namespace Tillory
