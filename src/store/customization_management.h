// The customization page of the store screen: picking, previewing, buying and keeping the shop's look, and its name.
// The building follows the eight events.
#pragma once

#include <string>

#include "core/abstract_singleton.h"
#include "engine/base/color.h"
#include "engine/render/fwd.h"

namespace Tillory::Quornfield {

class CustomizationManagement : public AbstractSingleton<CustomizationManagement> {
 public:
  Event<Sprite, Color> OnShopBannerChangedEvent;
  Event<Sprite> OnShopLogoChangedEvent;
  Event<bool> OnShopLogoTextColorChangedEvent;
  Event<const std::string&> OnShopNameChangedEvent;
  Event<MaterialPtr> OnShopExteriorWallChangedEvent;
  Event<MaterialPtr> OnShopExteriorTopChangedEvent;
  Event<MaterialPtr> OnShopInteriorWallChangedEvent;
  Event<MaterialPtr> OnShopInteriorFloorChangedEvent;

  // Announces the saved name and look.
  void StartCustomization();
  // Refreshes the cards, once the catalogue knows what is owned.
  void OnCustomizationLoaded();
};

}  // namespace Tillory::Quornfield
