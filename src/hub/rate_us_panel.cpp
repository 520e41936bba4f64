/*
 * Shows a row of stars, keeps the number lit and sends the player on by that number. Initialize
 * records where the image and the buttons rest; an activation puts both at their starting places,
 * clears the stars and, after openCloseTime, tweens them back to the recorded heights.
 * SubmitRating reads the count RateUs last stored and sets the preference by which IsOfferBlocked
 * holds the panel back.
 */
#include "hub/rate_us_panel.h"

#include "core/google_play_review_manager.h"
#include "core/prefs.h"
#include "core/qf_extensions.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"
#include "hub/offers_manager.h"
#include "monetization/events_tracker.h"
#include "platform/device.h"
#include "platform/link_settings.h"

namespace Tillory::Quornfield {

using QuornfieldMonetization::QF_Extensions;
namespace {

constexpr Vec2 kVurirStart{0, -800};
constexpr Vec2 kButtonsStart{0, -75};
constexpr float kVurirSeconds = 0.5f;
constexpr float kButtonsSeconds = 0.3f;
constexpr int kMostUnhappyStars = 3;

}  // namespace

bool RateUsPanel::IsOfferBlocked() const { return Prefs::UserRatedUs(); }

void RateUsPanel::Initialize() {
  OfferPanel::Initialize();
  // Must be read before OnActivation first moves the two, or the tweens would end at the starting
  // heights.
  _vurirImageRtDefaultY = vurirImageRt->AnchoredPosition().y;
  _buttonsContainerDefaultY = buttonsContainer->AnchoredPosition().y;
}

void RateUsPanel::OnActivation() {
  vurirImageRt->SetAnchoredPosition(kVurirStart);
  buttonsContainer->SetAnchoredPosition(kButtonsStart);
  RateUs(0);
  Invoke("AnimateVurir", openCloseTime, [this] { AnimateVurir(); });
}

void RateUsPanel::AnimateVurir() {
  UITween::AnchoredPositionY(vurirImageRt, _vurirImageRtDefaultY, kVurirSeconds);
  UITween::AnchoredPositionY(buttonsContainer, _buttonsContainerDefaultY, kButtonsSeconds);
}

void RateUsPanel::RateUs(int starCount) {
  PlayTap();
  _starCount = starCount;
  for (int i = 0; i < std::ssize(starImages); ++i) {
    starImages[i]->SetSprite(i < starCount ? ratedStarSprite : normalStarSprite);
  }
}

void RateUsPanel::SubmitRating() {
  OffersManager::Instance()->CloseLastOfferedPanel();
  // Zero stars close the panel without marking the player as having rated, so it can be offered
  // again.
  if (Prefs::UserRatedUs() || _starCount == 0) return;

  Prefs::SetUserRatedUs(true);
  EventsTracker::Instance()->TrackEvent("userRated", {{"starCount", _starCount}}, SDKType::Both);
  // Three stars still lead to the form; four are the first to reach the review prompt.
  if (_starCount <= kMostUnhappyStars) {
    Service<Device>().OpenLink(Settings::Get<LinkSettings>().supportForm);
  } else if (QF_Extensions::RunningInEditor()) {
    Service<Device>().OpenLink(Settings::Get<LinkSettings>().storePage);
  } else {
    Owner()->Get<GooglePlayReviewManager>()->PopUpReview();
  }
}

}  // namespace Tillory::Quornfield
