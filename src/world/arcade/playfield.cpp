/*
 * Turns painted pictures into the nodes, hit boxes and scrolling rows of an arcade game. The
 * static helpers hang centred nodes under a given parent. The other methods build on them under
 * `root` and record the result in the SideScroller, which must therefore be alive while they run.
 * Layers add up in its scenery, whereas another AddPlayer call replaces the stored player.
 */
#include "world/arcade/playfield.h"

#include "engine/render/texture.h"

namespace Tillory::Quornfield {

namespace {
// Four tiles of 480 make 1920, twice the screen's width, which leaves spare tiles while the row
// scrolls.
constexpr int kTilesInARow = 4;
}

Node<Image> Playfield::Picture(Object* parent, const Sprite& picture, Vec2 position) {
  const auto image = Kit::Icon(parent, {}, 0).Size(picture->Size().x, picture->Size().y).At(Anchor::kCenter, position);
  image->SetSprite(picture);
  image->SetPreservesAspect(false);
  return image;
}

Node<RectTransform> Playfield::Group(Object* parent, std::string name, Vec2 position) {
  return Kit::Group(parent, std::move(name)).Size(1, 1).At(Anchor::kCenter, position);
}

void Playfield::AddHitBox(Object* object, Vec2 size, const char* tag, bool isTrigger) {
  object->tag = tag;
  object->Add<ScreenCollider>(size, isTrigger);
}

void Playfield::AddSky(Color top, Color bottom) { Kit::Plate(root, top, 0).Fill()->SetGradient(bottom); }

void Playfield::AddLayer(std::string_view name, float foot, int height, float speedFactor, Paint paint) {
  const Sprite picture = Pictures::Paint(name, static_cast<int>(kTileWidth), height, std::move(paint));
  Object* const layer = Group(root, "Layer");
  for (int i = 0; i < kTilesInARow; ++i) Picture(layer, picture);
  // Middle of the first tile when its left side touches the screen's: (480 - 960) / 2 = -240.
  const Vec2 start((kTileWidth - kArcadeScreenSize.x) / 2, foot + static_cast<float>(height) / 2);
  scroller->scenery.push_back({ScrollingRow(layer), kTileWidth, speedFactor, start});
}

Object* Playfield::AddPlayer(const Sprite& picture, Vec2 position, Vec2 hitBox) {
  Object* const player = Group(root, "Hero", position);
  scroller->_playerImg = Picture(player, picture);
  scroller->_playerRB = player->Add<ScreenBody>();
  scroller->_playerCol = player->Add<ScreenCollider>(hitBox);
  scroller->_playerEvents = player->Add<ArcadeEvents>();
  scroller->_playerStartPos = position;
  return player;
}

void Wrapping(float x, const std::function<void(float x)>& paint) {
  // A shape at 330 is also painted at -150 and 810. The parts outside the picture are cut off.
  for (const float shift : {-Playfield::kTileWidth, 0.0f, Playfield::kTileWidth}) paint(x + shift);
}

}  // namespace Tillory::Quornfield
