// Aids for whoever lays out screens and racks. They do nothing in play.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Tillory {
class BoxCollider;
class RectTransform;
}  // namespace Tillory

namespace Tillory::Quornfield {

// Notes where some widgets lie, to put them back after trying something else.
class temptask : public Component {
 public:
  std::vector<Ref<RectTransform>> rects;

  void getobjs();
  void SavePos();
  void apply() const;

 private:
  struct temp {
    Ref<RectTransform> rect;
    Vec2 anchoredPosition{};
    Vec3 localEuler{};
    // Kept beside the angles; putting back uses the angles.
    Quat rotation{};
  };
  std::vector<temp> records;
};

// Shows how a product looks in every slot of a shelf or box.
class CreateEmptyItems : public Component {
 public:
  Template item;

  void CreateAll() const;
};

// The room to keep clear around each kind of rack.
struct RacksSafeZoneEditor {
  float safeZoneSize = 1.2f;
  float _vegiHeigthFactor = 0.691f;
  float _vegiDisplayHeigthFactor = 0.94f;
  float _dryHeigthFactor = 0.75f;
  float _fridgeHeigthFactor = 0.6831f;
  float _freezerHeigthFactor = 0.85f;
  float _deliHeigthFactor = 0.98f;
  float _roundWidthFactor = 2.501f;
  float _roundHeigthFactor = 1.309f;
  float _cornerWidthFactor = 1.93f;
  float _cornerHeigthFactor = 1.93f;

  // Its deepest box collider, and of those the widest. Null when it has none.
  static BoxCollider* GetTheRackLargestCol(const Object* rack);
};

}  // namespace Tillory::Quornfield
