// The part of a cabinet's screen on which its game is drawn. Positions count from the middle, Y up.
#pragma once

#include <functional>

#include "arcade/side_scroller.h"
#include "engine/render/painter.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {

inline constexpr Vec2 kArcadeScreenSize{960, 600};

class Playfield {
 public:
  static constexpr float kTileWidth = 480;
  using Paint = std::function<void(Painter&)>;

  Playfield(SideScroller& game, Object* fieldRoot) : root(fieldRoot), scroller(&game) {}

  // A picture of one pixel to the unit.
  static Node<Image> Picture(Object* parent, const Sprite& picture, Vec2 position = {});
  static Node<RectTransform> Group(Object* parent, std::string name, Vec2 position = {});
  static void AddHitBox(Object* object, Vec2 size, const char* tag, bool isTrigger = true);

  void AddSky(Color top, Color bottom);
  // A strip of scenery that stands on `foot`. Its picture is one tile wide and must meet itself at the sides.
  void AddLayer(std::string_view name, float foot, int height, float speedFactor, Paint paint);
  Object* AddPlayer(const Sprite& picture, Vec2 position, Vec2 hitBox);

  Object* const root;

 private:
  SideScroller* scroller;
};

// Paints something that may cross a tile's edge on both sides of it.
void Wrapping(float x, const std::function<void(float x)>& paint);

}  // namespace Tillory::Quornfield
