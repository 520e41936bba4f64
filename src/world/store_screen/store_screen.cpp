/*
 * Builds the store screen once: the header, the side bar, the pages and the pop-ups, under one
 * root object. BuildStoreScreen creates the components and makes them known to the managers, then
 * runs the builders, which leave their parts in ShopPanelManager, where the click handlers also
 * lead. The side bar, the pages and kPages share one numbering. The managers and tutorial
 * singletons used here must exist beforehand, and the tagline can be tied to the goods page only
 * after BuildPages has made it.
 */
#include "world/store_screen/store_screen.h"

#include "engine/render/screen_cover.h"
#include "engine/ui/canvas.h"
#include "hub/alert_system.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "player/trolley_battery_tutorial.h"
#include "store/customization_management.h"
#include "store/order_system.h"
#include "store/shop_manager.h"
#include "world/hub/pointing_hand.h"
#include "world/monetization/offers_page.h"
#include "world/store_screen/pages.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kHeaderHeight = 96;
constexpr float kSideBarWidth = 148;
constexpr float kTaglineWidth = 320;

struct PageLook {
  const char* name;
  const char* icon;
  Color color;
};

// In the order of ShopPanelManager::Page.
constexpr PageLook kPages[] = {{"Goods", "emoji/1f6d2", Theme::kTeal},
                               {"Growth", "emoji/1f4c8", Theme::kBlue},
                               {"Services", "emoji/1f6ce-fe0f", Theme::kAmber},
                               {"Customize", "emoji/1f3a8", Theme::kRed},
                               {"Offers", "emoji/1f381", Theme::kViolet}};

// The wallet of the HUD shows through on its right.
// Through the tutorial Vurir speaks from the header, step after step; the title would show in each gap between his
// bubbles and take turns with them, so it waits until he is done.
class TitleUnderVurir : public Component {
 public:
  Ref<Text> title;

 private:
  void LateUpdate() override {
    const bool shown = AlertSystem::Instance()->IsFinished();
    // Compares first, so the scale is written only when the state changes.
    if (title->Owner()->LocalScale().x != (shown ? 1.0f : 0.0f)) title->Owner()->SetLocalScale(shown ? 1 : 0);
  }
};

void BuildHeader(Object* panel, ShopPanelManager* store) {
  const Node header = Kit::Plate(panel, Theme::kTeal, 0).Named("Header").Height(kHeaderHeight);
  // The padding of 560 on the right keeps the growing title clear of the wallet.
  header.AsRow(34, {34, 0, 560, 0}, Anchor::kLeft)->SetGradient(Theme::kTeal.Darker(0.15f));
  Kit::Icon(Kit::Circle(header, Theme::kCream, 64), "emoji/1f69a", 46);
  const Node title = Kit::Label(header, "StoreTitle", Theme::kTitle.Colored(kWhite)).Align(Anchor::kLeft).Grow();
  title->SetWraps(false);
  // LateUpdate uses `title` without a test, so it is set as soon as the component exists.
  header.Owner()->Add<TitleUnderVurir>()->title = title;

  const Node close = Kit::IconButton(header, "StoreClose", "icon-bold/x", Theme::kLightButton, Key::Escape);
  close.At(Anchor::kRight, {-24, 0})->onClick.Add(store, &ShopPanelManager::CloseShopPanel);
  store->ShopCloseTutorialHand = AddPointingHand(close);
}

void BuildSideBar(Object* body, ShopPanelManager* store) {
  const Node bar =
      Kit::Plate(body, Theme::kPaper, 0).Named("SideBar").Width(kSideBarWidth).AsColumn(8, {16, 16, 12, 16});
  Kit::Spacer(bar);
  // The same colour as the bar, so an entry that is not chosen blends into it.
  store->BarUnSelectColer = Theme::kPaper;
  for (int page = 0; page < ShopPanelManager::kPageCount; ++page) {
    const PageLook& look = kPages[page];
    const Node face = Kit::Plate(bar, Theme::kPaper, 20).Height(104).AsColumn(2, 6, Anchor::kCenter);
    // The spacer was added first, and each entry moves in ahead of it: after page 0 the order is
    // entry, spacer; after page 1 it is entry, entry, spacer. The entries end up at the top, and a
    // child's index equals its page number.
    face.Owner()->SetSiblingIndex(page);
    Kit::Icon(face, look.icon, 52);
    Kit::Label(face, std::string("StorePage") + look.name, Theme::kHeading.Sized(19));
    const Node button = Kit::MakeButton(face, std::string(look.name) + "Button");
    // `page` is captured by value, as the loop goes on changing its own.
    button->onClick.Add(store, [store, page] { store->ShowShopSubPanel(page); });

    store->ShopSubPanelsBars[page] = face;
    store->BarSelectColers[page] = look.color.Lighter(0.72f);
    // The arrays of badges and hands may be shorter than the list of pages, and these tests keep
    // the index inside them. With three elements, pages 0 to 2 would get one.
    if (page < std::ssize(store->ShopSideBarNotifications))
      store->ShopSideBarNotifications[page] = StoreParts::Badge(face);
    if (page < std::ssize(store->TutorialsShopSubPanelsHands)) {
      store->TutorialsShopSubPanelsHands[page] = AddPointingHand(face);
    }
  }
  // The entry is built and keeps its number, so hiding it does not shift the pages after it.
  store->ShopSubPanelsBars[ShopPanelManager::kCustomizationPage]->SetVisible(false);
  // A hand of its own for the battery tutorial, apart from those in TutorialsShopSubPanelsHands,
  // so the two tutorials do not switch each other's hand.
  TrolleyBatteryTutorial::Instance()->servicesHand =
      AddPointingHand(store->ShopSubPanelsBars[ShopPanelManager::kServicesPage]->Owner());
}

