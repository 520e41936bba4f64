/*
 * Previews a look for the shop and stores it only when the player applies or buys it. Select picks
 * the kind's operation from a table; ApplySelect and PurchaseSelect fade the screen and call
 * OpenPreview, which announces the look without saving it. ApplyUI and PurchaseUI save the choice
 * held in tempType and tempIndex. CloseLookUpPanel then announces the saved looks again, so a
 * preview that was not kept is undone.
 */
#include "store/customization_management.h"

#include <fmt/core.h>

#include <cmath>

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
// Written without spaces, unlike what FormatSelection stores; ParseSelection reads both.
constexpr char kDefaultSelection[] = "0,0,0,0,0,0";
constexpr float kFadeSeconds = 0.25f;

bool CanAfford(const CustomizationData& record) {
  return ShopManager::Instance()->HasEnoughDynamicCurrency(record.cost, record.purchaseType);
}

// Anything but energy is taken as cash. A Vip record must therefore not get here, and ApplySelect
// and PurchaseSelect both turn it back before a preview opens. Fractions are cut off the amount
// deducted: 99.9 deducts 99.
void Charge(const CustomizationData& record, const std::string& itemName) {
  UIManager& hub = *UIManager::Instance();
  if (record.purchaseType == PurchaseType::Energy) {
    hub.DeductEnergy(static_cast<int>(record.cost), EnergySinkType::Customization, itemName);
  } else {
    Prefs::SetNonProductPurchased(Prefs::NonProductPurchased() + record.cost);
    hub.DeductCash(std::trunc(record.cost), CashSinkType::Customization, itemName, true);
  }
}

}  // namespace

using Looks = CustomizationManagement;
// Rows follow the order of CustomizationKind, and the operations in a row are matched by place.
// Swapping two of the same signature would compile and run the wrong one.
const PerKind<Looks::KindOperations> Looks::kOperations{{{
    {&Looks::SelectLogo, &Looks::ApplySelectLogo, &Looks::PurchaseSelectLogo, &Looks::UpdateLogos,
     &Looks::UpdateLogoSelection},
    {&Looks::SelectBanner, &Looks::ApplySelectBanner, &Looks::PurchaseSelectBanner, &Looks::UpdateBanners,
     &Looks::UpdateBannerSelection},
    {&Looks::SelectExteriorTop, &Looks::ApplySelectExteriorTop, &Looks::PurchaseSelectExteriorTop,
     &Looks::UpdateExteriorTop, &Looks::UpdateExtTopSelection},
    {&Looks::SelectExteriorWall, &Looks::ApplySelectExteriorWall, &Looks::PurchaseSelectExteriorWall,
     &Looks::UpdateExteriorWall, &Looks::UpdateExtWallSelection},
    {&Looks::SelectInteriorFloor, &Looks::ApplySelectInteriorFloor, &Looks::PurchaseSelectInteriorFloor,
     &Looks::UpdateInteriorFloor, &Looks::UpdateIntFloorSelection},
    {&Looks::SelectInteriorWall, &Looks::ApplySelectInteriorWall, &Looks::PurchaseSelectInteriorWall,
     &Looks::UpdateInteriorWall, &Looks::UpdateIntWallSelection},
}}};

Looks::SelectOperation CustomizationManagement::SelectOperationOf(CustomizationKind kind) {
  return kOperations[kind].select;
}

void CustomizationManagement::OnCustomizationLoaded() {
  for (const auto& kind : EnumEntries<CustomizationKind>()) Run(&KindOperations::update, kind.value);
}

// Starts from the saved string and not from what is on show, which is why calling it after a
// preview brings the saved looks back.
void CustomizationManagement::SelectAllCustomization() {
  selectedItems = ParseSelection(Preferences::GetString(kSelectionKey, kDefaultSelection));
  for (const auto& kind : EnumEntries<CustomizationKind>()) {
    Announce(kind.value, selectedItems[kind.value]);
    Run(&KindOperations::updateSelection, kind.value, selectedItems[kind.value]);
  }
}

// Raises the event that carries the look's assets and stores nothing, so it serves previews and
// saved choices alike.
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

// Card i stands for record i of the catalogue. More cards than records would make RecordOf throw.
void CustomizationManagement::UpdateCards(CustomizationKind kind) {
  for (int index = 0; index < std::ssize(cards[kind]); ++index) {
    const ShopCustomizationItem& card = cards[kind][index];
    const CustomizationData& record = RecordOf(kind, index);
    card.lockGameObject->SetActive(record.purchaseType == PurchaseType::Vip);
    card.purchase->SetActive(!record.purchased);
    // Reads the selection marker, so the markers have to be up to date before the cards are
    // refreshed.
    card.selectButton->SetActive(record.purchased && !card.selection->ActiveSelf());
  }
}

// Exactly the card at `index` is marked; an index without a card clears all the markers.
void CustomizationManagement::UpdateSelection(CustomizationKind kind, int index) {
  for (int card = 0; card < std::ssize(cards[kind]); ++card) cards[kind][card].selection->SetActive(card == index);
}

// All six choices are saved as one string: choosing banner 2 with the rest at 0 writes "0, 2, 0,
// 0, 0, 0".
void CustomizationManagement::ChangeSelection(CustomizationKind type, int index) {
  selectedItems[type] = index;
  Preferences::SetString(kSelectionKey, FormatSelection(selectedItems));
  Run(&KindOperations::updateSelection, type, index);
}

