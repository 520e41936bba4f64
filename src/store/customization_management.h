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

// What every change of the shop's look is announced with.
template <class... Arguments>
using OnShopCustomization = Event<Arguments...>;

class CustomizationManagement : public AbstractSingleton<CustomizationManagement> {
 public:
  OnShopCustomization<Sprite, Color> OnShopBannerChangedEvent;
  OnShopCustomization<Sprite> OnShopLogoChangedEvent;
  OnShopCustomization<bool> OnShopLogoTextColorChangedEvent;
  OnShopCustomization<const std::string&> OnShopNameChangedEvent;
  OnShopCustomization<MaterialPtr> OnShopExteriorWallChangedEvent;
  OnShopCustomization<MaterialPtr> OnShopExteriorTopChangedEvent;
  OnShopCustomization<MaterialPtr> OnShopInteriorWallChangedEvent;
  OnShopCustomization<MaterialPtr> OnShopInteriorFloorChangedEvent;

  // Announces the saved name and look.
  void StartCustomization();
  // Refreshes the cards, once the catalogue knows what is owned.
  void OnCustomizationLoaded();

  // Card j of a kind shows its record j.
  PerKind<std::vector<ShopCustomizationItem>> cards;

  // The cards' buttons. Each previews the item, if it is owned or can be afforded.
  void SelectLogo(int index) { Select(CustomizationKind::Logo, index); }
  void SelectBanner(int index) { Select(CustomizationKind::Banner, index); }
  void SelectExteriorTop(int index) { Select(CustomizationKind::ExteriorTop, index); }
  void SelectExteriorWall(int index) { Select(CustomizationKind::ExteriorWall, index); }
  void SelectInteriorFloor(int index) { Select(CustomizationKind::InteriorFloor, index); }
  void SelectInteriorWall(int index) { Select(CustomizationKind::InteriorWall, index); }
  using SelectOperation = void (CustomizationManagement::*)(int index);
  static SelectOperation SelectOperationOf(CustomizationKind kind);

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
  // The five operations of each kind. Each comes down to one of the six below, which do the same for every kind.
  void ApplySelectLogo(int index) { ApplySelect(CustomizationKind::Logo, index); }
  void PurchaseSelectLogo(int index) { PurchaseSelect(CustomizationKind::Logo, index); }
  void UpdateLogos() { UpdateCards(CustomizationKind::Logo); }
  void UpdateLogoSelection(int index) { UpdateSelection(CustomizationKind::Logo, index); }
  void ApplySelectBanner(int index) { ApplySelect(CustomizationKind::Banner, index); }
  void PurchaseSelectBanner(int index) { PurchaseSelect(CustomizationKind::Banner, index); }
  void UpdateBanners() { UpdateCards(CustomizationKind::Banner); }
  void UpdateBannerSelection(int index) { UpdateSelection(CustomizationKind::Banner, index); }
  void ApplySelectExteriorTop(int index) { ApplySelect(CustomizationKind::ExteriorTop, index); }
  void PurchaseSelectExteriorTop(int index) { PurchaseSelect(CustomizationKind::ExteriorTop, index); }
  void UpdateExteriorTop() { UpdateCards(CustomizationKind::ExteriorTop); }
  void UpdateExtTopSelection(int index) { UpdateSelection(CustomizationKind::ExteriorTop, index); }
  void ApplySelectExteriorWall(int index) { ApplySelect(CustomizationKind::ExteriorWall, index); }
  void PurchaseSelectExteriorWall(int index) { PurchaseSelect(CustomizationKind::ExteriorWall, index); }
  void UpdateExteriorWall() { UpdateCards(CustomizationKind::ExteriorWall); }
  void UpdateExtWallSelection(int index) { UpdateSelection(CustomizationKind::ExteriorWall, index); }
  void ApplySelectInteriorFloor(int index) { ApplySelect(CustomizationKind::InteriorFloor, index); }
  void PurchaseSelectInteriorFloor(int index) { PurchaseSelect(CustomizationKind::InteriorFloor, index); }
  void UpdateInteriorFloor() { UpdateCards(CustomizationKind::InteriorFloor); }
  void UpdateIntFloorSelection(int index) { UpdateSelection(CustomizationKind::InteriorFloor, index); }
  void ApplySelectInteriorWall(int index) { ApplySelect(CustomizationKind::InteriorWall, index); }
  void PurchaseSelectInteriorWall(int index) { PurchaseSelect(CustomizationKind::InteriorWall, index); }
  void UpdateInteriorWall() { UpdateCards(CustomizationKind::InteriorWall); }
  void UpdateIntWallSelection(int index) { UpdateSelection(CustomizationKind::InteriorWall, index); }

  struct KindOperations {
    SelectOperation select;
    void (CustomizationManagement::*applySelect)(int index);
    void (CustomizationManagement::*purchaseSelect)(int index);
    void (CustomizationManagement::*update)();
    void (CustomizationManagement::*updateSelection)(int index);
  };
  static const PerKind<KindOperations> kOperations;
  // Runs the kind's operation.
  template <class Operation, class... Arguments>
  void Run(Operation KindOperations::* operation, CustomizationKind kind, Arguments... arguments) {
    (this->*(kOperations[kind].*operation))(arguments...);
  }

  void Select(CustomizationKind kind, int index);
  void ApplySelect(CustomizationKind kind, int index);
  void PurchaseSelect(CustomizationKind kind, int index);
  void UpdateCards(CustomizationKind kind);
  void UpdateSelection(CustomizationKind kind, int index);

  void SelectAllCustomization();
  void Announce(CustomizationKind kind, int index);
  void ChangeSelection(CustomizationKind type, int index);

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
