#include "world/monetization/splash_screen.h"

#include "engine/render/screen_cover.h"
#include "monetization/mrec_loading_screen.h"
#include "monetization/splash_screen_manager.h"
#include "world/monetization/splash_art.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kShiftBesideMrec = -230;

constexpr float kBarWidth = 460;
constexpr float kFramePadding = 5;

// Gives the fill of the bar, which slides in from the left.
Object* BuildCover(Object* screen, float shift) {
  Kit::Backdrop(screen, "Cover", kClear);
  PaintSplashArt(screen, shift);

  const Node column = Kit::Column(screen, 6).Width(kBarWidth).At(Anchor::kBottom, {shift, 20});
  Kit::Label(column, "SplashLoading", Theme::kCaption.Colored(Theme::kInk));
  const Node frame = Kit::Plate(column, Theme::kPaper, 16).AsColumn(0, kFramePadding);
  frame->SetShadow(Theme::kShadow, 6, {0, -2});
  const Kit::BarParts bar = Kit::Bar(frame, Theme::kGreen, 22);
  bar.track.Transform()->SetClipsChildren(true);
  bar.fill.Transform()->SetAnchoredPosition({-(kBarWidth - 2 * kFramePadding), 0});
  return bar.fill.Owner();
}

}  // namespace

void BuildSplashScreen() {
  const Node screen = Kit::Screen("SplashScreen", ScreenOrder::kSplash);
  auto* splash = screen.Owner()->Add<SplashScreenManager>();
  splash->bar.loadingFillRT = BuildCover(screen, 0);
  // The tutorial and the walk graph of a reloaded world wait for it too.
  splash->invokeSplashScreenEndedOnSceneLoad = true;
  // Behind it the world's models and pictures are made, a slice in each frame of the bar, and the splash waits for
  // them, so that the world's first frame makes nothing.
  auto* cover = screen.Owner()->Add<ScreenCover>(ScreenOrder::kSplash);
  splash->onSplashScreenEnded.Add(cover, [cover] { cover->SetEnabled(false); });

  const Node corners = Kit::SafeArea(screen, 24);
  splash->versionText = Kit::PlainLabel(corners, {}, Theme::kCaption).At(Anchor::kBottomLeft);
  Kit::TextButton(corners, "SplashDiscord",
                  {.term = "SplashJoinDiscord", .icon = "icon/discord-logo", .style = Theme::kLightButton})
      .At(Anchor::kBottomRight)
      ->onClick.Add(splash, &SplashScreenManager::JoinDiscord);
}

void BuildLoadingScreen() {
  const Node screen = Kit::Screen("LoadingScreen", ScreenOrder::kSplash + 1);
  auto* loading = screen.Owner()->Add<MrecLoadingScreen>();
  loading->bar.loadingFillRT = BuildCover(screen, kShiftBesideMrec);
  loading->showMrec = true;
}

}  // namespace Tillory::Quornfield
