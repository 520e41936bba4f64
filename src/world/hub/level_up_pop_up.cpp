// The pop-up for a new level, with its rays and confetti.
#include "engine/base/random.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "hub/hud_panel_manager.h"
#include "world/hub/hub_screens.h"
#include "world/hub/loop_animation.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
constexpr char kRaysPicture[] = "hub/rays";
constexpr int kRayCount = 12;

// Each ray covers half of its twelfth of the circle: 15 degrees of light, then 15 of gap. Ray 0
// runs from 0 to 15 degrees, ray 1 from 30 to 45.
void PaintRays(Painter& painter) {
  const Vec2 centre = painter.Size() / 2.0f;
  const auto rim = [centre](float turns) {
    // Half the width serves as the radius in both directions, so the picture has to be square.
    return centre + centre.x * Vec2(std::cos(2 * kPi * turns), std::sin(2 * kPi * turns));
  };
  // The light is gone at 95% of the radius, before the straight outer edge of a ray, which comes
  // no nearer than about 99%.
  const Brush glow = Brush::Radial(centre, kWhite, centre.x * 0.95f, kWhite.WithAlpha(0));
  for (float ray = 0; ray < kRayCount; ++ray) {
    painter.Polygon({centre, rim(ray / kRayCount), rim((ray + 0.5f) / kRayCount)}, glow);
  }
}

void AddRays(Object* parent) {
  Pictures::Paint(kRaysPicture, 512, 512, PaintRays);
  Object* rays = Kit::Icon(parent, kRaysPicture, 1000, kWhite.WithAlpha(0.4f));
  // One loop turns the picture by 360 / 12 = 30 degrees, just one ray and its gap, so the jump
  // back to 0 can't be seen.
  AddLoop(rays, {rays}, 3,
          [](float phase, std::span<JointPose> pose) { pose[0].rotation = Euler(0, 0, phase * 360 / kRayCount); });
}

// Each scrap is shot upwards, slows in the air and flutters down.
void Burst(const Animator& /*animator*/, float phase, std::span<JointPose> scraps) {
  // The same seed on every frame gives each scrap the same numbers again, which keeps it on one
  // path. The draws must keep their order and count, or every later scrap changes course.
  Rng chance(1);
  // Rises fast and levels off: about 0.5 at phase 0.1 and 0.97 at 0.5.
  const float thrown = 1 - std::exp(-7 * phase);
  for (JointPose& scrap : scraps) {
    const Vec2 reach{chance.Range(-620.0f, 620.0f), chance.Range(40.0f, 440.0f)};
    // Grows with the square of the phase. The least fall, 500, is more than the highest reach,
    // 440, so every scrap ends below its start.
    const float fall = chance.Range(500.0f, 800.0f) * phase * phase;
    const float spin = chance.Range(-14.0f, 14.0f) * phase;
    scrap.position = {reach.x * thrown + 18 * std::sin(spin), reach.y * thrown - fall, 0};
    scrap.rotation = Euler(0, 0, Degrees(spin));
    // The height swings between 0.2 and 1, as if the scrap were tumbling. From phase 0.85 on, the
    // whole scrap shrinks to nothing.
    scrap.scale = Vec3(1, 0.6f + 0.4f * std::cos(3 * spin), 1) * InverseLerp(1, 0.85f, phase);
  }
}

Animator* AddConfetti(Object* parent) {
  constexpr int kScraps = 70;
  constexpr Color kColors[] = {Theme::kAmber, Theme::kGreen, Theme::kBlue, Theme::kRed, Theme::kViolet, kWhite};
  Object* confetti = Kit::Group(parent, "Confetti").Fill();
  std::vector<Object*> scraps;
  for (int i = 0; i < kScraps; ++i) {
    scraps.push_back(Kit::Plate(confetti, kColors[i % std::size(kColors)], 3).Size(18, 12));
    // The rest state has no clip to set a scale, so the scraps must start out invisible.
    scraps.back()->SetLocalScale(0);
  }
  // There is no transition out of rest, so the burst has to be started through the returned
  // animator.
  return AddAnimator(
      confetti, scraps,
      {.states = {{.name = "Rest", .loop = false}, {.name = "Burst", .seconds = 2.8f, .loop = false, .clip = Burst}}});
}

// Fills a given root with one row. `group` is the root itself, at alpha 0, so the row stays unseen
// until it is faded in.
void BuildUnlockRow(Object* root) {
  auto row = Node(RectTransform::Of(root)).Height(52);
  auto tile = Kit::Tile(root).Fill().AsRow(Theme::kGap, {14, 0});
  Kit::Icon(tile, "emoji/1f513", 34);
  auto* holder = root->Add<LevelUpHolder>();
  holder->levelUnlocks = Kit::PlainLabel(tile, "", Theme::kHeading.Sized(22)).Align(Anchor::kLeft).Height(44).Grow();
  holder->group = row;
  holder->group->SetAlpha(0);
}
}  // namespace

void BuildLevelUpPopUp(HUDPanelManager* hud, Object* screen) {
  auto panel = Kit::Backdrop(screen, "LevelUpPanel", Color::Hex(0x1E4FB8, 0.93f)).Hidden();
  panel->SetGradient(Color::Hex(0x5B36B5, 0.93f));
  hud->levelUpPanel = panel;
  AddRays(panel);

  auto card = Kit::Card(panel, "LevelUpCard").Width(460).AsColumn(8, {28, 70, 28, 24}).At(Anchor::kCenter, {0, 0});
  hud->levelUpPop = card;
  Kit::Icon(card, Theme::kXpIcon, 136).At(Anchor::kTop, {0, 72});
  Kit::Label(card, "LevelUpTitle", Theme::kHeading.Colored(Theme::kSoftInk));
  hud->levelNumberTextParam = Kit::Label(card, "HudLevel", Theme::kDisplay.Colored(Theme::kBlue));
  hud->gridParent = Kit::Column(card, 8, {0, 0, 0, 8}).Named("Unlocks");
  // Holds the builder and not a finished row, so no unlock row exists yet.
  hud->templateLevelUp = {"Unlock", BuildUnlockRow};

  auto slot = Kit::Group(card).Height(Theme::kTouchSize);
  // The field holds the slot around the button, not the button itself.
  hud->levelUpButton = slot;
  Kit::PrimaryButton(slot, "LevelUpClose", "LevelUpContinue", Key::Enter)
      .Fill()
      ->onClick.Add(hud, &HUDPanelManager::CloseLevelUp);
  hud->confetti = AddConfetti(panel);
}

}  // namespace Tillory::Quornfield
