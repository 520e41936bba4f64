#include "store/customization_management.h"

#include <fmt/core.h>

#include "core/item_manager.h"
#include "core/prefs.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "hub/hud_panel_manager.h"
#include "hub/ui_manager.h"
#include "player/interactable.h"
#include "player/interaction_system.h"
#include "store/shop_customization_so.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {

constexpr char kSelectionKey[] = "CUSTOMIZE_SELECT";
constexpr float kFadeSeconds = 0.25f;

bool CanAfford(const CustomizationData& record) {
  return ShopManager::Instance()->HasEnoughDynamicCurrency(record.cost, record.purchaseType);
}

void Charge(const CustomizationData& record, const std::string& itemName) {
  UIManager& hub = *UIManager::Instance();
  if (record.purchaseType == PurchaseType::Energy) {
    hub.DeductEnergy(static_cast<int>(record.cost), EnergySinkType::Customization, itemName);
  } else {
    Prefs::SetNonProductPurchased(Prefs::NonProductPurchased() + record.cost);
    hub.DeductCash(record.cost, CashSinkType::Customization, itemName, true);
  }
}

}  // namespace

void CustomizationManagement::OnCustomizationLoaded() {
  for (const auto& kind : EnumEntries<CustomizationKind>()) UpdateCards(kind.value);
}

void CustomizationManagement::SelectAllCustomization() {
  selectedItems = ParseSelection(Preferences::GetString(kSelectionKey));
  for (const auto& kind : EnumEntries<CustomizationKind>()) {
    Announce(kind.value, selectedItems[kind.value]);
    UpdateCards(kind.value);
  }
}

void CustomizationManagement::Announce(CustomizationKind kind, int index) {
  const ItemManager& catalogue = *ItemManager::Instance();
  switch (kind) {
    case CustomizationKind::Logo:
      return OnShopLogoChangedEvent.Raise(catalogue.FindMeSCLogo(index).icon);
    case CustomizationKind::Banner:
      return OnShopBannerChangedEvent.Raise(catalogue.FindMeSCBanner(index).icon,
                                            catalogue.FindMeSCBanner(index).textColor);
    case CustomizationKind::ExteriorTop:
      return OnShopExteriorTopChangedEvent.Raise(catalogue.FindMeSCExteriorTop(index).material);
    case CustomizationKind::ExteriorWall:
      return OnShopExteriorWallChangedEvent.Raise(catalogue.FindMeSCExteriorWall(index).material);
    case CustomizationKind::InteriorFloor:
      return OnShopInteriorFloorChangedEvent.Raise(catalogue.FindMeSCInteriorFloor(index).material);
    case CustomizationKind::InteriorWall:
      return OnShopInteriorWallChangedEvent.Raise(catalogue.FindMeSCInteriorWall(index).material);
  }
}

void CustomizationManagement::UpdateCards(CustomizationKind kind) {
  for (int index = 0; index < std::ssize(cards[kind]); ++index) {
    const ShopCustomizationItem& card = cards[kind][index];
    const CustomizationData& record = RecordOf(kind, index);
    const bool chosen = index == selectedItems[kind];
    card.selection->SetActive(chosen);
    card.lockGameObject->SetActive(record.purchaseType == PurchaseType::Vip);
    card.purchase->SetActive(!record.purchased);
    card.selectButton->SetActive(record.purchased && !chosen);
  }
}

void CustomizationManagement::ChangeSelection(CustomizationKind type, int index) {
  selectedItems[type] = index;
  Preferences::SetString(kSelectionKey, FormatSelection(selectedItems));
  UpdateCards(type);
}

void CustomizationManagement::Select(CustomizationKind kind, int index) {
  const CustomizationData& record = RecordOf(kind, index);
  if (record.purchaseType == PurchaseType::Vip || (!record.purchased && !CanAfford(record))) return;
  HUDPanelManager::Instance()->FadePanelIn([this, kind, index] { OpenPreview(kind, index); });
}

void CustomizationManagement::OpenPreview(CustomizationKind kind, int index) {
  const CustomizationData& record = RecordOf(kind, index);
  tempType = kind;
  tempIndex = index;

  title->SetTerm(TitleTermOf(kind));
  Image* picture = kind == CustomizationKind::Logo     ? logoImage
                   : kind == CustomizationKind::Banner ? bannerImg
                                                       : paintImage;
  picture->SetSprite(record.icon);
  for (Image* image : {logoImage, bannerImg, paintImage}) image->SetVisible(image == picture);
  applyButton->SetActive(record.purchased);
  buyButton->SetActive(!record.purchased);
  pricing->SetActive(!record.purchased);
  cost->SetText(fmt::format("{}", record.cost));
  cash->SetActive(record.purchaseType == PurchaseType::Cash);
  energy->SetActive(record.purchaseType == PurchaseType::Energy);

  SetPreviewShown(true);
  Announce(kind, index);
  HUDPanelManager::Instance()->FadePanelOut({});
}

void CustomizationManagement::SetPreviewShown(bool shown) {
  const bool inside = tempType == CustomizationKind::InteriorFloor || tempType == CustomizationKind::InteriorWall;
  insideCam->SetActive(shown && inside);
  outsideCam->SetActive(shown && !inside);
  lookOutCanvas->SetVisible(shown);
  storeCover->SetEnabled(!shown);
  for (Canvas* canvas : Canvas::OnScreen()) {
    if (shown && canvas->SortOrder() < lookOutCanvas->SortOrder()) mainCanvas.emplace_back(canvas);
  }
  for (Canvas* canvas : mainCanvas) canvas->SetEnabled(!shown);
  if (!shown) mainCanvas.clear();
  ToggleInteraction(!shown);
}

bool CustomizationManagement::Previewing() const { return insideCam->ActiveSelf() || outsideCam->ActiveSelf(); }

void CustomizationManagement::ApplyUI() {
  if (!Previewing() || !RecordOf(tempType, tempIndex).purchased) return;
  ChangeSelection(tempType, tempIndex);
  CloseLookUpPanel();
}

void CustomizationManagement::PurchaseUI() {
  const CustomizationData& record = RecordOf(tempType, tempIndex);
  if (!Previewing() || record.purchased || !CanAfford(record)) return;
  Charge(record, NameInLedger(tempType, tempIndex));
  MarkPurchased(tempType, tempIndex);
  ApplyUI();
}

void CustomizationManagement::CloseLookUpPanel() {
  FadePanelIn([this] {
    SetPreviewShown(false);
    SelectAllCustomization();
    FadePanelOut();
  });
}

// The laptop's outline has no place in the picture of the shop, nor has its prompt on the store screen.
void CustomizationManagement::ToggleInteraction(bool status) {
  if (Interactable* inView = InteractionSystem::Instance()->InteractionInView) inView->BaseInteract(status);
  UIManager::Instance()->PopOutToastMsg();
}

void CustomizationManagement::FadePanelIn(std::function<void()> onComplete) {
  Tween::StopAll(fade);
  fade->SetVisible(true);
  UITween::Alpha(fade, 1, kFadeSeconds).OnComplete(this, std::move(onComplete));
}

void CustomizationManagement::FadePanelOut() {
  UITween::Alpha(fade, 0, kFadeSeconds).OnComplete(this, [this] { fade->SetVisible(false); });
}

}  // namespace Tillory::Quornfield
