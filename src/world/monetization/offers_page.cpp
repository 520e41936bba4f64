/*
 * Fills the store's offers page with a scrolling list of two tiles, one for energy and one for
 * cash. Each tile is described by an OfferRow and drawn by AddOffer, which ties its rewarded
 * button to the row's claim method on the store. The amounts are not known here: AddOffer returns
 * an empty label, and the page stores it in the ShopPanelManager.
 */
#include "world/monetization/offers_page.h"

#include "hub/shop_panel_manager.h"
#include "world/monetization/rewarded_button.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

struct OfferRow {
  const char* buttonName;
  const char* titleTerm;
  const char* textTerm;
  const char* icon;
  Color color;
  // A member function pointer, called on the store given to AddOffer when the button is clicked.
  void (ShopPanelManager::*claim)();
};

// Gives the label of the amount.
Text* AddOffer(Object* list, ShopPanelManager* store, const OfferRow& offer) {
  const Node tile = Kit::Tile(list).Height(200).AsRow(28, {20, 20, 32, 20});
  const Node picture = Kit::Plate(tile, offer.color.Lighter(0.85f)).Size(200, 160);
  picture->SetGradient(offer.color.Lighter(0.55f));
  for (const float side : {-1.0f, 1.0f}) {
    // The two small copies sit at -58 and 58, tilted by 18 and -18, and go in before the large
    // icon so that it covers their inner edges.
    Kit::Icon(picture, offer.icon, 60).At(Anchor::kCenter, {side * 58, -26}).Owner()->SetLocalEuler({0, 0, side * -18});
  }
  Kit::Icon(picture, offer.icon, 116);

  const Node words = Kit::Column(tile, 4).Grow();
  Kit::Label(words, offer.titleTerm, Theme::kTitle).Align(Anchor::kLeft);
  Kit::Label(words, offer.textTerm, Theme::kBody.Colored(Theme::kSoftInk)).Align(Anchor::kLeft);

  const Node claim = Kit::Column(tile).Width(230);
  const Node reward = Kit::Row(claim, 6);
  Kit::Icon(reward, offer.icon, 48);
  const Node amount = Kit::PlainLabel(reward, {}, Theme::kDisplay);
  RewardedButton(claim, offer.buttonName)->onClick.Add(store, offer.claim);
  return amount;
}

}  // namespace

void BuildOffersPage(Object* page, ShopPanelManager* store) {
  const Kit::ListParts list = Kit::List(page, "OffersList");
  store->shopScroll = list.view.Fill();
  store->freeEnergyText = AddOffer(list.content, store,
                                   {"FreeEnergy", "FreeEnergyOfferTitle", "FreeEnergyOfferText", Theme::kEnergyIcon,
                                    Theme::kAmber, &ShopPanelManager::FreeEnergyFromAd});
  store->freeCashText = AddOffer(list.content, store,
                                 {"FreeCash", "FreeCashOfferTitle", "FreeCashOfferText", Theme::kCashIcon,
                                  Theme::kGreen, &ShopPanelManager::FreeCashFromAd});
}

}  // namespace Tillory::Quornfield
