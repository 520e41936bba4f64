/*
 * Shows the state of PlaceholderStage on screen and sends the player's answers back to it. The
 * builders make the widgets once and leave them in PlaceholderScreen; from then on its Refresh,
 * run on enabling and on each change of the stage, switches them on or off and places them. The
 * close and consent buttons only tell the stage, and the widgets follow when it reports a change.
 * No ad state is kept here.
 */
#include "world/monetization/placeholder_ads.h"

#include "platform/local/placeholder_stage.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

constexpr char kMegaphone[] = "emoji/1f4e3";
constexpr Color kNight = Color::Hex(0x2B2550);
constexpr float kUnitsPerDp = PlaceholderStage::kUnitsPerDp;

// Keeps the widgets in step with the stage.
class PlaceholderScreen : public Component {
 public:
  Ref<RectTransform> banner;
  Ref<RectTransform> mrec;
  Ref<Object> fullScreen;
  Ref<Object> close;
  Ref<Text> status;
  Ref<Image> progress;
  Ref<Object> consent;

 private:
  // The first Refresh is needed because the stage may have changed before this began to listen.
  void OnEnable() override {
    Listen(PlaceholderStage::Get().changed, &PlaceholderScreen::Refresh);
    Refresh();
  }

  void Refresh() {
    const PlaceholderStage& stage = PlaceholderStage::Get();
    Mirror(banner, stage.ViewOnScreen(AdFormat::Banner));
    Mirror(mrec, stage.ViewOnScreen(AdFormat::Mrec));
    consent->SetActive(stage.AsksConsent());
    fullScreen->SetActive(stage.FullScreen().has_value());
    if (stage.FullScreen()) ShowProgress(*stage.FullScreen());
  }

  // A null view means that this format is not shown: the widget is switched off and keeps its last
  // place. Offsets come in dp and are scaled to screen units here.
  static void Mirror(RectTransform* widget, const PlaceholderView* view) {
    widget->Owner()->SetActive(view != nullptr);
    if (view) widget->Place(view->place.anchor, view->place.offset * kUnitsPerDp);
  }

  void ShowProgress(const PlaceholderStage::FullScreenAd& ad) {
    const char* waiting = ad.format == AdFormat::Rewarded ? "PlaceholderAdRewards" : "PlaceholderAdCloses";
    status->SetTerm(ad.rewardEarned ? "PlaceholderAdRewarded" : waiting);
    // Rounded up, so 2.3 seconds left reads 3 and 0 appears only at the very end.
    status->SetParameter("VALUE", static_cast<int>(std::ceil(ad.secondsLeft)));
    // The range runs from the full length down to zero, so the bar fills as time passes: 5 seconds
    // with 2 left gives (2 - 5) / (0 - 5) = 0.6.
    progress->SetFillAmount(InverseLerp(ad.seconds, 0, ad.secondsLeft));
    close->SetActive(!ad.rewardEarned);
  }
};

// The slot keeps the size of a real ad; the card inside it keeps clear of the screen's edge.
Node<RectTransform> Slot(Object* screen, std::string name, Vec2 sizeInDp) {
  return Kit::Group(screen, std::move(name)).Size(sizeInDp.x * kUnitsPerDp, sizeInDp.y * kUnitsPerDp);
}

void AddWording(Object* column, TextStyle title, TextStyle line) {
  Kit::Label(column, "PlaceholderAd", title);
  Kit::Label(column, "PlaceholderAdLine", line.Colored(Theme::kSoftInk));
}

RectTransform* AddBanner(Object* screen) {
  const Node slot = Slot(screen, "AdBanner", kBannerSize);
  const Node card = Kit::Tile(slot).Fill({0, 6}).AsRow(16, {16, 0});
  // Pointer presses on the card stop here instead of reaching what lies behind the banner.
  card.Transform()->SetBlocksPointer(true);
  Kit::Icon(card, kMegaphone, 42);
  AddWording(Kit::Column(card, 0), Theme::kHeading.Sized(20), Theme::kCaption.Sized(16));
  return slot;
}

RectTransform* AddMrec(Object* screen) {
  const Node slot = Slot(screen, "AdMrec", kMrecSize);
  const Node card = Kit::Card(slot).Fill(24).AsColumn(4, Theme::kPadding, Anchor::kCenter);
  Kit::Icon(Kit::Row(card), kMegaphone, 140);
  AddWording(card, Theme::kTitle, Theme::kBody);
  return slot;
}

void AddFullScreen(Object* screen, PlaceholderScreen* view) {
  const Node backdrop = Kit::Backdrop(screen, "FullScreenAd", kNight);
  backdrop->SetGradient(Theme::kViolet.Darker(0.35f));
  const Node card = Kit::Card(backdrop).Width(600).AsColumn(Theme::kGap, 32);
  const Node picture = Kit::Plate(card, Theme::kViolet.Lighter(0.85f)).Height(220);
  picture->SetGradient(Theme::kViolet.Lighter(0.6f));
  Kit::Icon(picture, kMegaphone, 170);
  AddWording(Kit::Column(card, 0), Theme::kDisplay.Sized(40), Theme::kBody);

  view->fullScreen = backdrop;
  view->progress = Kit::Bar(card, Theme::kViolet).fill;
  view->status = Kit::Label(card, {}, Theme::kHeading);
  const Node close =
      Kit::IconButton(Kit::SafeArea(backdrop, 24), "AdClose", "icon-bold/x", Theme::kLightButton, Key::Escape)
          .At(Anchor::kTopRight);
  close->onClick.Add(view, [] { PlaceholderStage::Get().Skip(); });
  view->close = close;
}

Object* AddConsentForm(Object* screen) {
  const Kit::ModalParts modal = Kit::Modal(screen, "ConsentForm", "PlaceholderConsentTitle", 600);
  // With the close button hidden, the form's one button is Continue, and the form goes when
  // AsksConsent turns false.
  modal.close.Hidden();
  Kit::Label(modal.body, "PlaceholderConsentText");
  const Node answer = Kit::PrimaryButton(modal.body, "ConsentContinue", "PlaceholderConsentContinue", Key::Enter);
  answer->onClick.Add(answer.Owner(), [] { PlaceholderStage::Get().AnswerConsent(); });
  return modal.root;
}

}  // namespace

void BuildPlaceholderAds() {
  const Node top = Kit::Screen("FullScreenAds", ScreenOrder::kFullScreenAd);
  auto* view = top.Owner()->Add<PlaceholderScreen>();
  // The banner has a screen order of its own, while the MREC, the consent form and the full-screen
  // card share the top one. The card is added last and so lies over the other two.
  view->banner = AddBanner(Kit::Screen("BannerAds", ScreenOrder::kBanner));
  view->mrec = AddMrec(top);
  view->consent = AddConsentForm(top);
  AddFullScreen(top, view);
}

}  // namespace Tillory::Quornfield
