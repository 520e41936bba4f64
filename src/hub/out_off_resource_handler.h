// Tells the player how much cash or energy a purchase lacks, and offers some for a rewarded ad.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class OutOffResourceHandler : public Component {
 public:
  // `cost` is the full price of the purchase that failed.
  void ShowPanel(float cost);
  void ClosePanel();
};

}  // namespace Tillory::Quornfield
