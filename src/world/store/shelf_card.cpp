/*
 * Builds the small plates that show a price or a name with a picture. AddCard gives the object a
 * cached plate mesh and a ShelfCard, whose Redraw fills in picture and text and creates the print
 * on first use.
 */
#include "world/store/shelf_card.h"

#include "store/shelf_label.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

constexpr Vec2 kNameCardSize{0.56f, 0.1f};
constexpr float kThickness = 0.008f;
// Every card is 48 units high whatever its size in metres; a price card of 0.25 by 0.085 becomes
// about 141 by 48.
constexpr float kHeightInUnits = 48;

class ShelfCard final : public ShelfLabel {
 public:
  ShelfCard(Vec2 metres, bool isTerm) : size(metres), showsTerm(isTerm) {}

 private:
  void Redraw() override {
    // `caption` is set last in Print, so it also tells whether `picture` exists.
    if (!caption) Print();
    picture->SetSprite(Icon());
    showsTerm ? caption->SetTerm(Text()) : caption->SetText(Text());
  }

  // Not before there is something to show: most shelves of a new rack never get that far.
  void Print() {
    const BuildScope scope;
    const auto face = Kit::WorldScreen(Owner(), "Print", size * (kHeightInUnits / size.y), size.x);
    face.Owner()->SetLocalPosition(-kForward * kThickness);
    picture = Kit::Icon(face, {}, kHeightInUnits - 6).At(Anchor::kLeft, {3, 0});
    const auto label = Kit::PlainLabel(face, {}).Fill({kHeightInUnits + 2, 0, 4, 0});
    label->SetFontSize(showsTerm ? 28 : 34);
    label->SetBold(true);
    label->SetWraps(false);
    caption = label;
  }

  Vec2 size;
  bool showsTerm;
  Ref<Image> picture;
  Ref<Tillory::Text> caption;
};

ShelfLabel* AddCard(Object* card, std::string_view name, Vec2 size, Color color, bool isTerm) {
  // The mesh is cached by name, so each pair of size and colour needs a name of its own.
  card->Add<MeshRenderer>(CachedMesh(name, [size, color](MeshKit& kit) {
    kit.Paint(color, Finish::Glow).Panel(-kForward * (kThickness / 2), size);
    // A square at the left end, behind the picture: for a price card its centre is at (0.085 -
    // 0.25) / 2 = -0.0825. It lies between the plate and the print, at 0.006 against 0.004 and
    // 0.008.
    kit.Paint(Palette::kSnow, Finish::Glow).Panel({(size.y - size.x) / 2, 0, -kThickness * 0.75f}, Vec2(size.y));
  }));
  return card->Add<ShelfCard>(size, isTerm);
}

}  // namespace

ShelfLabel* AddPriceCard(Object* card) {
  return AddCard(card, "PriceCard", kPriceCardSize, Palette::kYellow.Lighter(0.3f), false);
}

ShelfLabel* AddNameCard(Object* card) { return AddCard(card, "NameCard", kNameCardSize, Palette::kCream, true); }

}  // namespace Tillory::Quornfield
