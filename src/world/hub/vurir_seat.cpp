#include "world/hub/vurir_seat.h"

#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hub/alert_system.h"
#include "hub/hud_panel_manager.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "world/ui/theme.h"

namespace Tillory::Quornfield {

struct VurirSeat::Seat {
  // Where his top left corner goes.
  Vec2 anchor;
  Vec2 offset;
  float scale;
  float portraitScale;
  float bubbleWidth;
  // In the header his bubble shares the top row with the wallet, which widens with the balance.
  bool besideWallet = false;
  // From his portrait to his bubble. Over the price panel the HUD's level bar lies under him, so there the bubble
  // tucks under his portrait and leaves no slot for it to show through.
  float bubbleGap = 10;
};

const VurirSeat::Seat* VurirSeat::Choose() const {
  // For his welcome, under the view of the shop; under the level bar; and in the header of a panel.
  static constexpr Seat kCentreStage{Anchor::kBottom, {-390, 236}, 1.2f, 1.3f, 470};
  static constexpr Seat kCorner{Anchor::kTopLeft, {16, -80}, 1, 1, 372};
  static constexpr Seat kHeader{Anchor::kTopLeft, {12, -2}, 1, 0.7f, 700, true, -8};

  if (ShopPanelManager::Instance()->IsOpen() || UIManager::Instance()->price.panel->ActiveSelf()) return &kHeader;
  const bool stillOnStage = seat == &kCentreStage && Owner()->Get<Animator>()->StateName() != "Away";
  const AlertSystem& tutorial = *AlertSystem::Instance();
  const bool welcoming = tutorial.activeAlert <= AlertName::Instruction && !tutorial.UrgentAlertHasTrrigered;
  return welcoming || stillOnStage ? &kCentreStage : &kCorner;
}

namespace {
constexpr float kBubbleDrop = -6;
}  // namespace

float VurirSeat::BubbleWidth() const {
  if (!seat->besideWallet) return seat->bubbleWidth;
  const HUDPanelManager& hud = *HUDPanelManager::Instance();
  Object* wallet = hud.cashCountText->Owner()->Parent()->Parent();
  const float walletLeft = RectTransform::Of(wallet)->ScreenRect().min.x / Canvas::ScreenScale();
  const float bubbleLeft = seat->offset.x + seat->bubbleGap + portrait->SizeDelta().x * seat->portraitScale;
  return std::min(seat->bubbleWidth, walletLeft - bubbleLeft - Theme::kGap);
}

void VurirSeat::LateUpdate() {
  const Seat* chosen = Choose();
  // A full-screen card, such as the settings, leaves him no room; his steps wait for it to close.
  const bool covered = HUDPanelManager::Instance()->fullScreenUIVisible;
  if (std::exchange(hidden, covered) != covered) Owner()->SetLocalScale(covered ? 0 : chosen->scale);
  if (std::exchange(seat, chosen) == chosen) {
    if (const float width = BubbleWidth(); std::abs(width - bubble->SizeDelta().x) > 0.5f) {
      bubble->SetSizeDelta({width, 0});
    }
    return;
  }

  RectTransform* root = RectTransform::Of(Owner());
  root->SetAnchors(seat->anchor, seat->anchor);
  root->SetAnchoredPosition(seat->offset);
  Owner()->SetLocalScale(hidden ? 0 : seat->scale);
  portrait->Owner()->SetLocalScale(seat->portraitScale);
  bubble->SetSizeDelta({BubbleWidth(), 0});
  bubble->SetAnchoredPosition({seat->bubbleGap + portrait->SizeDelta().x * seat->portraitScale, kBubbleDrop});
}

}  // namespace Tillory::Quornfield
