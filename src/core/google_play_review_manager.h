// Opens the store's own rating prompt. The game never learns what the player did with it.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class GooglePlayReviewManager : public Component {
 public:
  void PopUpReview() { StartAsync(StartTheReview()); }

 private:
  static Routine StartTheReview();
};

}  // namespace Tillory::Quornfield
