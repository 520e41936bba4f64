// Puts on the building whatever look the customization page last announced.
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Tillory {
class Image;
class Text;
}  // namespace Tillory

namespace Tillory::Quornfield {

class CustomizationManagement;

// Each handler takes just the part of a look that it has to show: a sprite, a colour, a name or a
// material.
class ShopCustomization : public Component {
 public:
  // The material slots of the building's meshes.
  static constexpr int kExteriorWallSlot = 1;
  static constexpr int kExteriorTopSlot = 2;
  // The numbering starts afresh for another mesh: 1 is the wall both outside and inside, while 2
  // is the top outside but the border on the front. A number means nothing without its mesh.
  static constexpr int kInteriorBorderSlot = 0;
  static constexpr int kInteriorWallSlot = 1;
  static constexpr int kFrontBorderSlot = 2;

  Ref<CustomizationManagement> customizationManager;
  Ref<Image> _bannerImg;
  Ref<Image> _logoImg;
  Ref<Text> _shopNameTxt;
  Ref<MeshRenderer> _shopExteriorMeshRenderer;
  // The inside of the front is kept out of this list because its border sits in slot 2 instead of
  // 0.
  std::vector<Ref<MeshRenderer>> _shopInteriorWallMeshRenderers;
  // The inside of the shop front.
  Ref<MeshRenderer> _shopInteriorWallMeshRendererExterior;
  Ref<MeshRenderer> _shopInteriorFloorMeshRenderer;

  // The colour travels with the banner, as the catalogue stores one for each banner.
  void OnShopBannerChanged(const Sprite& banner, Color foregroundTxtColor);
  void OnShopLogoChanged(const Sprite& logo);
  void OnShopLogoTextColorChanged(bool isWhite);
  void OnShopNameChanged(const std::string& shopName);
  void OnShopExteriorTopChanged(MaterialPtr material);
  void OnShopExteriorWallChanged(MaterialPtr material);
  void OnShopInteriorWallChanged(const MaterialPtr& material);
  void OnShopInteriorFloorChanged(const MaterialPtr& material);

 protected:
  void OnEnable() override;

 private:
  bool HasInteriorWalls() const;
  // Wall and border fill separate slots, so one can change without the other.
  void SetWallMaterial(const MaterialPtr& wallMat);
  void SetWallBorderMaterial(const MaterialPtr& wallBorderMat);
};

}  // namespace Tillory::Quornfield
