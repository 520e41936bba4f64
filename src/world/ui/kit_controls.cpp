/*
 * Builds the controls a user presses, drags or types into. Each one first lays out its pictures
 * with the plates, circles and labels of the widget kit, then adds the control component to the
 * outer object and hands it those parts through its fields. Buttons share one path: a raised face
 * is made, filled, and turned into a button by AddButton, which also sets the shortcut, the click
 * sound and the key cap. No state is kept here between calls.
 */
#include "core/sound_manager.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield::Kit {
namespace {

// Of a button's height.
constexpr float kLipShare = 0.075f;
constexpr float kRadiusShare = 0.28f;

// The sound manager is looked up at each click, not when the button is built, so a button may
// exist before the manager does and simply stays quiet without one.
void PlayClickOn(Button* button) {
  button->onClick.Add(button, [] {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::Tap, hapticForce::Light);
  });
}

// The object should already bear its Image, which the button takes as its own; callers here
// therefore make the face first. The key cap is pinned with At, so it takes no room in a face that
// is a row.
Node<Button> AddButton(Object* object, std::string name, Key key, bool silent) {
  const Node button = Node(object->Add<Button>()).Named(std::move(name));
  button->image = object->Get<Image>();
  button->SetShortcutKey(key);
  if (!silent) PlayClickOn(button);
  if (key != Key::None) KeyCap(object, key).At(Anchor::kTopRight, {8, 10});
  return button;
}

// The lip along the bottom grows with the face: a height of 80 gives 6.
Node<Image> RaisedFace(Object* parent, Color color, float height, float radius) {
  const Node face = Plate(parent, color, radius).Height(height);
  face->SetLip(height * kLipShare);
  face->SetShadow(Theme::kShadow.WithAlpha(0.16f), 4, {0, -2});
  return face;
}

// Covers both "icon/" and "icon-bold/" names, which are drawn in the style's ink. Other pictures
// get white, so that they keep their own colours.
Color TintOf(std::string_view picture, const ButtonStyle& style) {
  return picture.starts_with("icon") ? style.ink : kWhite;
}

Node<Image> Knob(Object* parent, float diameter) {
  const Node knob = Circle(parent, Theme::kPaper, diameter).Named("Knob");
  knob->SetShadow(Theme::kShadow, 4, {0, -2});
  return knob;
}

// Draws a whole switch in one of its two states. The knob of 36 in a track of 44 leaves 4 above
// and below, and the offset gives the same 4 at its side.
Node<Image> SwitchState(Object* parent, Color color, Vec2 side) {
  const Node track = Plate(parent, color, 22).Size(84, 44);
  Knob(track, 36).At(side, {side == Anchor::kLeft ? 4 : -4, 0});
  return track;
}

}  // namespace

// For an object that the caller has already built; the click always sounds.
Node<Button> MakeButton(Object* object, std::string name, Key key) {
  return AddButton(object, std::move(name), key, false);
}

Node<Button> TextButton(Object* parent, std::string name, const ButtonOptions& options) {
  const float height = options.height;
  // The lip is added to the bottom padding so that the content centres on the face above it. A
  // height of 80 gives 24 at the sides, 2 on top and 8 below.
  const Insets padding(height * 0.3f, 2, height * 0.3f, 2 + height * kLipShare);
  const Node face = RaisedFace(parent, options.style.face, height, height * kRadiusShare).AsRow(height / 8, padding);
  const Node icon = Icon(face, options.icon, height / 2, TintOf(options.icon, options.style));
  // The icon is made even without a picture and merely hidden, so button->icon is set in either
  // case.
  icon->SetVisible(!options.icon.empty());
  // The text is 0.375 of the height but not under 20, a floor that applies to buttons lower than
  // about 53.
  const Node label = Label(face, options.term, {std::max(height * 0.375f, 20.0f), options.style.ink, true});

  const Node button = AddButton(face, std::move(name), options.key, options.silent);
  button->icon = icon;
  button->label = label;
  return button;
}

Node<Button> PrimaryButton(Object* parent, std::string name, std::string_view term, Key key) {
  return TextButton(parent, std::move(name), {.term = term, .key = key});
}

Node<Button> SecondaryButton(Object* parent, std::string name, std::string_view term, Key key) {
  return TextButton(parent, std::move(name), {.term = term, .style = Theme::kQuietButton, .key = key});
}

Node<Button> IconButton(Object* parent, std::string name, std::string_view icon, ButtonStyle style, Key key, float size,
                        bool silent) {
  const Node face = RaisedFace(parent, style.face, size, size / 2).Width(size);
  // Moved up by half the lip to look centred on the face above it: 2.1 for a size of 56.
  const Node picture =
      Icon(face, icon, size * 0.52f, TintOf(icon, style)).At(Anchor::kCenter, {0, size * kLipShare / 2});
  const Node button = AddButton(face, std::move(name), key, silent);
  button->icon = picture;
  return button;
}

// Both states exist from the start, with the off picture showing. The group is larger than the
// track of 84 by 44, which gives more room to touch.
Node<Toggle> Switch(Object* parent, std::string name) {
  const Node root = Group(parent, std::move(name)).Size(92, Theme::kTouchSize);
  const Node toggle(root.Owner()->Add<Toggle>());
  toggle->whenOn = SwitchState(root, Theme::kGreen, Anchor::kRight).Hidden();
  toggle->whenOff = SwitchState(root, Theme::kSand.Darker(0.12f), Anchor::kLeft);
  PlayClickOn(toggle);
  return toggle;
}

Node<Slider> SliderBar(Object* parent, std::string name, Color color) {
  constexpr float kKnob = 40;
  constexpr float kThickness = 16;
  const Node root = Group(parent, std::move(name)).Height(Theme::kTouchSize);
  // Between anchors at both sides, a width of -40 means 40 less than the parent. A bar of 300 has
  // a track of 260, so the knob's centre can reach either end while its edge stays inside.
  const Node track = Plate(root, Theme::kSand, kThickness / 2).Named("Track").Size(-kKnob, kThickness);
  track.Transform()->SetAnchors(Anchor::kLeft, Anchor::kRight);

  const Node slider(root.Owner()->Add<Slider>());
  slider->track = track;
  slider->fill = Plate(track, color, kThickness / 2).Named("Fill").Fill();
  const Node knob = Knob(track, kKnob);
  knob->SetBorder(color, 5);
  slider->handle = knob;
  // Set last, when track, fill and handle are all in place, and without telling listeners, since
  // nobody has moved the slider.
  slider->SetValueWithoutNotify(0);
  return slider;
}

Node<TextField> Field(Object* parent, std::string name, std::string_view placeholderTerm) {
  const Node box = Plate(parent, Theme::kPaper).Named(std::move(name)).Height(Theme::kTouchSize);
  box->SetBorder(Theme::kSand.Darker(0.12f), 2);
  // Placeholder and typed text use the same margins and lie on top of each other, so the text
  // starts where the hint did. Neither wraps, as the field has one line.
  const auto line = [&](std::string_view term, TextStyle style) {
    const Node label = Label(box, term, style).Align(Anchor::kLeft).Fill({18, 4});
    label->SetWraps(false);
    return label;
  };
  const Node field(box.Owner()->Add<TextField>());
  field->placeholder = line(placeholderTerm, Theme::kBody.Colored(Theme::kSoftInk));
  field->label = line({}, Theme::kHeading);
  return field;
}

}  // namespace Tillory::Quornfield::Kit
