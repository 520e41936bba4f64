/*
 * Paints repeating pictures by drawing shapes over a ground colour, with positions worked out from
 * the painter's size. Shapes that cross an edge are drawn again on the far side or carried on past
 * it, so that copies laid side by side join up. Scales and Dots share one staggered grid; the
 * others run their own loops. Random shades and places come from seeds made of the arguments, so
 * the same call gives the same picture.
 */
#include "world/street/patterns.h"

#include "engine/base/random.h"

namespace Tillory::Quornfield::Patterns {
namespace {

// Visits the points of a grid whose every second row is shifted by half, and those just beyond the edges.
void ForLattice(const Painter& painter, int across, const std::function<void(Vec2 point, float step)>& visit) {
  // Both directions use the width's step, so the grid fits a square picture. With 4 across 256
  // pixels the step is 64 and the rows lie 32 apart, from -32 to 288.
  const float step = painter.Size().x / across;
  // From high y to low, so that each row of scales overlaps the one drawn before it.
  for (int row = across * 2 + 1; row >= -1; --row) {
    // `row & 1` is 1 for row -1 as well, where `row % 2` would give -1 and shift it the wrong way.
    for (int column = -1; column <= across; ++column) visit(Vec2(column + (row & 1) * 0.5f, row * 0.5f) * step, step);
  }
}

}  // namespace

void Tiles(Painter& painter, const Tiling& tiling) {
  painter.Fill(tiling.joint);
  Rng rng(tiling.columns * 31 + tiling.rows);
  const Vec2 size = painter.Size() / Vec2(tiling.columns, tiling.rows);
  for (int row = 0; row < tiling.rows; ++row) {
    for (int column = 0; column < tiling.columns; ++column) {
      // Needs at least one colour, as the remainder is taken by their number.
      const Color base = tiling.colors[(row + column) % tiling.colors.size()];
      // Drawn once per tile, before the wrapped copy, so that both halves of a split tile have the
      // same shade.
      const float shade = rng.Range(-tiling.variety, tiling.variety);
      const Color color = shade > 0 ? base.Lighter(shade) : base.Darker(-shade);
      // A tile that is shifted out on the right comes back in on the left.
      for (float wrap : {0.0f, -painter.Size().x}) {
        // With 4 columns on 256 pixels and a stagger of 0.5, the last tile of row 1 spans 224 to
        // 288; its copy spans -32 to 32 and fills the gap on the left.
        const Vec2 corner = Vec2(column + row % 2 * tiling.stagger, row) * size + Vec2(wrap, 0);
        painter.Box({corner + tiling.jointPixels / 2, corner + size - tiling.jointPixels / 2}, color,
                    tiling.cornerPixels);
      }
    }
  }
}

void Stripes(Painter& painter, int pairs, Color first, Color second) {
  painter.Fill(first);
  // The second colour takes the middle half of each pair, so the picture's side edges fall within
  // the first colour and no stripe is cut.
  const float step = painter.Size().x / pairs;
  for (int i = 0; i < pairs; ++i)
    painter.Box({{(i + 0.25f) * step, -1}, {(i + 0.75f) * step, painter.Size().y + 1}}, second);
}

void Diamonds(Painter& painter, int across, Color ground, Color diamond, float size) {
  painter.Fill(ground);
  const float step = painter.Size().x / across;
  for (int row = 0; row < across; ++row) {
    for (int column = 0; column < across; ++column) {
      // A star with two points and equal radii is a diamond. At size 1 its corners touch those of
      // its neighbours.
      painter.Star((Vec2(column, row) + 0.5f) * step, step * size / 2, step * size / 2, 2, diamond);
    }
  }
}

void Scales(Painter& painter, int across, Color color) {
  painter.Fill(color);
  ForLattice(painter, across, [&](Vec2 point, float step) {
    // The slightly larger dark circle leaves a rim around the scale painted over it.
    painter.Circle(point, step * 0.54f, color.Darker(0.25f));
    painter.Circle(point, step * 0.49f, Brush::Linear(point, color, point + Vec2(0, step / 2), color.Lighter(0.25f)));
  });
}

void Zigzag(Painter& painter, int across, Color ground, Color line) {
  painter.Fill(ground);
  const float step = painter.Size().x / across;
  for (int row = 0; row < across; ++row) {
    std::vector<Vec2> points;
    // Points alternate between 0.3 and 0.7 of a row. They go on past both edges, so the line's
    // ends stay out of sight.
    for (int i = -1; i <= across * 2 + 1; ++i) points.push_back(Vec2(i * 0.5f, row + 0.3f + (i & 1) * 0.4f) * step);
    painter.Path(points, step / 4, line);
  }
}

void Dots(Painter& painter, int across, float radius, Color color) {
  ForLattice(painter, across, [&](Vec2 point, float) { painter.Circle(point, radius, color); });
}

void Speckles(Painter& painter, int count, float radius, const std::vector<Color>& colors) {
  Rng rng(count);
  for (int i = 0; i < count; ++i) {
    // Keeps centres a full radius from the edges. No speckle is longer than that, so none is cut
    // at the seam.
    const Vec2 at = Vec2{rng.Value(), rng.Value()} * (painter.Size() - 2 * radius) + radius;
    const Vec2 radii = Vec2{rng.Range(0.5f, 1.0f), rng.Range(0.3f, 0.7f)} * radius;
    painter.Ellipse(at, radii, colors[i % colors.size()], rng.Range(0.0f, 180.0f));
  }
}

}  // namespace Tillory::Quornfield::Patterns
