// The catalogue of products and furniture, beside the cart.
#include <fmt/core.h>

#include "core/catalogue.h"
#include "core/extensions.h"
#include "hub/money_text.h"
#include "hub/shop_panel_manager.h"
#include "store/cart_item.h"
#include "store/cart_system.h"
#include "world/hub/pointing_hand.h"
#include "world/store_screen/pages.h"

namespace Tillory::Quornfield {
namespace {

using namespace StoreParts;

constexpr Vec2 kTileSize{310, 180};
constexpr float kPictureSize = 92;
constexpr float kCartWidth = 344;
constexpr float kFilterWidth = 220;

// In the order of RackType.
constexpr Color kRackTints[] = {Theme::kGreen,  Theme::kAmber,   Theme::kBlue,
                                Theme::kViolet, Theme::kSoftInk, Theme::kRed};

// The value of the rack type is the index, with no range check, so a type added to RackType needs
// its tint at the same position in kRackTints.
Color TintOf(RackType rack) { return kRackTints[static_cast<size_t>(rack)]; }
// The term is built from the enumerator's name, so Fridge gives "StoreRackFridge". Renaming an
// enumerator changes the term that is looked up.
std::string TermOf(RackType rack) { return fmt::format("StoreRack{}", EnumName(rack)); }

struct Stepper {
  Node<Button> minus;
  Node<Text> count;
  Node<Button> plus;
};

// The parts are created from left to right as the braces list them, which puts the count between
// its buttons. No handlers are added here; the caller binds them.
Stepper AddStepper(Object* parent, float size) {
  const Node row = Kit::Row(parent, 0);
  return {Kit::IconButton(row, "Minus", "icon-bold/minus", Theme::kQuietButton, Key::None, size),
          Kit::PlainLabel(row, "1", Theme::kHeading).Width(42),
          Kit::IconButton(row, "Plus", "icon-bold/plus", Theme::kQuietButton, Key::None, size)};
}

// The methods of the cart that a tile calls with its index. Products and furniture differ only in
// these, so both can share AddOrderControls.
struct RowActions {
  void (CartSystem::*minus)(int);
  void (CartSystem::*plus)(int);
  void (CartSystem::*add)(int);
};

// The price is the one for a count of 1, which is what the stepper shows at first. The count and
// price texts are returned so that they can be rewritten later.
ShopItem AddOrderControls(const OfferTile& tile, CartSystem* cart, RowActions actions, int index, float price) {
  const Stepper stepper = AddStepper(tile.footer, 52);
  const Node add =
      Kit::TextButton(tile.footer, "AddToCart", {.icon = "icon/shopping-cart-simple", .height = kRowButtonHeight})
          .Grow();
  add->label->SetText(PriceText(price));
  const auto bind = [&](Button* button, void (CartSystem::*action)(int)) {
    // The inner lambda copies the cart, the method and the index, because it outlives this call;
    // the outer one may hold references, as it is used only here.
    button->onClick.Add(cart, [cart, action, index] { (cart->*action)(index); });
  };
  bind(stepper.minus, actions.minus);
  bind(stepper.plus, actions.plus);
  bind(add, actions.add);
  return {.root = tile.root, .itemCountTxt = stepper.count, .itemPriceText = add->label};
}

// Says so when a filter leaves the list empty; otherwise it would peek between the tiles as they scroll.
class ShownWhenEmpty : public Component {
 public:
  Ref<Object> words;
  Ref<Object> list;

