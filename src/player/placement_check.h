// Decides, every frame while a piece of furniture is carried, whether it may stand where it is, and colours its
// footprint by that. Disabled while the piece stands.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {
class Image;
}

namespace Tillory::Quornfield {

// Goes on an object of its own under the piece, with trigger BoxColliders that cover the floor which the piece claims.
class PlacementCheck : public Component {
 public:
  static constexpr Color kBlocked{1, 0, 0, 1};
  static constexpr Color kFree{0, 1, 0, 1};

  Ref<Object> SafeArea;  // The footprint, hidden outside building.
  std::vector<Ref<Image>> _safeAreaImages;
  bool isInPlacingMode = false;

  void SafeAreaImagesColor(Color color);

 protected:
  virtual bool IsAllowedAt(Vec3 position) const = 0;

 private:
  void OnAttached() override;
  void OnDisable() override;
  void Update() override;
  bool Overlaps(const Object* holder) const;
};

}  // namespace Tillory::Quornfield
