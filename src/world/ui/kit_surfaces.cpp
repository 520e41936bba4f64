/*
 * Builds the surfaces and containers of the interface, from bare screens and layouts up to lists
 * and whole modal windows. Make creates a named child object with one component, MakeLayout adds
 * spacing to that, and Plate adds colour and rounding; the larger widgets are put together from
 * these and then renamed. Functions return Nodes, so callers go on setting up the result in a
 * chain, or small structs of Nodes where several parts are needed later. Pictures and text choose
 * their ink by the colour of the face beneath them where a face is given.
 */
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield::Kit {
namespace {

constexpr float kCardShadowBlur = 16;
constexpr float kTileShadowBlur = 4;
// Room inside a list for its items' shadows, and on the right for its bar.
constexpr Insets kListPadding{4, 4, 12, 8};
// Below the reference height, so that a long body scrolls instead of leaving the screen.
constexpr float kTallestModal = 660;

// The Node holds a plain pointer and does not own the widget, so it must not be used once the
// object is gone.
template <class T>
Node<T> Make(Object* parent, std::string name) {
  return Node(Object::Create(std::move(name), parent)->Add<T>());
}

// Works for any layout that has a gap, a padding and an alignment: rows, columns and grids.
template <class Kind>
Node<Kind> MakeLayout(Object* parent, std::string name, float gap, Insets padding, Vec2 alignment) {
  const Node layout = Make<Kind>(parent, std::move(name));
  layout->SetGap(gap);
  layout->SetPadding(padding);
  return layout.Align(alignment);
}

// The content is stretched across the view and left free along the scrolling direction. A vertical
// list hangs between the two top corners and grows downwards; a horizontal one spans the left edge
// and grows to the right. The pivot at the top left keeps its beginning in place as it grows.
template <class Kind>
ListParts MakeList(Object* parent, std::string name, float gap, bool horizontal) {
  const Node view = Make<ScrollView>(parent, std::move(name));
  const Node content = MakeLayout<Kind>(view, "Content", gap, kListPadding, horizontal ? Anchor::kLeft : Anchor::kTop);
  content.Transform()->SetAnchors(horizontal ? Anchor::kBottomLeft : Anchor::kTopLeft,
                                  horizontal ? Anchor::kTopLeft : Anchor::kTopRight);
  content.Transform()->SetPivot(Anchor::kTopLeft);
  view->content = content;
  view->horizontal = horizontal;
  view->barColor = Theme::kInk.WithAlpha(0.2f);
  // Returned as the common Layout type, so that all three kinds of list fit one struct.
  return {view, Node<Layout>(content.template As<Layout>())};
}

std::string_view NameOnCap(Key key) {
  switch (key) {
    case Key::Escape:
      return "Esc";
    case Key::Delete:
      return "Del";
    case Key::Period:
      return ".";
    default:
      // The size of the literal counts its closing zero, hence the - 1: five letters are cut and
      // "Digit7" becomes "7".
      return EnumName(key).starts_with("Digit") ? EnumName(key).substr(std::size("Digit") - 1) : EnumName(key);
  }
}

// An empty result means that the key has no picture, and KeyCap then writes its name instead.
std::string_view PictureOnCap(Key key) {
  switch (key) {
    case Key::MouseLeft:
      return "icon/mouse-left-click";
    case Key::MouseRight:
      return "icon/mouse-right-click";
    case Key::Enter:
      return "icon-bold/arrow-elbow-down-left";
    case Key::Backspace:
      return "icon/backspace";
    // The arrow keys bear arrows on every keyboard, whatever its language.
    case Key::Left:
      return "icon-bold/arrow-left";
    case Key::Right:
      return "icon-bold/arrow-right";
    case Key::Up:
      return "icon-bold/arrow-up";
    case Key::Down:
      return "icon-bold/arrow-down";
    default:
      return {};
  }
}

}  // namespace

Node<Canvas> Screen(std::string name, int order, Object* parent) {
  const Node screen = Make<Canvas>(parent, std::move(name));
  screen->SetSortOrder(order);
  return screen;
}

Node<Canvas> WorldScreen(Object* parent, std::string name, Vec2 sizeInUnits, float widthInMetres) {
  // Needs a name even though nothing uses it: it has to last until the function returns, and an
  // unnamed temporary would end on this very line.
  const BuildScope scope;
  const Node screen = Make<Canvas>(parent, std::move(name));
  screen->PlaceInWorld(sizeInUnits, widthInMetres);
  return screen;
}

Node<RectTransform> SafeArea(Object* screen, Insets margins) { return Group(screen, "SafeArea").Fill(margins); }

Node<RectTransform> Group(Object* parent, std::string name) { return Make<RectTransform>(parent, std::move(name)); }

Node<RowLayout> Row(Object* parent, float gap, Insets padding) {
  return MakeLayout<RowLayout>(parent, "Row", gap, padding, Anchor::kCenter);
}

Node<ColumnLayout> Column(Object* parent, float gap, Insets padding) {
  return MakeLayout<ColumnLayout>(parent, "Column", gap, padding, Anchor::kTop);
}

Node<GridLayout> Grid(Object* parent, Vec2 cellSize, float gap) {
  const Node grid = MakeLayout<GridLayout>(parent, "Grid", gap, {}, Anchor::kTop);
  grid->SetCellSize(cellSize);
  return grid;
}

// An empty group that takes up spare room, and so pushes its neighbours in a row or column apart.
Node<RectTransform> Spacer(Object* parent) { return Group(parent, "Spacer").Grow(); }

// The base of everything painted here. Callers that want another object name than "Plate" set it
// afterwards with Named.
Node<Image> Plate(Object* parent, Color color, float radius) {
  const Node plate = Make<Image>(parent, "Plate");
  plate->SetColor(color);
  plate->SetRadius(radius);
  return plate;
}

Node<Image> Card(Object* parent, std::string name) {
  const Node card = Plate(parent, Theme::kCream, Theme::kCardRadius).Named(std::move(name));
  card->SetShadow(Theme::kShadow, kCardShadowBlur, {0, -6});
  // Stops clicks on the card's empty parts from reaching what lies behind it, such as a modal's
  // backdrop.
  card.Transform()->SetBlocksPointer(true);
  return card;
}

Node<Image> Tile(Object* parent, std::string name) {
  const Node tile = Plate(parent, Theme::kPaper).Named(std::move(name));
  tile->SetShadow(Theme::kShadow.WithAlpha(0.14f), kTileShadowBlur, {0, -2});
  return tile;
}

// A square plate whose corner radius is half its side.
Node<Image> Circle(Object* parent, Color color, float diameter) {
  return Plate(parent, color, diameter / 2).Named("Circle").Size(diameter, diameter);
}

Node<Image> Divider(Object* column) { return Plate(column, Theme::kSand, 1).Named("Divider").Height(2); }

// Covers its parent, even one that lays out its children, and keeps the pointer from whatever is
// beneath.
Node<Image> Backdrop(Object* parent, std::string name, Color color) {
  const Node backdrop = Plate(parent, color, 0).Named(std::move(name)).Fill();
  backdrop.Transform()->SetBlocksPointer(true);
  backdrop.Owner()->Add<NeedsPointer>();
  return backdrop;
}

// Shows the text exactly as given, for key names, numbers and the like. The outline follows the
// font size: 30 gives a width of 3.
Node<Text> PlainLabel(Object* parent, std::string_view text, TextStyle style) {
  const Node label = Make<Text>(parent, "Label");
  label->SetText(text);
  label->SetFontSize(style.size);
  label->SetColor(style.color);
  label->SetBold(style.bold);
  if (style.outlined) label->SetOutline(Theme::kInk, style.size / 10);
  return label;
}

Node<Text> Label(Object* parent, std::string_view term, TextStyle style) {
  // Starts out empty because the words come from the term set next, not from literal text.
  const Node label = PlainLabel(parent, {}, style);
  label->SetTerm(term);
  return label;
}

// A square plate with a sprite on it; the tint is simply the plate's colour.
Node<Image> Icon(Object* parent, std::string_view picture, float size, Color tint) {
  const Node icon = Plate(parent, tint, 0).Named("Icon").Size(size, size);
  icon->SetSprite(picture);
  return icon;
}

Node<Image> KeyCap(Object* parent, Key key) {
  // Just the height is fixed. As a row with 8 at each side, the cap widens with its content, from
  // a single digit to a longer key name.
  const Node cap = Plate(parent, Theme::kInk, 7).Named("KeyCap").Height(26).AsRow(0, {8, 0});
  cap->SetBorder(kWhite.WithAlpha(0.85f), 1.5f);
  if (const std::string_view picture = PictureOnCap(key); !picture.empty()) {
    Icon(cap, picture, 16);
  } else {
    PlainLabel(cap, NameOnCap(key), {15, kWhite, true});
  }
  // The cap is bound to the keyboard and mouse scheme, as it means nothing to someone using
  // another device.
  cap.Owner()->Add<SchemeOnly>(ControlScheme::KeyboardMouse);
  return cap;
}

// The fill starts out covering the whole track, so a new bar looks full until its owner sizes the
// fill.
BarParts Bar(Object* parent, Color color, float height) {
  const Node track = Plate(parent, Theme::kSand, height / 2).Named("Bar").Height(height);
  return {track, Plate(track, color, height / 2).Named("Fill").Fill()};
}

PillParts Pill(Object* parent, std::string_view icon, std::string_view text, Color face, float height) {
  // An icon needs less room at the left than text does: with a height of 40 the padding there is 8
  // with an icon and 14.4 without, against 14.4 at the right.
  const Insets padding(height * (icon.empty() ? 0.36f : 0.2f), 0, height * 0.36f, 0);
  const Node root = Plate(parent, face, height / 2).Named("Pill").Height(height).AsRow(height / 8, padding);
  const Node picture = Icon(root, icon, height * 0.7f, InkFor(icon, face));
  // Kept but hidden when there is no icon, so the returned parts always include a picture.
  picture->SetVisible(!icon.empty());
  const Node label = PlainLabel(root, text, {height / 2, InkOn(face), true});
  label->SetWraps(false);
  return {root, picture, label};
}

Color InkOn(Color face) { return 0.3f * face.r + 0.59f * face.g + 0.11f * face.b > 0.62f ? Theme::kInk : kWhite; }

// The same rule on names as for buttons: one-colour icons take the ink, other pictures stay white
// to keep their colours.
Color InkFor(std::string_view picture, Color face) { return picture.starts_with("icon") ? InkOn(face) : kWhite; }

ListParts List(Object* parent, std::string name, float gap) {
  return MakeList<ColumnLayout>(parent, std::move(name), gap, false);
}

ListParts GridList(Object* parent, std::string name, Vec2 cellSize, float gap) {
  const ListParts list = MakeList<GridLayout>(parent, std::move(name), gap, false);
  // The list hands out a plain Layout, so As looks the grid up on the content object, where
  // MakeList has just added it.
  list.content.As<GridLayout>()->SetCellSize(cellSize);
  return list;
}

ListParts HorizontalList(Object* parent, std::string name, float gap) {
  return MakeList<RowLayout>(parent, std::move(name), gap, true);
}

// Nests a card in a full-screen backdrop and starts hidden; the caller fills the body and shows
// the root.
ModalParts Modal(Object* screen, const std::string& name, std::string_view titleTerm, float width) {
  constexpr float kCloseSize = 56;
  const Node root = Backdrop(screen, name).Hidden();
  // Called for its side effect: As adds a CanvasGroup if the object has none, so the result is not
  // needed.
  root.As<CanvasGroup>();
  const Node card = Card(root).Width(width).MaxSize(0, kTallestModal).AsColumn(Theme::kGap, Theme::kPadding);
  // The padding keeps the title clear of the close button. It is the same on both sides, so the
  // title stays centred on the card.
  const Node heading = Row(card, 0, {kCloseSize, 0});
  const Node title = Label(heading, titleTerm, Theme::kTitle).Grow();
  const Node body = Column(card);
  // Pinned with At, so it sits in the corner instead of becoming the last entry of the card's
  // column. Escape presses it too.
  const Node close = IconButton(card, name + "Close", "icon-bold/x", Theme::kQuietButton, Key::Escape, kCloseSize)
                         .At(Anchor::kTopRight, {-16, -16});
  return {root, card, title, close, body};
}

}  // namespace Tillory::Quornfield::Kit
