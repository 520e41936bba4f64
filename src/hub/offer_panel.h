// Base of the pop-ups that slide in over the game with a proposal.
#pragma once

#include "engine/base/math.h"
#include "engine/io/describe.h"
#include "engine/scene/component.h"
#include "monetization/event_types.h"

namespace Tillory::Quornfield {

// The days on which an offer is due.
struct OfferSchedule {
  bool everyDay = false;
  int startingFromDay = 0;
  // With 0 or less, only the first and the last day.
  int afterEveryNDay = 0;
  int endingOnDay = 0;

  bool VisibilityEligibilityOnDay(int dayCount) const;
};
TILLORY_RECORD(OfferSchedule, everyDay, startingFromDay, afterEveryNDay, endingOnDay)

class OfferPanel : public Component {
 public:
  OfferTypeForEvents offerTypeForEvents{};
  OfferSchedule schedule;

  // The content lies on the background, and shows with it.
  Ref<Image> _bgImage;
  Ref<RectTransform> moveableContentRt;
  float openCloseTime = 0.8f;
  Vec2 closePanelPos{0, 2200};
  // It comes in from the opposite side to the one it leaves by.
  bool invertX = false;
  bool invertY = false;

  bool IsOpen() const { return isActive; }
  void TogglePanel(bool enable);
  void CloseButtonClicked();

  // A bare panel is never offered.
  virtual bool IsOfferBlocked() const { return true; }
  virtual void Initialize();
  virtual void OfferAvailed() {}

 protected:
  virtual void OnActivation() {}
  virtual void OnDeactivation() {}
  static void PlayTap();

 private:
  void Open();
  void Slide();

  bool isActive = false;
  float _defaultBGAlpha = 0;
};

}  // namespace Tillory::Quornfield
