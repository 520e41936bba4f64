/*
 * Makes the widgets that the store's pages have in common, from tab bars and lists to tiles, pills
 * and price buttons. Each function hangs its widget on the given parent and returns its parts, and
 * the caller then connects clicks and changes texts. AddOfferTile is the frame for the rest:
 * captions go into its `words`, buttons and pills into its `footer`, and these share
 * kRowButtonHeight so that they line up.
 */
#include "hub/shop_panel_manager.h"
#include "world/store_screen/pages.h"

namespace Tillory::Quornfield::StoreParts {

Node<RowLayout> TabBar(Object* page) { return Kit::Row(page, kTabGap, {4, 0}).Named("Tabs").At(Anchor::kTopLeft); }

Node<Button> Tab(Object* bar, std::string name, std::string_view term, std::string_view icon, ShopPanelManager* store) {
  // The children are counted before this tab joins them, so the first tab sees zero and gets the
  // full colour. Later ones take the store's alpha for tabs that are not chosen.
  const Color face = kMint.WithAlpha(bar->ChildCount() == 0 ? 1 : store->btnDisableColorAlpha);
  const Node tab = Kit::Plate(bar, face, kTabSize.y / 2).Size(kTabSize.x, kTabSize.y).AsRow(8, {14, 2});
  if (!icon.empty()) Kit::Icon(tab, icon, 26, Theme::kInk);
  Kit::Label(tab, term, Theme::kHeading.Sized(21));
  return Kit::MakeButton(tab, std::move(name));
}

Object* Badge(Object* button) {
  const Node dot = Kit::Circle(button, Theme::kRed, 22).Named("Badge").At(Anchor::kTopRight, {-4, -2}).Hidden();
  dot->SetBorder(kWhite, 3);
  return dot;
}

Kit::ListParts TileList(Object* parent, std::string name, Vec2 tileSize) {
  const Kit::ListParts list = Kit::GridList(parent, std::move(name), tileSize);
  list.view.Fill();
  return list;
}

Node<Image> Showcase(Object* row, std::string_view picture, float size, Color tint) {
  const Node plate = Kit::Plate(row, tint.Lighter(0.88f), 14).Size(size, size);
  plate->SetGradient(tint.Lighter(0.7f));
  // Returns the icon and not the plate, so greying the result leaves the tinted square as it is.
  // At size 100 the icon is 86 wide, with 7 free on either side.
  return Kit::Icon(plate, picture, size * 0.86f);
}

OfferTile AddOfferTile(Object* list, std::string name, std::string_view picture, std::string_view titleTerm, Color tint,
                       float pictureSize) {
  // AddHandInRow in the growth page repeats this padding of 12 and the footer's gap of 8.
  const Node root = Kit::Tile(list, std::move(name)).AsColumn(8, 12);
  // This row grows while the footer has a fixed height, so the buttons sit at the bottom of the
  // tile however short the words are.
  const Node top = Kit::Row(root).Align(Anchor::kTop).Grow();
  const Node image = Showcase(top, picture, pictureSize, tint);
  const Node words = Kit::Column(top, 2).Grow();
  Kit::Label(words, titleTerm, Theme::kHeading.Sized(21)).Align(Anchor::kLeft);
  return {root, image, words, Kit::Row(root, 8).Height(kRowButtonHeight)};
}

Node<Text> Caption(Object* column, std::string_view term) {
  return Kit::Label(column, term, Theme::kCaption.Sized(17)).Align(Anchor::kLeft);
}

Kit::PillParts Status(Object* parent, std::string_view icon, std::string_view term, Color face) {
  const Kit::PillParts status = Kit::Pill(parent, icon, {}, face, kRowButtonHeight);
  status.root.Grow()->SetRadius(Theme::kTileRadius);
  status.icon.Size(24, 24);
  status.label->SetFontSize(20);
  status.label->SetWraps(true);
  status.label->SetTerm(term);
  return status;
}

Node<Button> PriceButton(Object* parent, std::string name, bool costsEnergy, std::string_view price) {
  const Node button = Kit::TextButton(parent, std::move(name),
                                      {.icon = costsEnergy ? "icon/lightning" : Theme::kCashIcon,
                                       .style = costsEnergy ? Theme::kEnergyButton : Theme::kConfirmButton,
                                       .height = kRowButtonHeight});
  // A price is finished text and not a term to look up, so it is set on the label instead of being
  // passed with the options.
  button->label->SetText(price);
  return button.Grow();
}

}  // namespace Tillory::Quornfield::StoreParts