// The tagline speaks of deliveries, so it belongs under the goods and nowhere else.
class ShownWithPage : public Component {
 public:
  Ref<Object> page;
  Ref<Object> words;

 private:
  void LateUpdate() override {
    // Without a page the words stay hidden. This asks for the page's own flag, so closing the
    // whole panel makes no difference to it.
    const bool shown = page && page->ActiveSelf();
    if (words->ActiveSelf() != shown) words->SetActive(shown);
  }
};

// Every page has its tabs in the same places, so one hand serves them all.
Object* AddTabHand(Object* pages, int tab) {
  using namespace StoreParts;
  // Must follow the layout of the tab bar: tab 1 starts at 190 + 8 = 198.
  const Vec2 corner(static_cast<float>(tab) * (kTabSize.x + kTabGap), 0);
  return AddPointingHand(Kit::Group(pages, "TabHand").Size(kTabSize.x, kTabSize.y).At(Anchor::kTopLeft, corner));
}

void BuildPages(Object* body, ShopPanelManager* store, CustomizationManagement* looks) {
  // The inset at the bottom keeps the pages out of the strip where the banner and the tagline are.
  const Node area = Kit::Group(Kit::Group(body).Grow(), "Pages").Fill({16, 16, 16, Theme::kAboveBanner.bottom});
  auto& pages = store->ShopSubPanels;
  // The page objects are made before the builders run, so those find their parent ready. All but
  // the goods page start inactive.
  for (int page = 0; page < ShopPanelManager::kPageCount; ++page) {
    pages[page] = Kit::Group(area, std::string(kPages[page].name) + "Page").Fill();
    pages[page]->SetActive(page == ShopPanelManager::kGoodsPage);
  }
  BuildGoodsPage(pages[ShopPanelManager::kGoodsPage], store);
  BuildGrowthPage(pages[ShopPanelManager::kGrowthPage], store);
  BuildServicesPage(pages[ShopPanelManager::kServicesPage], store);
  BuildCustomizationPage(pages[ShopPanelManager::kCustomizationPage], store, looks);
  BuildOffersPage(pages[ShopPanelManager::kOffersPage], store);
  // The shop button opens this one.
  pages[ShopPanelManager::kOffersPage]->Add<PaintedAhead>();
  // The hands belong to the area around the pages, so they outlast a change of page, and being
  // made last they lie above the pages.
  store->TutorialTab1Hand = AddTabHand(area, 0);
  store->TutorialTab2Hand = AddTabHand(area, 1);
}

}  // namespace

void BuildStoreScreen() {
  Object* root = Object::Create("Wholesale");
  root->Add<OrderSystem>();
  auto* store = root->Add<ShopPanelManager>();
  auto* looks = root->Add<CustomizationManagement>();
  // Both managers learn of the new components before any widget is built, so code that runs during
  // the build can already reach them through the managers.
  ShopManager::Instance()->customizationManagement = looks;
  UIManager::Instance()->shopPanelManager = store;

  const Node screen = Kit::Screen("StoreScreen", ScreenOrder::kStore, root);
  // Starts hidden; the store gets the panel on the next line to open and close it.
  const Node panel = Kit::Backdrop(screen, "StorePanel", Theme::kCream).AsColumn(0).Hidden();
  store->StorePanel = panel;
  looks->storeCover = panel.Owner()->Add<ScreenCover>(ScreenOrder::kStore);
  panel.Owner()->Add<PaintedAhead>();
  InteractionSystem::Instance()->ExtraPanels.push_back(panel);
  BuildHeader(panel, store);
  const Node body = Kit::Row(panel, 0).Grow();
  BuildSideBar(body, store);
  BuildPages(body, store, looks);
  // In the strip that the ad banner takes, and narrow enough to vanish behind it.
  const Node tagline = Kit::Label(panel, "StoreTagline", Theme::kCaption)
                           .Size(kTaglineWidth, Theme::kBannerSize.y - 20)
                           .At(Anchor::kBottom, {0, 10});
  // Has to come after BuildPages, which fills ShopSubPanels. Taken earlier, the page would be null
  // and the tagline would stay hidden.
  auto* words = panel.Owner()->Add<ShownWithPage>();
  words->page = store->ShopSubPanels[ShopPanelManager::kGoodsPage];
  words->words = tagline.Owner();

  BuildServiceExplanations(store);
  BuildDeliveryPopUp(root);
  BuildLookPreview(looks);
}

}  // namespace Tillory::Quornfield