 private:
  // Checks the tiles' own active flags, so it needs no word from the filter. A list with no tiles
  // at all counts as empty too.
  void LateUpdate() override {
    const auto& tiles = list->Children();
    const bool empty = std::none_of(tiles.begin(), tiles.end(), [](const Object* tile) { return tile->ActiveSelf(); });
    if (words->ActiveSelf() != empty) words->SetActive(empty);
  }
};

void FillProducts(Object* list, CartSystem* cart) {
  for (const Item& item : ProductCatalogue().items) {
    const OfferTile tile = AddOfferTile(list, fmt::format("{}Row", EnumName(item.itemType)), item.icon, item.name,
                                        TintOf(item.rackType), kPictureSize);
    Caption(tile.words, TermOf(item.rackType));
    const Node contents = Caption(tile.words, "StoreBoxContents");
    contents->SetParameter("VALUE", item.unitCount);
    // The caption gives the price of one unit, always with two decimals: 1.5 reads "$1.50". The
    // button below gives the price of the whole box.
    contents->SetParameter("PRICE", "$" + Extensions::ToString_F2_InvariantCulture(item.unitPrice));
    // The handlers receive the value of the item type, while the container follows the order of
    // the catalogue, so the two agree only where the catalogue is in enum order. A box of 12 units
    // at 0.5 is priced at 6.
    cart->shopProductContainer.push_back(AddOrderControls(
        tile, cart, {&CartSystem::MinusProduct, &CartSystem::PlusProduct, &CartSystem::AddProductToCart},
        static_cast<int>(item.itemType), item.unitPrice * static_cast<float>(item.unitCount)));
  }
}

void FillFurniture(Object* list, CartSystem* cart) {
  for (const Furniture& piece : ShopCatalogue().shop.furnitures) {
    // Read before the push below, so the pieces are numbered 0, 1, 2 and on, and the index is also
    // the piece's place in the container. Unlike a product, a piece is priced singly.
    const int index = static_cast<int>(cart->shopFurnitureContainer.size());
    const OfferTile tile = AddOfferTile(list, fmt::format("Furniture{}Row", index), piece.icon, piece.name,
                                        TintOf(piece.rackType), kPictureSize);
    Caption(tile.words, TermOf(piece.rackType));
    cart->shopFurnitureContainer.push_back(AddOrderControls(
        tile, cart, {&CartSystem::MinusFurniture, &CartSystem::PlusFurniture, &CartSystem::AddFurnitureToCart}, index,
        piece.unitPrice));
  }
}

// What differs between the two filters. The place of a rack in the list, not its value in
// RackType, is what the change method receives.
struct Filter {
  // The entry after these shows everything.
  std::vector<RackType> racks;
  void (ShopPanelManager::*toggle)();
  void (ShopPanelManager::*change)(int);
  // Refers to the store's own list, which AddFilter fills, so the store sees the entries without a
  // copy.
  std::vector<Ref<Image>>& entries;
};

// Gives the drop-down.
Object* AddFilter(Object* tabPanel, ShopPanelManager* store, const Filter& filter) {
  const Node opener = Kit::TextButton(
      tabPanel, "Filter",
      {.term = "StoreFilterAll", .icon = "icon/funnel", .style = Theme::kQuietButton, .height = kTabSize.y});
  // The opener belongs to the page it filters, so it is hidden along with that page.
  opener.Width(kFilterWidth).At(Anchor::kTopRight, {-12, 0})->onClick.Add(store, filter.toggle);
  const Node dropDown = Kit::Card(tabPanel, "Filters").Width(kFilterWidth).AsColumn(2, 8);
  // Starts folded to no height rather than switched off, 6 units below the opener.
  dropDown.At(Anchor::kTopRight, {-12, -kTabSize.y - 6}).Owner()->SetLocalScale({1, 0, 1});

  // Runs one step past the racks to make the entry for everything. With five racks that entry has
  // index 5, with four it has index 4, so each change method has its own number for it.
  for (int index = 0; index <= std::ssize(filter.racks); ++index) {
    const bool all = index == std::ssize(filter.racks);
    const std::string term = all ? "StoreFilterAll" : TermOf(filter.racks[index]);
    const Node entry = Kit::Plate(dropDown, all ? store->selected : store->nonSelected).Height(kRowButtonHeight);
    // Everything is shown first in the drop-down but stays last in entries, where its position
    // still matches its index.
    if (all) entry.Owner()->SetSiblingIndex(0);
    Kit::Label(entry, term, Theme::kHeading.Sized(21)).Align(Anchor::kLeft).Fill({16, 2});
    // Only the two method pointers are taken from the filter, which spares the handler a copy of
    // the whole struct. The toggle comes last and folds the drop-down in which the entry was
    // tapped.
    Kit::MakeButton(entry, fmt::format("Filter{}", all ? "All" : EnumName(filter.racks[index])))
        ->onClick.Add(store, [=, change = filter.change, toggle = filter.toggle] {
          opener->label->SetTerm(term);
          (store->*change)(index);
          (store->*toggle)();
        });
    filter.entries.push_back(entry);
  }
  return dropDown;
}

void BuildCatalogue(Object* area, ShopPanelManager* store, CartSystem* cart) {
  using enum RackType;
  // Both colours must be set before AddFilter, which paints its entries with them.
  store->selected = kMint;
  store->nonSelected = Theme::kCream;

  const Node products = Kit::Group(area, "Products").Fill();
  const Node nothing =
      Kit::Label(products, "StoreNothingHere", Theme::kCaption).Size(260, 120).At(Anchor::kTopLeft, {24, -100});
  const Kit::ListParts productList = TileList(products, "ProductList", kTileSize);
  // Sits on the page and not on the words, since it has to keep running while they are switched
  // off.
  auto* empty = products.Owner()->Add<ShownWhenEmpty>();
  empty->words = nothing.Owner();
  empty->list = productList.content.Owner();
  productList.view.Fill(kBelowTabs);
  FillProducts(productList.content, cart);
  store->ShopProductPurchasePanel = products;
  // Has to follow FillProducts, because the button it looks for is made there.
  store->StoreCartItemTutorialHand = AddPointingHand(productList.content.Owner()->FindChild("AddToCart"));
  store->filterPanel = AddFilter(products, store,
                                 {{VegetableRack, DryRack, Fridge, Freezer, Deli},
                                  &ShopPanelManager::ToggleFilter,
                                  &ShopPanelManager::ChangeFilter,
                                  store->filters});

  // Shares the area with the products and starts hidden, so the shop opens on the products.
  const Node furniture = Kit::Group(area, "Furniture").Fill().Hidden();
  const Kit::ListParts furnitureList = TileList(furniture, "FurnitureList", kTileSize);
  furnitureList.view.Fill(kBelowTabs);
  FillFurniture(furnitureList.content, cart);
  store->ShopFurniturePurchasePanel = furniture;
  store->filterPanelFurniture = AddFilter(furniture, store,
                                          {{VegetableRack, DryRack, Fridge, Freezer},
                                           &ShopPanelManager::ToggleFilterFurniture,
                                           &ShopPanelManager::ChangeFilterFurniture,
                                           store->filtersFurniture});

  const Node tabs = TabBar(area);
  const Node productsTab = Tab(tabs, "ProductsTab", "StoreTabProducts", "icon/basket", store);
  const Node furnitureTab = Tab(tabs, "FurnitureTab", "StoreTabFurniture", "icon/dresser", store);
  productsTab->onClick.Add(store, &ShopPanelManager::ShopProducPurchaseBarClicked);
  furnitureTab->onClick.Add(store, &ShopPanelManager::ShopFurniturePurchaseBarClicked);
  store->ShopProductBtnImg = productsTab;
  store->ShopFurnitureBtnImg = furnitureTab;
  store->ShopProductTabNotification = Badge(productsTab);
}

// Builds one line of the cart from a bare root, and is called through cartItemUIPrefab. The texts
// and the icon start empty. The buttons call the CartItem on the same root, so they need no index.
void BuildCartLine(Object* root) {
  auto* line = root->Add<CartItem>();
  const Node row = Kit::Plate(root, Theme::kCream, 12).Height(68).AsRow(6, {6, 4});
  line->icon = Kit::Icon(row, {}, 44);
  const Node words = Kit::Column(row, 0).Grow();
  line->itemNameTxt = Kit::Label(words, {}, Theme::kHeading.Sized(16)).Align(Anchor::kLeft);
  line->itemTotalPriceText =
      Kit::PlainLabel(words, {}, Theme::kHeading.Sized(16).Colored(Theme::kTeal)).Align(Anchor::kLeft);
  const Stepper stepper = AddStepper(row, 48);
  // Narrower than in the catalogue, so the stepper takes 48 + 34 + 48 = 130 units instead of 146
  // and leaves room for the name.
  stepper.count.Width(34);
  line->itemCountTxt = stepper.count;
  stepper.minus->onClick.Add(line, &CartItem::MinusItem);
  stepper.plus->onClick.Add(line, &CartItem::PlusItem);
}

void BuildCart(Object* page, ShopPanelManager* store, CartSystem* cart) {
  // The group holds the fixed width in the row, while the tile inside it is free to reach past the
  // group's edges without moving the catalogue.
  const Node panel = Kit::Tile(Kit::Group(page).Width(kCartWidth), "Cart").AsColumn(8, 12);
  // Beside the banner, so it may reach below the page.
  panel.Fill({0, 0, 8, Theme::kSafeMargins.bottom - Theme::kAboveBanner.bottom});
  const Node heading = Kit::Row(panel, 8, {6, 0, 0, 0});
  Kit::Icon(heading, "icon/shopping-cart-simple", 28, Theme::kTeal);
  Kit::Label(heading, "StoreCart", Theme::kHeading).Align(Anchor::kLeft).Grow();
  Kit::IconButton(heading, "CartClear", "icon/trash", Theme::kQuietButton, Key::None, 48)
      ->onClick.Add(cart, &CartSystem::ClearClicked);

  const Kit::ListParts lines = Kit::List(panel, "CartLines", 6);
  lines.content->SetPadding(0);
  cart->cartItemsContainer = lines.content;
  cart->cartItemUIPrefab = {"CartLine", BuildCartLine};
  // The hint hangs on the view and not on the content, so it is never among the lines of the cart.
  const Node hint = Kit::Column(lines.view.Grow()).Width(220);
  Kit::Icon(hint, "icon/basket", 88, Theme::kSand);
  Kit::Label(hint, "StoreCartEmpty", Theme::kCaption);
  cart->emptyCartHint = hint;

  Kit::Divider(panel);
  const Node total = Kit::Row(panel, 8, {6, 0});
  Kit::Label(total, "StoreCartTotal", Theme::kHeading.Colored(Theme::kSoftInk)).Align(Anchor::kLeft).Grow();
  store->cartTotalPriceText = Kit::PlainLabel(total, PriceText(0), Theme::kTitle);
  const Node buy = Kit::TextButton(panel, "CartBuy", {.term = "Purchase", .icon = "icon/truck", .key = Key::Enter});
  buy->onClick.Add(cart, &CartSystem::BuyClicked);
  store->StoreCartBuyTutorialHand = AddPointingHand(buy);
}

}  // namespace

// The cart system goes on the store's owner before either half is built, as both bind their
// buttons to it. The catalogue is added first, which puts it on the left, and it grows into the
// width the cart leaves.
void BuildGoodsPage(Object* page, ShopPanelManager* store) {
  auto* cart = store->Owner()->Add<CartSystem>();
  const Node columns = Kit::Row(page, 4).Fill();
  BuildCatalogue(Kit::Group(columns, "Catalogue").Grow(), store, cart);
  BuildCart(columns, store, cart);
}

}  // namespace Tillory::Quornfield