// Whether the record is purchased decides both the preview's buttons and the path, so the two
// cannot disagree.
void CustomizationManagement::Select(CustomizationKind kind, int index) {
  const CustomizationData& record = RecordOf(kind, index);
  applyButton->SetActive(record.purchased);
  buyButton->SetActive(!record.purchased);
  pricing->SetActive(!record.purchased);
  Run(record.purchased ? &KindOperations::applySelect : &KindOperations::purchaseSelect, kind, index);
}

void CustomizationManagement::PurchaseSelect(CustomizationKind kind, int index) {
  const CustomizationData& record = RecordOf(kind, index);
  if (record.purchaseType == PurchaseType::Vip || !CanAfford(record)) return;
  // The preview opens once the fade has come in, so the change of camera is covered. Kind and
  // index are captured by value because the callback runs after this method has returned.
  HUDPanelManager::Instance()->FadePanelIn([this, kind, index] { OpenPreview(kind, index); });
}

// The look is already owned, so unlike PurchaseSelect this asks for no money.
void CustomizationManagement::ApplySelect(CustomizationKind kind, int index) {
  if (RecordOf(kind, index).purchaseType == PurchaseType::Vip) return;
  HUDPanelManager::Instance()->FadePanelIn([this, kind, index] { OpenPreview(kind, index); });
}

void CustomizationManagement::OpenPreview(CustomizationKind kind, int index) {
  const CustomizationData& record = RecordOf(kind, index);
  // Set before SetPreviewShown, which chooses the camera by tempType; the apply and buy buttons
  // read both later.
  tempType = kind;
  tempIndex = index;

  title->SetTerm(TitleTermOf(kind));
  // Tops, walls and floors share one image; the loop below hides the two that are not in use.
  Image* picture = kind == CustomizationKind::Logo     ? logoImage
                   : kind == CustomizationKind::Banner ? bannerImg
                                                       : paintImage;
  picture->SetSprite(record.icon);
  for (Image* image : {logoImage, bannerImg, paintImage}) image->SetVisible(image == picture);
  cost->SetText(fmt::format("{}", record.cost));
  cash->SetActive(record.purchaseType == PurchaseType::Cash);
  energy->SetActive(record.purchaseType == PurchaseType::Energy);

  SetPreviewShown(true);
  Announce(kind, index);
  // The hub's fade, which came in before the preview, goes out now: it covered the whole preview otherwise.
  HUDPanelManager::Instance()->FadePanelOut({});
}

// Showing disables the canvases sorted below the preview's own and remembers them, and hiding
// enables just those again. tempType must still name the previewed kind.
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
  // Otherwise the next closing would also enable canvases remembered from this preview.
  if (!shown) mainCanvas.clear();
  ToggleInteraction(!shown);
}

bool CustomizationManagement::Previewing() const { return insideCam->ActiveSelf() || outsideCam->ActiveSelf(); }

void CustomizationManagement::ApplyUI() {
  // tempType and tempIndex keep their values after the preview has closed, so a late tap would
  // otherwise save them again.
  if (!Previewing()) return;
  ChangeSelection(tempType, tempIndex);
  // Comes after ChangeSelection, because the card's select button depends on the new marker.
  Run(&KindOperations::update, tempType);
  CloseLookUpPanel();
}

void CustomizationManagement::PurchaseUI() {
  const CustomizationData& record = RecordOf(tempType, tempIndex);
  // A second tap while the preview fades out charged the item again.
  if (!Previewing() || record.purchased || !CanAfford(record)) return;
  Charge(record, NameInLedger(tempType, tempIndex));
  // Marked before the cards are refreshed, since UpdateCards reads the purchased flag to choose
  // between the purchase and select parts.
  MarkPurchased(tempType, tempIndex);
  ChangeSelection(tempType, tempIndex);
  Run(&KindOperations::update, tempType);
  CloseLookUpPanel();
}

// Its own fade, which goes out with the preview.
void CustomizationManagement::CloseLookUpPanel() {
  FadePanelIn([this] {
    // Happens behind the full fade, so neither the camera change nor the return to the saved looks
    // is seen. A look just applied or bought is saved by now and is announced again as it is.
    SetPreviewShown(false);
    SelectAllCustomization();
    FadePanelOut();
  });
}

// The laptop's outline has no place in the picture of the shop, nor has its prompt on the store screen.
void CustomizationManagement::ToggleInteraction(bool status) {
  // There may be nothing in view, and then only the toast is dismissed.
  if (Interactable* inView = InteractionSystem::Instance()->InteractionInView) inView->BaseInteract(status);
  UIManager::Instance()->PopOutToastMsg();
}

void CustomizationManagement::FadePanelIn(std::function<void()> onComplete) {
  // A fade-out still under way would pull the alpha back and hide the panel at its end.
  Tween::StopAll(fade);
  fade->SetVisible(true);
  UITween::Alpha(fade, 1, kFadeSeconds).OnComplete(this, std::move(onComplete));
}

void CustomizationManagement::FadePanelOut() {
  // Hidden only when the alpha has reached 0; hiding it sooner would cut the fade short.
  UITween::Alpha(fade, 0, kFadeSeconds).OnComplete(this, [this] { fade->SetVisible(false); });
}

}  // namespace Tillory::Quornfield
