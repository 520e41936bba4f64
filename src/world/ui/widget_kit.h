// Themed widgets, from which every screen is put together. Prefer rows and columns to coordinates: they make room
// for longer languages by themselves. Pictures go by name: "icon/gear", "icon-bold/x", "emoji/1f34e".
//
//   auto screen = Kit::Screen("DayScreen", ScreenOrder::kPanel);
//   auto modal = Kit::Modal(screen, "DaySummary", "DaySummaryTitle", 560);   // Starts hidden.
//   auto line = Kit::Row(modal.body);
//   Kit::Icon(line, Theme::kCashIcon, 40);
//   Kit::Label(line, "Income").Align(Anchor::kLeft).Grow();
//   panel->incomeText = Kit::PlainLabel(line, "$0", Theme::kHeading);
//   Kit::PrimaryButton(modal.body, "NextDay", "StartNextDay", Key::Enter)->onClick.Add(panel, &DayPanel::NextDay);
//   panel->root = modal.root;    // Ref<Object>
//   panel->fade = modal.root;    // Ref<CanvasGroup>
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/markers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "world/ui/node.h"
#include "world/ui/theme.h"

namespace Tillory::Quornfield::Kit {

// Roots.
Node<Canvas> Screen(std::string name, int order, Object* parent = nullptr);
// A new child of `parent`; move it with Owner()->SetLocalPose. It is read looking along its +Z.
Node<Canvas> WorldScreen(Object* parent, std::string name, Vec2 sizeInUnits, float widthInMetres);
Node<RectTransform> SafeArea(Object* screen, Insets margins = Theme::kSafeMargins);

// Containers that draw nothing.
Node<RectTransform> Group(Object* parent, std::string name = "Group");
Node<RowLayout> Row(Object* parent, float gap = Theme::kGap, Insets padding = {});
Node<ColumnLayout> Column(Object* parent, float gap = Theme::kGap, Insets padding = {});
Node<GridLayout> Grid(Object* parent, Vec2 cellSize, float gap = Theme::kGap);
// Takes up the spare room of a row or column.
Node<RectTransform> Spacer(Object* parent);

// Surfaces. Give them a size, or .AsRow() or .AsColumn() to wrap them around their children.
Node<Image> Plate(Object* parent, Color color, float radius = Theme::kTileRadius);
// Cream, with a soft shadow. It blocks presses.
Node<Image> Card(Object* parent, std::string name = "Card");
// White, for the items on a card.
Node<Image> Tile(Object* parent, std::string name = "Tile");
Node<Image> Circle(Object* parent, Color color, float diameter);
Node<Image> Divider(Object* column);
// Dims and blocks all behind it, and frees the mouse pointer.
Node<Image> Backdrop(Object* parent, std::string name, Color color = Theme::kBackdrop);

// Labels are centred, wrap where they have the height, and shrink where they have not.
Node<Text> Label(Object* parent, std::string_view term, TextStyle style = Theme::kBody);
Node<Text> PlainLabel(Object* parent, std::string_view text, TextStyle style = Theme::kBody);
// "icon/" pictures are white until they are tinted. The picture may be empty and set later.
Node<Image> Icon(Object* parent, std::string_view picture, float size, Color tint = kWhite);
// Dark ink or white, whichever reads on that colour; and the tint of a picture there, white unless it is an "icon".
Color InkOn(Color face);
Color InkFor(std::string_view picture, Color face);
// The name of a key, shown under keyboard and mouse only.
Node<Image> KeyCap(Object* parent, Key key);

struct ButtonOptions {
  std::string_view term;  // Without one, `label` starts empty and takes no room.
  std::string_view icon;
  ButtonStyle style = Theme::kConfirmButton;
  Key key = Key::None;
  float height = Theme::kTouchSize;
  bool silent = false;  // Its handler plays a sound other than the click.
};
// As wide as its wording, unless it is given a width or stands in a column.
Node<Button> TextButton(Object* parent, std::string name, const ButtonOptions& options);
Node<Button> PrimaryButton(Object* parent, std::string name, std::string_view term, Key key = Key::None);
Node<Button> SecondaryButton(Object* parent, std::string name, std::string_view term, Key key = Key::None);
// Round.
// A silent one leaves its sound to its handler.
Node<Button> IconButton(Object* parent, std::string name, std::string_view icon,
                        ButtonStyle style = Theme::kLightButton, Key key = Key::None, float size = Theme::kTouchSize,
                        bool silent = false);
// Makes anything that was built by hand a button, with the click sound.
Node<Button> MakeButton(Object* object, std::string name, Key key = Key::None);

Node<Toggle> Switch(Object* parent, std::string name);
Node<Slider> SliderBar(Object* parent, std::string name, Color color = Theme::kGreen);
Node<TextField> Field(Object* parent, std::string name, std::string_view placeholderTerm = {});

struct BarParts {
  Node<Image> track;  // Place and size this.
  Node<Image> fill;   // SetFillAmount on this.
};
BarParts Bar(Object* parent, Color color, float height = 20);

struct PillParts {
  Node<Image> root;
  Node<Image> icon;
  Node<Text> label;
};
// An icon and a short text on a capsule: a balance, a price, a timer.
PillParts Pill(Object* parent, std::string_view icon, std::string_view text, Color face = Theme::kCream,
               float height = 48);

struct ListParts {
  Node<ScrollView> view;  // Place and size this.
  Node<Layout> content;   // Add the items to this.
};
ListParts List(Object* parent, std::string name, float gap = Theme::kGap);
ListParts GridList(Object* parent, std::string name, Vec2 cellSize, float gap = Theme::kGap);
ListParts HorizontalList(Object* parent, std::string name, float gap = Theme::kGap);

struct ModalParts {
  Node<Image> root;  // The backdrop, with a CanvasGroup. Show, hide and fade this.
  Node<Image> card;  // Scale this.
  Node<Text> title;
  Node<Button> close;  // Named `name` + "Close", on Escape. Wire it, or hide it.
  Node<ColumnLayout> body;
};
// A titled card in the middle of the screen, as tall as its body. It starts hidden.
ModalParts Modal(Object* screen, const std::string& name, std::string_view titleTerm, float width);

}  // namespace Tillory::Quornfield::Kit
