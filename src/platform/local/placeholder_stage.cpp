/*
 * Holds the placeholder ads and the consent question, and raises changed when what is on screen
 * alters. A view registers itself with the stage and becomes visible once it is both filled and
 * switched on. A full-screen ad runs as the routine Play, which stops game time, counts down in
 * real time and reports through its handlers. The consent question is a stored callback, and is
 * open for as long as that is set.
 */
#include "platform/local/placeholder_stage.h"

#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {

// Long enough to read, and for a network that reports rewards late to have done so before play goes on.
constexpr float kRewardShownSeconds = 0.8f;

}  // namespace

PlaceholderView::PlaceholderView(AdFormat viewFormat, Place viewPlace, ServiceFault noFill, std::string unitId)
    : format(viewFormat), place(std::move(viewPlace)), stage(&PlaceholderStage::Get()) {
  stage->Add(this);
  StandIn::Later(this, [this, noFill, unitId = std::move(unitId)] {
    // Reads visible at this moment, so SetVisible may come before the load ends. The state changes
    // first, so listeners of loadEnded find OnScreen up to date.
    Change(StandIn::Fills(noFill, unitId), visible);
    loadEnded.Raise(filled);
  });
}

PlaceholderView::~PlaceholderView() {
  // The stage may already be gone when the view dies.
  if (stage) SetVisible(false);
}

void PlaceholderView::Change(bool nowFilled, bool nowVisible) {
  const bool wasOnScreen = OnScreen();
  filled = nowFilled;
  visible = nowVisible;
  if (OnScreen() == wasOnScreen) return;
  // Late, and dropped if the view is destroyed first.
  if (OnScreen()) StandIn::Later(this, [this] { impression.Raise(); });
  stage->changed.Raise();
}

PlaceholderStage& PlaceholderStage::Get() {
  static AppStatic<Ref<PlaceholderStage>> stage;
  // Also makes a new stage if the earlier one was destroyed.
  if (!*stage) {
    Object* object = Object::Create("PlaceholderStage");
    object->KeepAcrossReloads();
    *stage = object->Add<PlaceholderStage>();
  }
  return **stage;
}

void PlaceholderStage::Add(PlaceholderView* view) {
  // Views do not sign off, so dead ones are cleared out here, and ViewOnScreen has to skip those
  // that died since.
  std::erase_if(views, [](const Ref<PlaceholderView>& known) { return !known; });
  views.emplace_back(view);
}

const PlaceholderView* PlaceholderStage::ViewOnScreen(AdFormat format) const {
  for (const PlaceholderView* view : views) {
    if (view && view->format == format && view->OnScreen()) return view;
  }
  return nullptr;
}

Routine PlaceholderStage::Play(AdFormat format, ShowHandlers handlers) {
  // One ad at a time: a show during another fails, and leaves the running one alone.
  if (fullScreen || StandIn::Fails(ServiceFault::AdShow)) co_return StandIn::Later(handlers.failed);

  const StandInSettings& settings = Settings::Get<StandInSettings>();
  const float seconds = format == AdFormat::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
  fullScreen = {.format = format, .seconds = seconds, .secondsLeft = seconds};
  const float timeScale = Time::Scale();
  Time::SetScale(0);
  changed.Raise();
  co_await NextFrame();
  handlers.impression();
  co_await CountDown();

  if (format == AdFormat::Rewarded && !fullScreen->skipped) {
    // Set before the handler runs, so the screen can show the reward for the moment that follows.
    // A skip from here on no longer takes it back.
    fullScreen->rewardEarned = true;
    changed.Raise();
    handlers.rewardEarned();
    co_await RealSeconds(kRewardShownSeconds);
  }
  // Cleared before closed is called, so that handler may start the next show.
  fullScreen.reset();
  // The world stood still for the ad. Whoever else stopped it may have let it go meanwhile; it must not stay stopped.
  if (Time::Scale() == 0) Time::SetScale(timeScale > 0 ? timeScale : 1);
  changed.Raise();
  handlers.closed();
}

Routine PlaceholderStage::CountDown() {
  while (fullScreen->secondsLeft > 0 && !fullScreen->skipped) {
    changed.Raise();
    co_await NextFrame();
    // Real time, as the game's scale is 0 here. With 0.01 s left, a frame of 0.016 s gives 0, not
    // a negative rest.
    fullScreen->secondsLeft = std::max(0.0f, fullScreen->secondsLeft - Time::RealDelta());
  }
}

void PlaceholderStage::Skip() {
  // Only leaves a mark; CountDown sees it after its next frame, and Play then does the closing.
  if (fullScreen) fullScreen->skipped = true;
}

void PlaceholderStage::AskConsent(std::function<void()> answered) {
  consentAnswered = std::move(answered);
  changed.Raise();
}

void PlaceholderStage::AnswerConsent() {
  if (!consentAnswered) return;
  // Emptied before the call, so AsksConsent is already false inside the callback, and a new
  // question asked there is not wiped out.
  std::exchange(consentAnswered, nullptr)();
  changed.Raise();
}

}  // namespace Tillory
