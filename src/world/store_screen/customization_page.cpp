// The shop's name and the cards of its six kinds of look, and the preview of one on the building.
#include <fmt/core.h>

#include "core/layers.h"
#include "engine/render/camera.h"
#include "hub/money_text.h"
#include "hub/shop_panel_manager.h"
#include "store/customization_holder.h"
#include "store/customization_management.h"
#include "store/shop_customization.h"
#include "store/shop_customization_so.h"
#include "world/floor_plan.h"
#include "world/store_screen/pages.h"
#include "world/street/premises.h"

namespace Tillory::Quornfield {
namespace {

using namespace StoreParts;
using Looks = CustomizationManagement;

constexpr Vec2 kCardSize{250, 172};
constexpr int kLongestName = 18;

// Gives the mark of its being chosen.
Object* AddNameColor(Object* row, Looks* looks, bool white) {
  const Node swatch = Kit::Circle(row, white ? kWhite : kBlack, kRowButtonHeight);
  swatch->SetBorder(Theme::kSand.Darker(0.15f), 3);
  Kit::MakeButton(swatch, white ? "NameWhite" : "NameBlack")->onClick.Add(looks, [looks, white] {
    looks->ChangeShopNameTextColor(white);
  });
  // The tick takes the opposite tone to its swatch, or it would vanish on it.
  return Kit::Icon(swatch, "icon-bold/check", 28, white ? Theme::kInk : kWhite);
}

// The row keeps no state of its own: the field, the two ticks and the label of the energy cost are
// handed to looks, and the buttons call its methods.
void BuildNameEditor(Object* column, ShopPanelManager* store, Looks* looks) {
  const Node row =
      Kit::Tile(Kit::Row(column, 0, {4, 0, 12, 0}), "NameEditor").Grow().AsRow(Theme::kGap, {20, 8, 12, 8});
  Kit::Label(row, "StoreShopName", Theme::kHeading.Sized(21));
  // Of a middle tone, on which both colours of the name can be read.
  const Node field = Kit::Field(row, "ShopNameField").Height(kRowButtonHeight).Grow();
  field.As<Image>()->SetColor(Theme::kTeal.Lighter(0.15f));
  field.As<Image>()->SetBorder(kClear, 0);
  field->characterLimit = kLongestName;
  Kit::Icon(field, "icon/pencil-simple", 24).At(Anchor::kRight, {-16, 0});
  looks->shopNameInputFieldTxt = field;
  looks->whiteHighlight = AddNameColor(row, looks, true);
  looks->blackHighlight = AddNameColor(row, looks, false);

  const Node save = Kit::TextButton(row, "SaveName", {.term = "StoreSaveName", .height = kRowButtonHeight});
  looks->nameEditEnergyConsumeText = Kit::Pill(save, Theme::kEnergyIcon, "0", Theme::kCream, 34).label;
  // One click on save runs two methods of looks, and closing the shop runs two others. They are
  // added in the order in which they are meant to be read, so keep it when adding a handler.
  save->onClick.Add(looks, &Looks::ShopNameInputFieldInteractionFalse);
  save->onClick.Add(looks, &Looks::ClickSaveNameButton);
  // This follows changes of the text, not the end of an edit as the name EndEditNameText suggests.
  // The method takes no argument, so the lambda drops the text.
  field->onValueChanged.Add(looks, [looks](const std::string&) { looks->EndEditNameText(); });
  store->OnClosed.Add(looks, &Looks::ShopCloseClicked);
  store->OnClosed.Add(looks, &Looks::SetShopNameEditPriceValue);
}

// Builds the buttons and both status marks for a card at once, whatever its record says, and
// returns the handles by which they can be shown or hidden later. The index is the look's place
// within its kind, and it is what the select method receives.
ShopCustomizationItem AddCard(Object* list, Looks* looks, CustomizationKind kind, int index) {
  const CustomizationData& record = RecordOf(kind, index);
  const Node card = Kit::Tile(list, fmt::format("{}{}", EnumName(kind), index)).AsColumn(8, 10);
  const Node picture = Kit::Icon(Kit::Plate(card, Theme::kCream, 12).Grow(), {}, 0).Fill(6);
  picture->SetSprite(record.icon);
  picture->SetRadius(kind == CustomizationKind::Logo ? 0 : 10);

  const Node footer = Kit::Row(card).Height(kRowButtonHeight);
  const bool vip = record.purchaseType == PurchaseType::Vip;
  const bool energy = record.purchaseType == PurchaseType::Energy;
  const Node price = Kit::Row(footer).Grow();
  // An energy cost is written as a bare number, so 50 reads "50"; any other purchase type goes
  // through PriceText. A Vip look gets that text as well, but its button is hidden just below.
  const Node buy = PriceButton(price, "Buy", energy, energy ? fmt::format("{}", record.cost) : PriceText(record.cost));
  buy->SetVisible(!vip);
  const Node use =
      Kit::TextButton(footer, "Use", {.term = "StoreLookUse", .style = Theme::kInfoButton, .height = kRowButtonHeight})
          .Grow();
  // The buy button, the use button and the card itself all run the same select method of the kind.
  // None of them buys or applies anything directly: PurchaseUI and ApplyUI hang on the buttons of
  // the preview card.
  for (Button* button : {buy, use, Kit::MakeButton(card, card.Owner()->name)}) {
    button->onClick.Add(looks, [looks, select = Looks::SelectOperationOf(kind), index] { (looks->*select)(index); });
  }
  // The lock mark sits in the price row beside the buy button, so hiding the row through purchase
  // takes both away.
  const ShopCustomizationItem item{.purchase = price,
                                   .selection = Status(footer, "icon-bold/check", "StoreLookInUse", kMint).root,
                                   .lockGameObject = Status(price, "icon/lock", "StoreLookVip", Theme::kSand).root,
                                   .selectButton = use};

  // Only one pair of text and button is set on the holder. An energy look fills textEnergy and
  // energyButton; any other, Vip included, fills textCash and cashButton, and the other pair is
  // left as it was.
  auto* holder = card.Owner()->Add<CustomizationHolder>();
  holder->icon = picture;
  (energy ? holder->textEnergy : holder->textCash) = buy->label;
  (energy ? holder->energyButton : holder->cashButton) = buy;
  holder->lockObject = item.lockGameObject;
  holder->selection = item.selection;
  holder->card = card.Owner();
  holder->selectButton = use;
  return item;
}

Object* AddCamera(Object* parent, std::string name, const FloorPlan::View& view) {
  Object* eye = parent->AddChild(std::move(name), view.position, view.euler);
  // Switched off before it gets its Camera, so the view is not taken over until the object is
  // activated.
  eye->SetActive(false);
  auto* camera = eye->Add<Camera>();
  camera->depth = 1;
  // Every layer but kHeld, so that objects on that layer stay out of the preview.
  camera->cullingMask = ~LayerMask::Of({Layers::kHeld});
  return eye;
}

// One card serves all kinds of look. It holds a picture each for logo, banner and paint, both
// currency icons and both main buttons, and looks receives them all to choose from. Buy and apply
// share the Enter key, which is clear only while one of them is shown.
void BuildPreviewCard(Object* screen, Looks* looks) {
  const Node card = Kit::Card(Kit::SafeArea(screen, Theme::kAboveBanner), "LookPreview").At(Anchor::kBottom);
  card.AsRow(16, 16);
  looks->logoImage = Kit::Icon(card, {}, Theme::kTouchSize);
  looks->bannerImg = Kit::Icon(card, {}, 0).Size(4 * 48, 48);
  looks->paintImage = Kit::Icon(card, {}, Theme::kTouchSize);
  looks->paintImage->SetRadius(12);
  looks->title = Kit::Label(card, {}, Theme::kHeading).MaxSize(260, 0);

  const Node pricing = Kit::Row(card, 6);
  looks->pricing = pricing;
  looks->cash = Kit::Icon(pricing, Theme::kCashIcon, 40);
  looks->energy = Kit::Icon(pricing, Theme::kEnergyIcon, 40);
  looks->cost = Kit::PlainLabel(pricing, {}, Theme::kTitle);

  const Node buy = Kit::PrimaryButton(card, "PreviewBuy", "Purchase", Key::Enter).Width(170);
  const Node apply = Kit::PrimaryButton(card, "PreviewApply", "StoreLookUse", Key::Enter).Width(170);
  buy->onClick.Add(looks, &Looks::PurchaseUI);
  apply->onClick.Add(looks, &Looks::ApplyUI);
  looks->buyButton = buy;
  looks->applyButton = apply;
  Kit::IconButton(card, "PreviewClose", "icon-bold/x", Theme::kQuietButton, Key::Escape)
      ->onClick.Add(looks, &Looks::CloseLookUpPanel);
}

}  // namespace

// Lays out the name editor, a row of tabs and, in one shared group, a list of cards for each kind.
void BuildCustomizationPage(Object* page, ShopPanelManager* store, Looks* looks) {
  const Node column = Kit::Column(page).Fill();
  BuildNameEditor(column, store, looks);
  const Node tabs = Kit::Row(column, kTabGap, {4, 0, 12, 0});
  const Node lists = Kit::Group(column, "Lists").Grow();
  for (const auto& [kind, name] : EnumEntries<CustomizationKind>()) {
    // The tab handler receives the value of the kind, while shopCustomizationUITabs is filled in
    // the order of the loop. The number can serve as an index into it only if the values run from
    // 0 in that order.
    const int number = static_cast<int>(kind);
    // Starting from no width and growing, the tabs share the row evenly, however long their titles
    // are.
    const Node tab = Tab(tabs, fmt::format("{}Tab", name), TitleTermOf(kind), {}, store).Width(0).Grow();
    tab->onClick.Add(store, [store, number] { store->ShopCustomizationTabChanged(number); });
    const Kit::ListParts list = TileList(lists, fmt::format("{}List", name), kCardSize);
    list.view->SetVisible(number == 0);
    store->shopCustomizationUITabs.push_back({list.view, tab});
    for (int index = 0; index < CountOf(kind); ++index) {
      // Cards are appended in index order, so a card's position equals its index as long as the
      // page is built once for these looks.
      looks->cards[kind].push_back(AddCard(list.content, looks, kind, index));
    }
  }
}

void BuildLookPreview(Looks* looks) {
  Object* root = looks->Owner();
  // The premises must already have their customization, which is dereferenced here.
  ThePremises().customization->customizationManager = looks;
  looks->outsideCam = AddCamera(root, "OutsideLookCamera", FloorPlan::kOutsideView);
  looks->insideCam = AddCamera(root, "InsideLookCamera", FloorPlan::kInsideView);

  // Hidden until a look is previewed, and one step above the store's screen. Its backdrop is
  // clear, so the building shows through.
  const Node screen = Kit::Screen("LookPreviewScreen", ScreenOrder::kStore + 1, root).Hidden();
  looks->lookOutCanvas = screen;
  Kit::Backdrop(screen, "LookPreviewGlass", kClear);
  BuildPreviewCard(screen, looks);
  // The fade has a screen of its own above the toasts, so it covers the preview as well. Only the
  // backdrop is hidden, and it starts fully transparent.
  const Node fadeScreen = Kit::Screen("LookFadeScreen", ScreenOrder::kToast + 1, root);
  looks->fade = Kit::Backdrop(fadeScreen, "LookFade", Theme::kBackdrop.WithAlpha(0)).Hidden();
}

}  // namespace Tillory::Quornfield
