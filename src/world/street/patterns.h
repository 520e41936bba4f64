// Patterns that repeat without a seam, for walls, floors and pavements. Each covers the whole picture.
#pragma once

#include <vector>

#include "engine/render/painter.h"

namespace Tillory::Quornfield::Patterns {

struct Tiling {
  int columns = 4;
  int rows = 4;
  // Taken in turn along rows and columns, so that two make a chequer.
  std::vector<Color> colors;
  Color joint;
  float jointPixels = 2;
  // The share of a tile by which every second row is shifted.
  float stagger = 0;
  // How much a tile may be lighter or darker than its colour.
  float variety = 0.04f;
  float cornerPixels = 2;
};

void Tiles(Painter& painter, const Tiling& tiling);
// Upright.
void Stripes(Painter& painter, int pairs, Color first, Color second);
void Diamonds(Painter& painter, int across, Color ground, Color diamond, float size = 1);
void Scales(Painter& painter, int across, Color color);
void Zigzag(Painter& painter, int across, Color ground, Color line);
// These two go over what is there.
void Dots(Painter& painter, int across, float radius, Color color);
void Speckles(Painter& painter, int count, float radius, const std::vector<Color>& colors);

}  // namespace Tillory::Quornfield::Patterns
