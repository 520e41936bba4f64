// The customization page of the store screen: picking, previewing, buying and keeping the shop's look, and its name.
// The building follows the eight events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/abstract_singleton.h"
#include "engine/base/color.h"
#include "engine/render/fwd.h"
#include "store/customization_kind.h"

namespace Tillory::Quornfield {

// The parts of one card that depend on what is owned and chosen.
struct ShopCustomizationItem {
  Ref<Object> purchase;
  Ref<Object> selection;
  Ref<Object> lockGameObject;
  Ref<Object> selectButton;
};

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

  // Card j of a kind shows its record j.
  PerKind<std::vector<ShopCustomizationItem>> cards;
  // Previews the item, if it is owned or can be afforded.
  void Select(CustomizationKind kind, int index);

  // The preview.
  Ref<Object> outsideCam;
  Ref<Object> insideCam;
  // The screens behind it make way while it shows.
  Ref<Canvas> lookOutCanvas;
  // While enabled, the world is not drawn behind the store screen.
  Ref<Component> storeCover;
  Ref<Text> title;
  Ref<Image> logoImage;
  Ref<Image> bannerImg;
  Ref<Image> paintImage;
  Ref<Object> pricing;
  Ref<Text> cost;
  Ref<Object> cash;
  Ref<Object> energy;
  Ref<Object> buyButton;
  Ref<Object> applyButton;
  Ref<Image> fade;
  void ApplyUI();
  void PurchaseUI();
  void CloseLookUpPanel();

  // The name. The first rename is free; later ones cost energy, once for each opening of the screen.
  Ref<TextField> shopNameInputFieldTxt;
  Ref<Text> nameEditEnergyConsumeText;
  Ref<Object> whiteHighlight;
  Ref<Object> blackHighlight;
  void ChangeShopNameTextColor(bool isWhite);
  void SetShopNameEditPriceValue();
  void EndEditNameText();
  void ClickSaveNameButton();
  void ShopNameInputFieldInteractionFalse();
  void ShopCloseClicked();

 private:
  void SelectAllCustomization();
  void Announce(CustomizationKind kind, int index);
  void ChangeSelection(CustomizationKind type, int index);
  void UpdateCards(CustomizationKind kind);

  void OpenPreview(CustomizationKind kind, int index);
  void SetPreviewShown(bool shown);
  bool Previewing() const;
  void ToggleInteraction(bool status);
  void FadePanelIn(std::function<void()> onComplete);
  void FadePanelOut();

  void UpdateShopName();
  bool NameDiffers() const;

  std::vector<Ref<Canvas>> mainCanvas;
  PerKind<int> selectedItems{};
  CustomizationKind tempType{};
  int tempIndex = 0;
  bool isNameEdited = false;
};

}  // namespace Tillory::Quornfield
