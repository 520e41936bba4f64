// Licences, expansions and upgrades: four tabs of tiles.
#include <fmt/core.h>

#include "core/catalogue.h"
#include "core/scene_helpers.h"
#include "hub/money_text.h"
#include "hub/shop_panel_manager.h"
#include "world/hub/pointing_hand.h"
#include "world/store_screen/pages.h"

namespace Tillory::Quornfield {
namespace {

using namespace StoreParts;

constexpr Vec2 kTileSize{340, 188};
constexpr float kPictureSize = 100;
constexpr Color kLockedColor = Color::Hex(0xA9A3B8);

// One tab and its list, as AddList takes them. The reference members point into the store, so
// building the list fills the store directly, and `rows` gains one element per entry in the same
// order. It is a temporary of the call, so nothing may hold on to it afterwards.
struct GrowthList {
  // Of its tab, and of its rows with their numbers.
  const char* name;
  const char* tabTerm;
  const char* tabIcon;
  // Without one, a row shows the products of its licence.
  const char* captionTerm;
  Color tint;
  const std::vector<License>& entries;
  std::vector<LicenseData>& rows;
  Ref<Object>& panel;
  Ref<Image>& tabImage;
  // Gets the index of the row, counted from zero.
  void (ShopPanelManager::*open)();
  void (ShopPanelManager::*buy)(int);
};

// Licence numbers count from one, so the row at index 0 asks for licence 1. A licence without
// products leaves an empty row of the same height.
void ShowProductsOf(int licenseNumber, Object* column) {
  const Node row = Kit::Row(column, 0).Height(44).Align(Anchor::kLeft);
  for (const Item& item : ProductCatalogue().items) {
    if (item.license == licenseNumber) Kit::Icon(row, item.icon, 36);
  }
}

void AddRow(Object* parent, ShopPanelManager* store, const GrowthList& list, int index) {
  const License& entry = list.entries[index];
  const OfferTile tile =
      AddOfferTile(parent, fmt::format("{}{}", list.name, index + 1), entry.icon, entry.name, list.tint, kPictureSize);
  tile.picture->SetGreyed(true);
  if (list.captionTerm) {
    Caption(tile.words, list.captionTerm);
  } else {
    ShowProductsOf(index + 1, tile.words);
  }

  // An entry that costs nothing gets no price label and leaves the footer to the growing button.
  // AddHandInRow counts on the label being there.
  if (entry.price > 0)
    Kit::PlainLabel(tile.footer, PriceText(entry.price), Theme::kHeading.Sized(26)).Width(kPictureSize + 4);
  const Node buy = Kit::TextButton(
      tile.footer, "Buy", {.term = "UnlockLevel", .style = {kLockedColor, kWhite}, .height = kRowButtonHeight});
  buy.Grow()->label->SetParameter("VALUE", entry.level);
  // The member pointer is copied into the closure, since `list` is gone by the time of a click.
  buy->onClick.Add(store, [store, index, action = list.buy] { (store->*action)(index); });
  list.rows.push_back({tile.picture, buy, buy->label});
}

// A hand that waits on the page and moves into a row of a list, over its buy button, whenever it is shown.
Object* AddHandInRow(Object* page, const Object* buy, int row) {
  // The footer row stands on the tile's padding; the button follows the price. The fingertip taps the button's
  // lower right corner, so that its words stay in view.
  constexpr float kTilePadding = 12;
  // The padding and this gap repeat the 12 and the 8 that AddOfferTile gives its column and its
  // footer row. A change there has to be made here too, or the hand misses the button.
  constexpr float kFooterGap = 8;
  constexpr float kPriceWidth = kPictureSize + 4;
  // What the growing button gets: 340 - 24 - 104 - 8 = 204.
  constexpr float kButtonWidth = kTileSize.x - 2 * kTilePadding - kPriceWidth - kFooterGap;
  constexpr Vec2 kCorner{0.86f - 0.5f, 0.14f - 0.5f};
  // Measured from the tile's centre, with y upwards. The button's centre lies at x = (104 + 8) / 2
  // = 56 and y = 28 + 12 - 94 = -54; the corner adds 73.44 and -20.16, which gives about (129.4,
  // -74.2).
  constexpr Vec3 kAtBuyButton{(kPriceWidth + kFooterGap) / 2 + kCorner.x * kButtonWidth,
                              kRowButtonHeight / 2 + kTilePadding - kTileSize.y / 2 + kCorner.y * kRowButtonHeight, 0};
  Object* hand = AddTappingHand(page);
  auto* turns = hand->Add<HandTurnsChild>();
  // Climbs from the button through the footer and the tile to the list's content. Another layer in
  // AddOfferTile would make this stop short.
  turns->_Content = buy->Parent()->Parent()->Parent();
  turns->index = row;
  turns->_localPosition = kAtBuyButton;
  return hand;
}

Object* AddList(Object* page, Object* tabs, ShopPanelManager* store, const GrowthList& list) {
  const Kit::ListParts tiles = TileList(page, fmt::format("{}List", list.name), kTileSize);
  // Asked before the tab is added: an empty bar means that this is the first list, which starts
  // visible. Tab makes the same test for its colour, so the lit tab and the open list agree.
  tiles.view.Fill(kBelowTabs)->SetVisible(tabs->ChildCount() == 0);
  list.panel = tiles.view;
  for (int index = 0; index < std::ssize(list.entries); ++index) AddRow(tiles.content, store, list, index);

  const Node tab = Tab(tabs, fmt::format("{}Tab", list.name), list.tabTerm, list.tabIcon, store);
  tab->onClick.Add(store, list.open);
  list.tabImage = tab;
  return tab;
}

}  // namespace

// The order of the AddList calls is the order of the tabs, and the first starts open. The plans
// are registered ahead of the tiles, which find their pictures by name.
void BuildGrowthPage(Object* page, ShopPanelManager* store) {
  using Store = ShopPanelManager;
  const ShopData& shop = ShopCatalogue().shop;
  RegisterSectionPlans();
  const Node tabs = TabBar(page);
  store->OwnedLicenceColor = Theme::kTeal.Lighter(0.25f);
  store->UnOwnedLicenceColor = Theme::kGreen;

  store->ShopGrowthTabNotifications[Store::kLicenseTab] =
      Badge(AddList(page, tabs, store,
                    {"License", "StoreTabLicenses", "icon/certificate", nullptr, Theme::kGreen, shop.licenses,
                     store->licenseData, store->ShopLicensePurchasePanel, store->ShopLicenseBtnImg,
                     &Store::ShopLicensePurchaseBarClicked, &Store::PurchaseLicense}));
  store->ShopGrowthTabNotifications[Store::kExpansionTab] =
      Badge(AddList(page, tabs, store,
                    {"Expansion", "StoreTabExpansions", "icon/storefront", "StoreExpansionText", Theme::kBlue,
                     shop.expansions, store->expansionData, store->ShopExpensionPurchasePanel,
                     store->ShopExpensionBtnImg, &Store::ShopExpensionPurchaseBarClicked, &Store::PurchaseExpansion}));
  store->StorageRoomUpgradePanelBar =
      AddList(page, tabs, store,
              {"StorageExpansion", "StoreTabStorage", "icon/warehouse", "StoreStorageText", Theme::kAmber, shop.storage,
               store->storageData, store->ShopStorageExpensionPurchasePanel, store->ShopStorageExpensionBtnImg,
               &Store::ShopStorageExpPurBarClicked, &Store::PurchaseStorageExp});
  store->CashCounterUpgradePanelBar = AddList(
      page, tabs, store,
      {"CounterUpgrade", "StoreTabCounters", "icon/cash-register", "StoreCounterText", Theme::kViolet, shop.cashCounter,
       store->cashCounterData, store->ShopCashCounterUpgradesPurchasePanel, store->ShopCashCounterUpgradeBtnImg,
       &Store::ShopCashCounterUpgradePurBarClicked, &Store::PurchaseCashCounterExp});
  // These tabs stand last in the bar, so hiding them leaves no hole between the others. Their rows
  // are built all the same.
  store->StorageRoomUpgradePanelBar->SetActive(false);
  store->CashCounterUpgradePanelBar->SetActive(false);

  // Reads rows that the AddList calls have recorded, so it must stay below them. `at` throws if
  // the catalogue has fewer than two licences or no expansion.
  store->SecondLicenseTutorialHand = AddHandInRow(page, store->licenseData.at(1).buttonImage->Owner(), 1);
  store->ExpensionTutorialHand = AddPointingHand(store->expansionData.at(0).buttonImage->Owner());
}

}  // namespace Tillory::Quornfield
