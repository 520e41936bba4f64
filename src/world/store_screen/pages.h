// The builders of the store screen's parts, and the pieces that they share.
#pragma once

#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {

class CustomizationManagement;
class ShopPanelManager;

void BuildGoodsPage(Object* page, ShopPanelManager* store);
void BuildGrowthPage(Object* page, ShopPanelManager* store);
void BuildServicesPage(Object* page, ShopPanelManager* store);
void BuildCustomizationPage(Object* page, ShopPanelManager* store, CustomizationManagement* looks);
void BuildLookPreview(CustomizationManagement* looks);
void BuildServiceExplanations(ShopPanelManager* store);
void BuildDeliveryPopUp(Object* parent);
// "plan/Shop1" and on, "plan/Storage1" and on.
void RegisterSectionPlans();

namespace StoreParts {

inline constexpr Vec2 kTabSize{190, 56};
inline constexpr float kTabGap = 8;
// What a row of tabs takes from the top of its page.
inline constexpr Insets kBelowTabs{0, kTabSize.y + Theme::kGap, 0, 0};
inline constexpr float kRowButtonHeight = 56;
inline constexpr Color kMint = Color::Hex(0x8FDCC8);

Node<RowLayout> TabBar(Object* page);
// The first of its bar starts chosen.
Node<Button> Tab(Object* bar, std::string name, std::string_view term, std::string_view icon, ShopPanelManager* store);
// A red dot on a button's corner. It starts hidden.
Object* Badge(Object* button);
// It fills its parent.
Kit::ListParts TileList(Object* parent, std::string name, Vec2 tileSize);
// A picture on a tinted square.
Node<Image> Showcase(Object* row, std::string_view picture, float size, Color tint);
// A tile with a picture, a title and room for more beside them, and `footer` for its buttons.
struct OfferTile {
  Node<Image> root;
  Node<Image> picture;
  Node<ColumnLayout> words;
  Node<RowLayout> footer;
};
OfferTile AddOfferTile(Object* list, std::string name, std::string_view picture, std::string_view titleTerm, Color tint,
                       float pictureSize);
Node<Text> Caption(Object* column, std::string_view term);
// A flat stand-in for a button that says why there is none.
Kit::PillParts Status(Object* parent, std::string_view icon, std::string_view term, Color face);
// A button that shows a price after its currency's icon.
Node<Button> PriceButton(Object* parent, std::string name, bool costsEnergy, std::string_view price);

}  // namespace StoreParts
}  // namespace Tillory::Quornfield
