// The name badge over a working cashier, which shows the time left while the player is near.
#pragma once

#include "engine/scene/component.h"

namespace Tillory {
class Image;
class Text;
}  // namespace Tillory

namespace Tillory::Quornfield {

class Cashier;

// Goes beside the Cashier.
class CashierInfoPanel : public Component {
 public:
  Ref<Object> infoPanel;
  Ref<Image> faceImage;
  Ref<Text> nameText;
  Ref<Text> remainingTimerText;

  // Starts afresh, hidden, for whoever the cashier is now.
  void Introduce(const Cashier* person);
  void RefreshTime();

 private:
  Routine WatchForPlayer();
  void SetShown(bool show);

  Ref<const Cashier> cashier;
  bool _infoPanelIsEnabled = false;
};

}  // namespace Tillory::Quornfield
