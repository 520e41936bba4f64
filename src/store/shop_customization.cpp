/*
 * Repaints the shop front and interior when the customization page raises a change. OnEnable ties
 * each page event to one handler, and a handler whose target is unset does nothing. The interior
 * walls are a list of renderers plus one separate renderer, and both are painted together so that
 * they match.
 */
#include "store/shop_customization.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "store/customization_management.h"

namespace Tillory::Quornfield {

void ShopCustomization::OnEnable() {
  // Without a page nothing is subscribed, and the shop keeps the look it has.
  if (!customizationManager) return;
  CustomizationManagement& page = *customizationManager;
  Listen(page.OnShopBannerChangedEvent, &ShopCustomization::OnShopBannerChanged);
  Listen(page.OnShopLogoChangedEvent, &ShopCustomization::OnShopLogoChanged);
  Listen(page.OnShopLogoTextColorChangedEvent, &ShopCustomization::OnShopLogoTextColorChanged);
  Listen(page.OnShopNameChangedEvent, &ShopCustomization::OnShopNameChanged);
  Listen(page.OnShopExteriorTopChangedEvent, &ShopCustomization::OnShopExteriorTopChanged);
  Listen(page.OnShopExteriorWallChangedEvent, &ShopCustomization::OnShopExteriorWallChanged);
  Listen(page.OnShopInteriorWallChangedEvent, &ShopCustomization::OnShopInteriorWallChanged);
  Listen(page.OnShopInteriorFloorChangedEvent, &ShopCustomization::OnShopInteriorFloorChanged);
}

// The name's colour is the player's own choice, whatever the banner suggests.
void ShopCustomization::OnShopBannerChanged(const Sprite& banner, Color /*foregroundTxtColor*/) {
  if (_bannerImg) _bannerImg->SetSprite(banner);
}

void ShopCustomization::OnShopLogoChanged(const Sprite& logo) {
  if (_logoImg) _logoImg->SetSprite(logo);
}

void ShopCustomization::OnShopLogoTextColorChanged(bool isWhite) {
  if (_shopNameTxt) _shopNameTxt->SetColor(isWhite ? kWhite : kBlack);
}

void ShopCustomization::OnShopNameChanged(const std::string& shopName) {
  if (_shopNameTxt) _shopNameTxt->SetText(shopName);
}

void ShopCustomization::OnShopExteriorTopChanged(MaterialPtr material) {
  // The top and the wall are two material slots of one renderer, so this handler and the next must
  // write different slots to leave each other's choice alone.
  if (_shopExteriorMeshRenderer) _shopExteriorMeshRenderer->SetMaterial(std::move(material), kExteriorTopSlot);
}

void ShopCustomization::OnShopExteriorWallChanged(MaterialPtr material) {
  if (_shopExteriorMeshRenderer) _shopExteriorMeshRenderer->SetMaterial(std::move(material), kExteriorWallSlot);
}

void ShopCustomization::OnShopInteriorWallChanged(const MaterialPtr& material) {
  if (HasInteriorWalls()) SetWallMaterial(material);
}

void ShopCustomization::OnShopInteriorFloorChanged(const MaterialPtr& material) {
  // The floor's material also goes on the wall borders. If the floor or the walls are unset,
  // neither is painted, so that this handler never changes one without the other.
  if (!_shopInteriorFloorMeshRenderer || !HasInteriorWalls()) return;
  _shopInteriorFloorMeshRenderer->SetMaterial(material);
  SetWallBorderMaterial(material);
}

bool ShopCustomization::HasInteriorWalls() const {
  // Both parts are required because the two setters below use them without a test of their own.
  // Entries in the list must be set as well.
  return !_shopInteriorWallMeshRenderers.empty() && _shopInteriorWallMeshRendererExterior;
}

// Call only after HasInteriorWalls, as for the border setter.
void ShopCustomization::SetWallMaterial(const MaterialPtr& wallMat) {
  for (const auto& wall : _shopInteriorWallMeshRenderers) wall->SetMaterial(wallMat, kInteriorWallSlot);
  _shopInteriorWallMeshRendererExterior->SetMaterial(wallMat, kInteriorWallSlot);
}

void ShopCustomization::SetWallBorderMaterial(const MaterialPtr& wallBorderMat) {
  for (const auto& wall : _shopInteriorWallMeshRenderers) wall->SetMaterial(wallBorderMat, kInteriorBorderSlot);
  // The separate renderer has its border in a different slot from the listed walls, although the
  // wall slot is the same for both.
  _shopInteriorWallMeshRendererExterior->SetMaterial(wallBorderMat, kFrontBorderSlot);
}

}  // namespace Tillory::Quornfield
