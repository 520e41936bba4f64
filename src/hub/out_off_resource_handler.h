// Tells the player how much cash or energy a purchase lacks, and offers some for a rewarded ad.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class OutOffResourceHandler : public Component {
 public:
  bool isCash = false;
  // What one ad pays.
  int freeAmount = 0;
  Ref<Object> panelMain;
  // Takes the missing amount as its VALUE.
  Ref<Text> resourceRequiredInfo;

  // `fullCost` is the price of the purchase that failed.
  void ShowPanel(float fullCost);
  void ClosePanel();
  void FreeResource();
  void ShowMoreOffer();

 private:
  float Missing() const;
  void RefreshPanel();
  void PayReward();

  float cost = 0;
};

}  // namespace Tillory::Quornfield
