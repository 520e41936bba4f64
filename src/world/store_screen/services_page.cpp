// What energy buys, and the cards that explain a service once it is bought.
#include <fmt/core.h>

#include "core/catalogue.h"
#include "hub/shop_panel_manager.h"
#include "player/interaction_system.h"
#include "player/trolley_battery_tutorial.h"
#include "world/hub/pointing_hand.h"
#include "world/store_screen/pages.h"

namespace Tillory::Quornfield {
namespace {

using namespace StoreParts;

constexpr Vec2 kTileSize{340, 200};
constexpr float kPictureSize = 100;

// The footer gets a buy button, a lock and an owned mark side by side. Nothing here chooses
// between them; the store receives them together with the service's index and can show the one
// that fits.
void AddService(Object* list, ShopPanelManager* store, int index) {
  const ShopService& service = ShopCatalogue().shop.services[index];
  const OfferTile tile = AddOfferTile(list, fmt::format("{}Service", EnumName(service.service)), service.icon,
                                      service.keyTitle, Theme::kAmber, kPictureSize);
  Caption(tile.words, service.keyDescription);
  const Node buy = PriceButton(tile.footer, "Buy", true, std::to_string(service.energy));
  // This is the index in the catalogue, not the place of the tile, which is two further on because
  // the supplies stand first.
  buy->onClick.Add(store, [store, index] { store->PurchaseService(index); });
  const Kit::PillParts lock = Status(tile.footer, "icon/lock", "UnlockLevel", Theme::kSand);
  lock.label->SetParameter("VALUE", service.level);
  const Kit::PillParts owned = Status(tile.footer, "icon-bold/check", "Owned", kMint.Lighter(0.4f));
  store->serviceData.push_back({buy, lock.root, lock.label, owned.root, index});
}

// No price is passed for this button. Its label, its image and the caption go to the store, which
// can then fill in what depends on the boxes lying about.
void AddBoxPickUp(Object* list, ShopPanelManager* store) {
  const OfferTile tile =
      AddOfferTile(list, "BoxPickUp", "emoji/267b-fe0f", "StoreDiscardTitle", Theme::kGreen, kPictureSize);
  store->discardBoxesParam = Caption(tile.words, "StoreDiscardText");
  const Node button = PriceButton(tile.footer, "DiscardBoxes", true, {});
  button->onClick.Add(store, &ShopPanelManager::DeleteEmptyBoxes);
  store->discardBoxesImage = button;
  store->discardBoxes = button->label;
}

void AddBatteries(Object* list, ShopPanelManager* store) {
  const OfferTile tile = AddOfferTile(list, "Batteries", ProductCatalogue().battery.icon, "StoreBatteryTitle",
                                      Theme::kGreen, kPictureSize);
  Caption(tile.words, "StoreBatteryText");
  // The cost is read once, while the page is built, so a later change of it does not reach this
  // label.
  const Node button = PriceButton(tile.footer, "OrderBattery", true, std::to_string(store->costPerBattery));
  button->onClick.Add(store, &ShopPanelManager::OrderBatteryBoxes);
  TrolleyBatteryTutorial::Instance()->batteryOrderHand = AddPointingHand(button);
}

// Builds a card that starts out fully transparent and returns the group that holds its alpha, so
// that the store can bring it into view.
CanvasGroup* AddExplanation(Object* screen, ShopPanelManager* store, ServicesType type) {
  // The result is used without a test for the end, so a type passed here needs an entry among the
  // catalogue's services.
  const ShopService& service = *std::ranges::find(ShopCatalogue().shop.services, type, &ShopService::service);
  // Serves as the name of the card and as the term of its text: Trolley gives "ExplainTrolley". A
  // new type needs a text under that term.
  const std::string term = fmt::format("Explain{}", EnumName(type));
  const Kit::ModalParts modal = Kit::Modal(screen, term, service.keyTitle, 540);
  // The cross and the button below share one handler, so both ways of closing have the same
  // effect.
  modal.close->onClick.Add(store, &ShopPanelManager::CloseTutorialPanel);
  Showcase(modal.body, service.icon, 168, Theme::kAmber);
  Kit::Label(modal.body, term);
  Kit::PrimaryButton(modal.body, "GotIt", "StoreGotIt", Key::Enter)
      ->onClick.Add(store, &ShopPanelManager::CloseTutorialPanel);
  InteractionSystem::Instance()->ExtraPanels.push_back(modal.root);
  modal.root.As<CanvasGroup>()->SetAlpha(0);
  return modal.root;
}

}  // namespace

void BuildServicesPage(Object* page, ShopPanelManager* store) {
  const Kit::ListParts list = TileList(page, "ServiceList", kTileSize);
  // The supplies come first: they are bought again and again.
  AddBoxPickUp(list.content, store);
  AddBatteries(list.content, store);
  for (int index = 0; index < std::ssize(ShopCatalogue().shop.services); ++index)
    AddService(list.content, store, index);
}

// Last to first, so that the one that closes next lies on top.
void BuildServiceExplanations(ShopPanelManager* store) {
  // One step below the order of the pop-ups, so that a pop-up still covers the cards.
  const Node screen = Kit::Screen("ServiceExplanations", ScreenOrder::kPopUp - 1, store->Owner());
  // The first card made lies at the bottom of the pile, and the one for customization ends on top.
  // A new card has to be placed by when it should close.
  store->trolleyTutorialPanel = AddExplanation(screen, store, ServicesType::Trolley);
  store->storageTutorialPanel = AddExplanation(screen, store, ServicesType::Storage);
  store->cashierTutorialPanel = AddExplanation(screen, store, ServicesType::Cashier);
  store->cashCounterTutorialPanel = AddExplanation(screen, store, ServicesType::CashCounter);
  store->rackTutorialPanel = AddExplanation(screen, store, ServicesType::RackVariation);
  store->customizationTutorialPanel = AddExplanation(screen, store, ServicesType::Customization);
}

}  // namespace Tillory::Quornfield
